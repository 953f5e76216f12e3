// The engine of one run: the director and the services it owns (scheduler, actions, events,
// files, store, random source, audio). A host builds exactly one Engine before anything touches
// the director and destroys it last; while it lives, Director::getInstance() answers its
// director. Destroying it tears the node tree, the caches and the services down in order, and
// nothing builds a new one behind anyone's back: a fresh start is a fresh Engine.
#pragma once

#include <memory>

namespace eng {

class Director;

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

private:
    std::unique_ptr<Director> director_;
};

}  // namespace eng
