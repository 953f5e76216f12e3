#include "engine/media/texture_cache.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/picture_prefetch.h"
#include "engine/media/texture.h"
#include "engine/platform/log.h"

namespace eng {
TextureCache& Engine::textures() { return service<TextureCache>(); }

TextureCache::TextureCache(Engine& engine) : files_(engine.director().getFileUtils()) {}

TextureCache::~TextureCache() = default;

const std::string& TextureCache::keyFor(const std::string& path) const { return files_.resolvePath(path); }

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    if (noting_ && notedSet_.insert(path).second) noted_.push_back(path);
    const std::string& key = keyFor(path);
    if (key.empty()) {
        if (reportedMissing_.insert(path).second)
            ENG_LOG_ERROR("textures", "picture '%s' not found in the asset search paths; it is drawn as nothing", path.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    std::optional<Image> early = prefetch_ ? prefetch_->take(key) : std::nullopt;
    Result<Image> image = early ? Result<Image>(std::move(*early)) : readPictureFile(key);
    if (!image) {
        if (reportedMissing_.insert(path).second)
            ENG_LOG_ERROR("textures", "%s; it is drawn as nothing", image.status().message().c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(std::move(*image));
    if (!texture) {
        if (reportedMissing_.insert(path).second)
            ENG_LOG_ERROR("textures", "picture '%s' could not be decoded; it is drawn as nothing", key.c_str());
        return nullptr;
    }
    texture->setPath(path);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(keyFor(path)); }

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    std::vector<std::string> keys;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        std::string key = keyFor(path);
        if (!key.empty() && !textures_.count(key)) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;
    if (!prefetch_) prefetch_ = std::make_unique<PicturePrefetch>();
    prefetch_->request(keys);
}

void TextureCache::dropPrefetched() {
    if (prefetch_) prefetch_->dropAll();
}

size_t TextureCache::prefetchedCount() const { return prefetch_ ? prefetch_->pending() : 0; }

void TextureCache::startNoting() {
    noting_ = true;
    noted_.clear();
    notedSet_.clear();
}

std::vector<std::string> TextureCache::stopNoting() {
    noting_ = false;
    notedSet_.clear();
    return std::exchange(noted_, {});
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

}  // namespace eng
