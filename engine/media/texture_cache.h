// Textures loaded from picture files, shared by path. A missing or broken picture is reported
// once and yields null; purging drops textures no one else holds. Between purges the cache keeps
// textures no one holds any more only within a byte budget: loading a picture that takes the
// cache past it drops the unused ones, least recently asked for first.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

class Engine;
class FileUtils;
class PicturePrefetch;
class Texture2D;

/// One per engine (Engine::textures()).
class TextureCache {
public:
    /// An empty cache finding pictures through the engine's file utilities.
    explicit TextureCache(Engine& engine);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a picture file (relative paths go through the search paths), loading it
    /// on first use; null when the file cannot be found or decoded.
    Texture2D* addImage(const std::string& path);
    /// A texture already loaded under that path, or null.
    Texture2D* getTextureForKey(const std::string& path) const;
    /// Drops the texture loaded under that path (sprites showing it keep it alive).
    void removeTextureForKey(const std::string& path);
    /// Drops every texture that only the cache holds.
    void removeUnusedTextures();
    /// The engine's purge: removeUnusedTextures.
    void purge() { removeUnusedTextures(); }
    size_t size() const { return textures_.size(); }
    /// Pixel bytes of the textures held, used or not.
    size_t bytes() const;
    /// Pixel bytes of the textures only the cache holds.
    size_t unusedBytes() const;
    /// The most the cache holds before it drops unused textures (kDefaultByteBudget at first).
    void setByteBudget(size_t bytes);
    size_t byteBudget() const { return byteBudget_; }
    /// What a scene's unused pictures may hold on to until the next purge: about two
    /// full-window pictures (the loading cover's stays while it shows, as it is used then).
    static constexpr size_t kDefaultByteBudget = size_t(24) << 20;

    // --- pictures decoded ahead -----------------------------------------------------------
    /// Starts decoding these pictures on worker threads (those not loaded yet), so that a
    /// later addImage of one only makes its texture; addImage waits for a picture still in work.
    void prefetch(const std::vector<std::string>& paths);
    /// Frees the pictures decoded ahead that no addImage took, but for those listed (paths as
    /// addImage takes them), which stay for a build about to take them.
    void dropPrefetched(const std::vector<std::string>& kept = {});
    /// Pictures decoded ahead (or in work) and not taken yet.
    size_t prefetchedCount() const;
    /// Starts noting every path addImage is asked for, loaded already or not.
    void startNoting();
    /// The paths asked for since startNoting, each once, in first-asked order; stops noting.
    std::vector<std::string> stopNoting();

private:
    struct Entry {
        RefPtr<Texture2D> texture;
        uint64_t lastAsked = 0;  // the asks counter when it was last asked for
    };
    const std::string& keyFor(const std::string& path) const;
    /// Drops unused textures, least recently asked for first, until the budget holds.
    void keepWithinBudget();

    const FileUtils& files_;
    std::unordered_map<std::string, Entry> textures_;  // by full path
    uint64_t asks_ = 0;
    size_t byteBudget_ = kDefaultByteBudget;
    std::unordered_set<std::string> reportedMissing_;
    std::unique_ptr<PicturePrefetch> prefetch_;  // made at the first prefetch
    bool noting_ = false;
    std::vector<std::string> noted_;
    std::unordered_set<std::string> notedSet_;
};

}  // namespace eng
