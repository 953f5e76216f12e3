/*
 * Builds sprite frames that hold a reference to their texture, and shares them by name through a
 * lazily created cache. A lookup falls back to loading a picture file and stores the frame it
 * gets, so the next lookup finds it in the map. The director's hooks trim the cache on a purge and
 * delete it at shutdown.
 */
#include "engine/media/sprite_frame.h"

#include "engine/core/director.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

namespace eng {
namespace {
SpriteFrameCache* gFrames = nullptr;
}

// Unless both sides of originalSize are positive, the rectangle's size is used, so a default
// Size{} means an untrimmed frame.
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

SpriteFrame* SpriteFrame::createWithFile(const std::string& file) {
    return create(TextureCache::getInstance()->addImage(file));
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!gFrames) {
        gFrames = new SpriteFrameCache();
        Director* d = Director::getInstance();
        // The hook reads the global rather than a captured pointer, because the cache may have
        // been destroyed by the time it runs.
        d->addPurgeHook([] { if (gFrames) gFrames->removeUnusedSpriteFrames(); });
        d->addShutdownHook([] { SpriteFrameCache::destroyInstance(); });
    }
    return gFrames;
}

void SpriteFrameCache::destroyInstance() {
    delete gFrames;
    gFrames = nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second.get();
    // A failed load is not stored, so asking for the same name again tries the file again.
    SpriteFrame* frame = SpriteFrame::createWithFile(name);
    if (frame) frames_[name] = frame;
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the map's own reference. Erasing returns the next iterator, which keeps
        // the walk valid.
        if (it->second->getReferenceCount() == 1) it = frames_.erase(it);
        else ++it;
    }
}

}  // namespace eng
