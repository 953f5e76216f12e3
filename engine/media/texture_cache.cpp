/*
 * Loads each picture once and shares its texture under the resolved path, so different spellings
 * of one file meet in one entry. addImage looks in the cache, then among the pictures decoded
 * ahead, and only then reads the file itself. Textures that nothing outside the cache references
 * may be evicted, least recently asked first, to stay within a byte budget. Asked paths can also
 * be noted, giving a list that suits a later prefetch.
 */
#include "engine/media/texture_cache.h"

#include <algorithm>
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
    // Noted before any lookup, so cached and missing pictures are listed too, each path once in
    // the order first asked.
    if (noting_ && notedSet_.insert(path).second) noted_.push_back(path);
    const std::string& key = keyFor(path);
    if (key.empty()) {
        // The set limits the log to one message per path, however often the picture is asked for.
        if (reportedMissing_.insert(path).second)
            ENG_LOG_ERROR("textures", "picture '%s' not found in the asset search paths; it is drawn as nothing", path.c_str());
        return nullptr;
    }
    // This count serves as the clock for eviction: a higher lastAsked means a more recent request.
    ++asks_;
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastAsked = asks_;
        return it->second.texture.get();
    }
    // The key must be the resolved path, as that is what prefetch queued. This may wait for a
    // worker; without a result the file is read here.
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
    textures_[key] = Entry{texture, asks_};
    keepWithinBudget();
    return texture;
}

// Neither loads the picture nor counts as a request, so it does not protect a texture from
// eviction.
Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

// Gives up just the cache's reference: sprites still showing the texture keep it, and the next
// addImage loads a separate one.
void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(keyFor(path)); }

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    std::vector<std::string> keys;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        std::string key = keyFor(path);
        // Skips pictures that cannot be found and those already cached, since addImage would never
        // take them from the prefetcher and their pixels would sit there.
        if (!key.empty() && !textures_.count(key)) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;
    if (!prefetch_) prefetch_ = std::make_unique<PicturePrefetch>();
    prefetch_->request(keys);
}

void TextureCache::dropPrefetched(const std::vector<std::string>& kept) {
    if (!prefetch_) return;
    std::vector<std::string> keptKeys;
    keptKeys.reserve(kept.size());
    // Resolved as in prefetch, so the names match. An unresolved path gives an empty key, which
    // was never queued.
    for (const std::string& path : kept) keptKeys.push_back(keyFor(path));
    prefetch_->dropAllBut(keptKeys);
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
    // Hands the list over and leaves noted_ empty for the next round.
    return std::exchange(noted_, {});
}

namespace {
// The one remaining reference is the cache's own.
bool unused(const Texture2D& texture) { return texture.getReferenceCount() == 1; }
}  // namespace

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return unused(*entry.second.texture); });
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [key, entry] : textures_) total += entry.texture->getImage().byteLength();
    return total;
}

size_t TextureCache::unusedBytes() const {
    size_t total = 0;
    for (const auto& [key, entry] : textures_)
        if (unused(*entry.texture)) total += entry.texture->getImage().byteLength();
    return total;
}

void TextureCache::setByteBudget(size_t bytes) {
    byteBudget_ = bytes;
    keepWithinBudget();
}

void TextureCache::keepWithinBudget() {
    size_t held = bytes();
    // Textures in use are not candidates, so the total can stay above the budget after this.
    if (held <= byteBudget_) return;
    std::vector<std::unordered_map<std::string, Entry>::iterator> idle;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (unused(*it->second.texture)) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastAsked < b->second.lastAsked; });
    // With a budget of 100 and 150 held, idle textures of 30, 40 and 20 bytes, oldest first, bring
    // it to 120, then 80; the third stays. Erasing from an unordered_map leaves the other
    // collected iterators valid.
    for (auto it : idle) {
        if (held <= byteBudget_) break;
        // Subtracted first, because erasing the entry frees the texture.
        held -= it->second.texture->getImage().byteLength();
        textures_.erase(it);
    }
}

}  // namespace eng
