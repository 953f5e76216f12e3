#include "engine/render/render_texture.h"

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/render/software_renderer.h"

namespace eng {

// Sizes below 1 become 1, so create(0, 64) gives a picture of 1 x 64.
RenderTexture::RenderTexture(int width, int height) : image_(Image::blank(width > 0 ? width : 1, height > 0 ? height : 1)) {}

RenderTexture::RenderTexture(RenderTexture* source) : source_(source) {}

RenderTexture::~RenderTexture() {
    // The source's texture is let go first, so a source going with us need not copy it.
    if (source_) {
        if (sprite_) sprite_->setTexture(nullptr);
        return;
    }
    // A texture someone else still shows keeps the last capture as its own picture.
    if (Texture2D* texture = getTexture(); texture && texture->getReferenceCount() > 1) texture->keepOwnCopy();
}

bool RenderTexture::init() {
    Image& image = picture();
    renderer_ = std::make_unique<SoftwareRenderer>(&image);
    // The texture shows the capture's own pixels: one picture in memory, not two.
    Texture2D* texture = source_ ? source_->getTexture() : Texture2D::createSharing(image);
    sprite_ = Sprite::createWithTexture(texture);
    if (!sprite_) return false;
    setContentSize({float(image.width), float(image.height)});
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition(float(image.width) / 2, float(image.height) / 2);
    addChild(sprite_);
    return true;
}

Size RenderTexture::pictureSize() const { return {float(getImage().width), float(getImage().height)}; }

Texture2D* RenderTexture::getTexture() const { return sprite_ ? sprite_->getTexture() : nullptr; }

void RenderTexture::begin() {
    capturing_ = true;
    renderer_->beginFrame(pictureSize(), {0, 0, 0, 0}, false);
}

void RenderTexture::beginWithClear(Color4B color) {
    capturing_ = true;
    renderer_->beginFrame(pictureSize(), color, true);
}

void RenderTexture::visit(Node* node) {
    ENG_FAIL_IF(!node, "RenderTexture::visit needs the node to draw");
    ENG_FAIL_IF(!capturing_, "RenderTexture::visit outside begin()/end() draws nothing; call begin() first");
    DrawState parent;
    if (Node* p = node->getParent()) parent.transform = p->getNodeToWorldTransform();
    node->visit(*renderer_, parent);
}

void RenderTexture::end() {
    if (!capturing_) return;
    renderer_->endFrame();
    capturing_ = false;
    publish();
}

void RenderTexture::clear(Color4B color) {
    renderer_->beginFrame(pictureSize(), color, true);
    renderer_->endFrame();
    publish();
}

void RenderTexture::publish() {
    // The pixels are the texture's already: this only marks them changed.
    Texture2D* texture = getTexture();
    if (!texture) return;
    Image& image = picture();
    texture->updateRegion(0, 0, image.width, image.height, image.pixels.data(), size_t(image.width) * 4);
}

void RenderTexture::saveToFile(const std::string& path, SaveCallback done) {
    std::string full = path;
    if (!path.empty() && path[0] != '/') {
        const std::string& dir = director().getFileUtils().getWritablePath();
        full = dir.empty() ? path : dir + "/" + path;
    }
    // The queued write owns a reference: the picture lives until it is written, and goes with
    // the write when the director drops it unrun (torn down before the next frame).
    director().runAfterNextFrame([self = RefPtr<RenderTexture>(this), full, done = std::move(done)] {
        bool ok = savePng(self->getImage(), full);
        if (!ok) ENG_LOG_ERROR("render-texture", "could not save the capture to %s", full.c_str());
        if (done) done(ok, full);
    });
}

}  // namespace eng
