// Textures loaded from picture files, shared by path. A missing or broken picture is reported
// once and yields null; purging drops textures no one else holds.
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

    // --- pictures decoded ahead -----------------------------------------------------------
    /// Starts decoding these pictures on worker threads (those not loaded yet), so that a
    /// later addImage of one only makes its texture; addImage waits for a picture still in work.
    void prefetch(const std::vector<std::string>& paths);
    /// Frees the pictures decoded ahead that no addImage took.
    void dropPrefetched();
    /// Pictures decoded ahead (or in work) and not taken yet.
    size_t prefetchedCount() const;
    /// Starts noting every path addImage is asked for, loaded already or not.
    void startNoting();
    /// The paths asked for since startNoting, each once, in first-asked order; stops noting.
    std::vector<std::string> stopNoting();

private:
    const std::string& keyFor(const std::string& path) const;

    const FileUtils& files_;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by full path
    std::unordered_set<std::string> reportedMissing_;
    std::unique_ptr<PicturePrefetch> prefetch_;  // made at the first prefetch
    bool noting_ = false;
    std::vector<std::string> noted_;
    std::unordered_set<std::string> notedSet_;
};

}  // namespace eng
