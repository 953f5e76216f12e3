/*
 * Builds sprite frames and shares them by name. A lookup that misses falls back to loading a
 * picture file of that name through the engine's textures and keeps the resulting frame. Each
 * frame holds a reference to its texture, so removing frames is what lets their textures become
 * unused in turn.
 */
#include "engine/media/sprite_frame.h"

#include "engine/core/engine.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

namespace eng {

// An original size counts only if both sides are above zero; {0, 80} falls back to the rectangle's
// size.
SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), offset_(offset),
      originalSize_(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
    if (!texture) return nullptr;
    return make<SpriteFrame>(texture, Rect{{0, 0}, texture->getContentSize()}, Vec2{}, Size{});
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize) {
    if (!texture) return nullptr;
    return make<SpriteFrame>(texture, rect, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithFile(Engine& engine, const std::string& file) {
    return create(engine.textures().addImage(file));
}

SpriteFrameCache& Engine::spriteFrames() { return service<SpriteFrameCache>(); }

SpriteFrameCache::SpriteFrameCache(Engine& engine) : engine_(engine) {
    engine.textures();  // built first, so a purge drops the textures these frames let go
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second.get();
    SpriteFrame* frame = SpriteFrame::createWithFile(engine_, name);
    // A failed load is not stored, so the next call for that name tries the file again.
    if (frame) frames_[name] = frame;
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the cache's own reference. Erasing returns the next valid iterator, so
        // the loop steps forward only when it keeps a frame.
        if (it->second->getReferenceCount() == 1) it = frames_.erase(it);
        else ++it;
    }
}

}  // namespace eng
