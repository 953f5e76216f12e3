// Textures loaded from picture files, shared by path. A missing or broken picture is reported
// once and yields null; purging drops textures no one else holds.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ref.h"

namespace eng {

class Texture2D;

class TextureCache {
public:
    /// The engine's texture cache (created on first use, destroyed with the director).
    static TextureCache* getInstance();
    static void destroyInstance();

    /// The texture of a picture file (relative paths go through the search paths), loading it
    /// on first use; null when the file cannot be found or decoded.
    Texture2D* addImage(const std::string& path);
    /// A texture already loaded under that path, or null.
    Texture2D* getTextureForKey(const std::string& path) const;
    /// Drops the texture loaded under that path (sprites showing it keep it alive).
    void removeTextureForKey(const std::string& path);
    /// Drops every texture that only the cache holds.
    void removeUnusedTextures();
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by full path
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace eng
