// Particle systems kept for the files an engine plays again and again (bursts of stars, a
// tool's sparkle): a system that has finished and been let go starts again from the beginning
// instead of a new one being made, so a file played as often at once as it was before makes
// nothing new (Engine::particlePool()). The engine's purge lets go of every kept system no one
// shows, so their pictures go with the textures a scene switch purges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

class Engine;
class ParticleSystem;

class ParticlePool {
public:
    /// An empty pool of the engine's particle systems.
    explicit ParticlePool(Engine& engine);
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    /// A system of the file, out of the tree and emitting from the start, autoreleased as a
    /// made one is: a kept one nobody else holds (its particles gone, restarted), or a new one
    /// the pool keeps from now on. It comes back with what its last user set on it (position,
    /// scale, ...): the pool serves systems placed and played alike each time. Null only when
    /// a new one cannot be made.
    ParticleSystem* take(std::string_view file);
    /// Systems kept, showing or not.
    size_t keptCount() const { return kept_.size(); }
    /// The engine's purge: lets go of every kept system no one else holds.
    void purge();

private:
    struct Kept {
        std::string file;  // as it was asked for
        RefPtr<ParticleSystem> system;
    };
    std::vector<Kept> kept_;
};

}  // namespace eng
