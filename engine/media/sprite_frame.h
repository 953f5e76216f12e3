// A sprite frame: a rectangle of a texture (pixels, origin top-left), with the offset of a
// trimmed rectangle inside its untrimmed size. Frames can be shared by name in a cache.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Engine;
class Texture2D;

class SpriteFrame : public Ref {
public:
    /// A frame covering the whole texture.
    static SpriteFrame* create(Texture2D* texture);
    /// A frame over a rectangle of the texture; originalSize defaults to the rectangle's size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, Vec2 offset = {}, Size originalSize = {});
    /// A frame of a picture file (the whole picture, through the engine's textures); null when
    /// it cannot be loaded.
    static SpriteFrame* createWithFile(Engine& engine, const std::string& file);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    /// Offset of the rectangle's centre from the untrimmed frame's centre (y up).
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

    SpriteFrame(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize);

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

/// Frames shared by name, one cache per engine (Engine::spriteFrames()).
class SpriteFrameCache {
public:
    /// An empty cache; names not added are tried as picture files of the engine.
    explicit SpriteFrameCache(Engine& engine);
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// A frame by name; a name not added yet is tried as a picture file.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    /// Drops frames that only the cache holds.
    void removeUnusedSpriteFrames();
    /// The engine's purge: removeUnusedSpriteFrames.
    void purge() { removeUnusedSpriteFrames(); }

private:
    Engine& engine_;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
