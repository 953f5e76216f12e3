/*
 * Loads particle files on first request and keeps the result for later ones. find resolves the
 * name, looks for the full path in the map, and otherwise has loadAsset parse the file, cap its
 * pool, check its blend factors and make its texture. Failed loads are not stored; only their
 * report is remembered. purge uses texture reference counts to decide which entries can go.
 */
#include "engine/media/particle_cache.h"

#include <optional>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kLogTag = "particles";

// The colour and alpha factors form one unbroken run of numbers, so two comparisons cover them
// beside zero and one.
bool isBlendFactor(int gl) {
    return gl == kBlendZero || gl == kBlendOne || (gl >= int(kBlendSrcColor) && gl <= int(kBlendOneMinusDstColor));
}

/// Reads, checks and decodes a particle file; the reason in `why` when it cannot be used.
std::optional<ParticleAsset> loadAsset(FileUtils& files, const std::string& name, const std::string& fullPath,
                                       std::string& why) {
    std::optional<std::string> text = files.readText(fullPath);
    if (!text) {
        why = "cannot be read";
        return std::nullopt;
    }
    Result<ParticleConfig> config = parseParticleConfig(*text);
    if (!config) {
        why = "is broken: " + config.status().message();
        return std::nullopt;
    }
    // Capped before the copy into the asset, so the cached description carries the reduced count.
    capParticlePool(*config, name);
    ParticleAsset asset{*config, nullptr, checkedParticleBlend(*config, name)};
    // A picture that cannot be found or decoded does not fail the load; loadParticleTexture logs
    // it and the description is still returned.
    asset.texture = Texture2D::createWithImage(loadParticleTexture(*config, fullPath, &files));
    // The file is looked up again because loadParticleTexture returns pixels without saying where
    // they came from.
    if (asset.texture) asset.texture->setPath(findParticleTextureFile(*config, fullPath, &files));
    asset.config.textureImageData.clear();  // decoded once; every system of the file shares the texture
    return asset;
}

}  // namespace

ParticleCache& Engine::particles() { return service<ParticleCache>(); }

ParticleCache::ParticleCache(Engine& engine) : files_(engine.director().getFileUtils()) {
    engine.textures();  // built first, so a purge drops the textures these files let go
}

const ParticleAsset* ParticleCache::find(const std::string& name) {
    // Entries go by full path, so two names that resolve to the same file share one asset, while
    // reports go by the name asked for.
    const std::string fullPath = files_.fullPathForFilename(name);
    if (!fullPath.empty()) {
        if (auto it = assets_.find(fullPath); it != assets_.end()) return &it->second;
    }
    std::string why = "not found in the asset search paths";
    std::optional<ParticleAsset> asset;
    if (!fullPath.empty()) asset = loadAsset(files_, name, fullPath, why);
    // The address stays valid while the map grows, since unordered_map does not move its elements;
    // it ends when purge erases the entry.
    if (asset) return &assets_.emplace(fullPath, std::move(*asset)).first->second;
    // Holds back just the repeated message. The next find tries the file again, so one that has
    // since appeared will load.
    if (reported_.insert(name).second)
        ENG_LOG_ERROR(kLogTag, "particle file '%s' %s; the system stays empty", name.c_str(), why.c_str());
    return nullptr;
}

void ParticleCache::purge() {
    std::erase_if(assets_, [](const auto& entry) {
        const Texture2D* t = entry.second.texture.get();
        // A count of 1 is the map's own reference. An entry without a texture has no count to
        // judge by and is dropped too. Pointers from find to dropped entries are dead afterwards.
        return !t || t->getReferenceCount() == 1;  // no system shows it any more
    });
}

void capParticlePool(ParticleConfig& config, const std::string& name) {
    if (config.maxParticles <= ParticleSystem::kMaxParticlesPerSystem) return;
    ENG_LOG_ERROR(kLogTag, "'%s': maxParticles %d is more than one system draws; using %d",
                  name.c_str(), config.maxParticles, ParticleSystem::kMaxParticlesPerSystem);
    config.maxParticles = ParticleSystem::kMaxParticlesPerSystem;
}

BlendFunc checkedParticleBlend(const ParticleConfig& config, const std::string& name) {
    // Both factors must be valid, or the pair is replaced as a whole: 770 with 5 gives plain alpha
    // blending, not 770 with a substitute.
    if (isBlendFactor(config.blendFuncSource) && isBlendFactor(config.blendFuncDestination))
        return {uint32_t(config.blendFuncSource), uint32_t(config.blendFuncDestination)};
    ENG_LOG_ERROR(kLogTag, "'%s': blendFuncSource %d / blendFuncDestination %d are not GL blend factors "
                  "(0, 1, 768-775); drawing with plain alpha blending",
                  name.c_str(), config.blendFuncSource, config.blendFuncDestination);
    return BlendFunc::alpha();
}

}  // namespace eng
