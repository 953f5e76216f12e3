// The engine of one run: the director and the services it owns (scheduler, actions, events,
// files, store, random source, audio), the autorelease pool, the node tree's shared counters
// and defaults, and the caches of the modules above core (textures, sprite frames, fonts,
// particle files and kept particle systems, scene files). A host builds exactly one Engine
// before it makes any object and destroys it last. Objects reach their engine explicitly: a
// node through engine(), code that makes objects through the context it was handed;
// Engine::current() is read only where an object is made (a node binds itself to the engine
// being run) and by the named facades. Destroying the engine tears the node tree, the caches
// and the services down in order, and nothing builds a new one behind anyone's back: a fresh
// start is a fresh Engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

class Director;
class FontCache;
class ParticleCache;
class ParticlePool;
class SceneReader;
class SpriteFrameCache;
class TextureCache;

/// Settings every new node of an engine starts with.
struct NodeDefaults {
    bool cascadeOpacity = false;  // pass opacity down to the children
    bool cascadeColor = false;    // pass colour down to the children
};

class Engine {
public:
    /// Builds the director and makes this the current engine. There is one engine at a time:
    /// building a second while one lives is a programmer error (the new one stays unused).
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine being run, or null before the host built one and after it was destroyed.
    static Engine* current();
    /// This engine's director.
    Director& director() { return *director_; }
    /// Objects autoreleased since the last frame; the director drains it once per frame.
    AutoreleasePool& autoreleasePool() { return pool_; }
    /// What every node made from now on starts with.
    NodeDefaults& nodeDefaults() { return nodeDefaults_; }

    /// Counts every change of any tree's shape or drawing order (children added, removed,
    /// re-sorted), so orders derived from the tree know when to rebuild.
    uint64_t treeRevision() const { return treeRevision_; }
    void noteTreeChanged() { ++treeRevision_; }
    /// A number larger than every one handed out before: the arrival order of siblings.
    uint64_t nextArrival() { return ++arrivals_; }

    // --- caches of the modules above core ------------------------------------------------------
    // Each is built at its first ask and destroyed with the engine, after the node tree and in
    // the reverse order of building; each accessor is defined by the module of its cache.
    TextureCache& textures();
    SpriteFrameCache& spriteFrames();
    FontCache& fonts();
    ParticleCache& particles();
    ParticlePool& particlePool();
    SceneReader& sceneReader();
    /// Drops cached data no one else holds, in every cache that has a purge(), and hands the
    /// memory freed back to the system.
    void purgeCachedData();

    /// The engine's one T, built (from this engine when T takes one) at the first ask.
    template <class T>
    T& service();

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual void purge() = 0;
    };
    template <class T>
    struct Held final : Slot {
        template <class... Args>
        explicit Held(Args&... args) : value(args...) {}
        void purge() override {
            if constexpr (requires { value.purge(); }) value.purge();
        }
        T value;
    };
    /// One address per service type: the key of its slot.
    template <class T>
    static constexpr char kKey = 0;
    /// Destroys the services, last built first.
    void destroyServices();

    // Declared first, destroyed last: whatever dies with the services may still autorelease.
    AutoreleasePool pool_;
    NodeDefaults nodeDefaults_;
    uint64_t treeRevision_ = 0;
    uint64_t arrivals_ = 0;
    std::unique_ptr<Director> director_;
    // The services in building order, each under its type's key (a handful: found by a walk).
    std::vector<std::pair<const char*, std::unique_ptr<Slot>>> services_;
};

template <class T>
T& Engine::service() {
    const char* key = &kKey<T>;
    for (auto& [k, slot] : services_) {
        if (k == key) return static_cast<Held<T>&>(*slot).value;
    }
    std::unique_ptr<Slot> slot;
    if constexpr (std::is_constructible_v<T, Engine&>) {
        slot = std::make_unique<Held<T>>(*this);
    } else {
        slot = std::make_unique<Held<T>>();
    }
    Slot& made = *slot;
    services_.emplace_back(key, std::move(slot));
    return static_cast<Held<T>&>(made).value;
}

}  // namespace eng
