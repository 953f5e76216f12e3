#include "engine/media/particle_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/media/particle_system.h"

namespace eng {
namespace {

/// Held by the pool alone: out of every tree, and no caller keeps it.
bool isFree(const ParticleSystem& system) { return system.getReferenceCount() == 1; }

}  // namespace

ParticlePool& Engine::particlePool() { return service<ParticlePool>(); }

ParticlePool::ParticlePool(Engine& engine) {
    engine.particles();  // built first, so a purge lets the files go that the kept systems showed
}

ParticleSystem* ParticlePool::take(std::string_view file) {
    for (Kept& kept : kept_) {
        ParticleSystem& system = *kept.system;
        if (kept.file != file || !isFree(system)) continue;
        system.resetSystem();
        // Handed out as a made one is: the caller's until the end of the frame, unless it keeps it.
        system.retain();
        system.autorelease();
        return &system;
    }
    std::string name(file);
    ParticleSystem* made = ParticleSystem::create(name);
    if (made) kept_.push_back({std::move(name), made});
    return made;
}

void ParticlePool::purge() {
    std::erase_if(kept_, [](const Kept& kept) { return isFree(*kept.system); });
}

}  // namespace eng
