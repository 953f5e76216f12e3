// Particle files once loaded, shared by every system of an engine (Engine::particles()): the
// description (its embedded picture data dropped once decoded), the picture and the checked
// blend factors. A missing or broken file is reported once per name.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ref.h"
#include "engine/core/renderer.h"
#include "engine/media/particle_config.h"
#include "engine/media/texture.h"

namespace eng {

class Engine;
class FileUtils;

struct ParticleAsset {
    ParticleConfig config;
    RefPtr<Texture2D> texture;
    BlendFunc blend;
};

class ParticleCache {
public:
    /// An empty cache finding files through the engine's file utilities.
    explicit ParticleCache(Engine& engine);
    ParticleCache(const ParticleCache&) = delete;
    ParticleCache& operator=(const ParticleCache&) = delete;

    /// The loaded file (relative names go through the search paths), loading it at the first
    /// ask; null (reported once per name) when it is missing or broken.
    const ParticleAsset* find(const std::string& name);
    /// The engine's purge: drops the files no system shows any more.
    void purge();

private:
    FileUtils& files_;
    std::unordered_map<std::string, ParticleAsset> assets_;  // by full path
    std::unordered_set<std::string> reported_;
};

/// Caps a description's pool at what one system draws (logged, naming the source).
void capParticlePool(ParticleConfig& config, const std::string& name);
/// The description's blend factors; an unknown GL number falls back to plain alpha blending (logged).
BlendFunc checkedParticleBlend(const ParticleConfig& config, const std::string& name);

}  // namespace eng
