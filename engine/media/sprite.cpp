/*
 * Holds a sprite's texture, rectangle and content size together and turns them into one textured
 * quad when drawn. The create functions make an empty sprite and hand it to a setter; the setters
 * swap the texture through setTextureKeepingFile, then set the file name and rectangle each in its
 * own way. Drawing only reads that state.
 */
#include "engine/media/sprite.h"

#include "engine/core/engine.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->setTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = make<Sprite>();
    if (sprite) sprite->setSpriteFrame(sprite->engine().spriteFrames().getSpriteFrameByName(name));
    return sprite;
}

// The one place texture_ is reassigned: the reference taken here is given back at the next swap or
// in the destructor. Callers set file_ themselves.
void Sprite::setTextureKeepingFile(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTexture(Texture2D* texture) {
    // A rectangle with either side above zero counts as set and stays, along with its content size
    // and frame offset.
    const bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
    setTextureKeepingFile(texture);
    file_ = texture ? texture->getPath() : std::string();
    if (!hadRect && texture) setTextureRect({{0, 0}, texture->getContentSize()});
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = engine().textures().addImage(file);
    setTextureKeepingFile(texture);
    file_ = file;
    frameOffset_ = {};
    // A failed load still records the file name but empties the rectangle, so the content size
    // becomes zero too.
    setTextureRect(texture ? Rect{{0, 0}, texture->getContentSize()} : Rect{});
}

void Sprite::setTexture(Texture2D* texture, const Rect& rect) {
    setTextureKeepingFile(texture);
    file_.clear();
    setTextureRect(rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // An offset left by an earlier trimmed frame would draw the new rectangle displaced.
    frameOffset_ = {};
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTextureKeepingFile(frame->getTexture());
    file_ = frame->getTexture() ? frame->getTexture()->getPath() : std::string();
    rect_ = frame->getRect();
    // setTextureRect is not used here, as it would make the content size the trimmed one. A 60 x
    // 40 rectangle in a 100 x 80 frame with offset (5, -10) gets frameOffset_ (25, 10).
    const Size full = frame->getOriginalSize();
    setContentSize(full);
    // The frame's offset is from the untrimmed centre to the rectangle's centre.
    frameOffset_ = {(full.width - rect_.size.width) / 2 + frame->getOffset().x,
                    (full.height - rect_.size.height) / 2 + frame->getOffset().y};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
    // In a 100 x 200 texture, a 30 x 40 rectangle at (10, 20) gives u 0.1 to 0.4 and v 0.1 to 0.3.
    float u0 = rect_.origin.x / tw, u1 = (rect_.origin.x + rect_.size.width) / tw;
    float v0 = rect_.origin.y / th, v1 = (rect_.origin.y + rect_.size.height) / th;  // v0 = top
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const float x0 = frameOffset_.x, y0 = frameOffset_.y;
    const float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    const AffineTransform& t = state.transform;
    // Points run y up but texture rows run top-down, so the lower corners take v1.
    const Vertex quad[4] = {{t.apply({x0, y0}), c, {u0, v1}}, {t.apply({x1, y0}), c, {u1, v1}},
                            {t.apply({x0, y1}), c, {u0, v0}}, {t.apply({x1, y1}), c, {u1, v0}}};
    renderer.drawQuad(texture_, quad, blend_);
}

}  // namespace eng
