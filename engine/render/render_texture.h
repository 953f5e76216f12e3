// A render texture: nodes drawn into a picture instead of the screen. Drawing always goes
// through the software rasteriser, so captures are the same in a window and headless.
// Usage: begin() (or beginWithClear), visit(node) for each node, end(); the sprite shows the
// result, and saveToFile writes it after the next frame. One capture shown in two places (a
// node has one parent) takes a second render texture made with createSharing, not a second
// picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/media/image.h"

namespace eng {

class SoftwareRenderer;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    /// A transparent render texture of width x height points (one pixel per point).
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    RenderTexture(int width, int height);
    /// A second node showing `source`'s picture: no pixels of its own, drawing into either
    /// shows in both, and the source lives as long as this one. Null without a source.
    static RenderTexture* createSharing(RenderTexture* source) { return source ? make<RenderTexture>(source) : nullptr; }
    explicit RenderTexture(RenderTexture* source);
    ~RenderTexture() override;
    bool init() override;
    const char* getTypeName() const override { return "render-texture"; }

    /// Starts capturing, keeping what was drawn before.
    void begin();
    /// Starts capturing on a cleared picture.
    void beginWithClear(Color4B color);
    /// Draws a node (and its children) as it would appear on screen: world point (x, y) lands
    /// on the render texture's point (x, y). Only between begin and end.
    void visit(Node* node);
    /// Finishes capturing and shows the result on the sprite.
    void end();
    /// Clears the picture to a colour.
    void clear(Color4B color);

    /// The sprite showing the capture (a child of this node).
    Sprite* getSprite() const { return sprite_; }
    /// The captured picture (the source's, for a sharing render texture).
    const Image& getImage() const { return source_ ? source_->image_ : image_; }
    Texture2D* getTexture() const;

    using SaveCallback = std::function<void(bool ok, const std::string& path)>;
    /// Writes the picture as a PNG after the next frame has run (so what was drawn this frame
    /// is in it); the callback reports the result. A relative path goes to the writable path.
    void saveToFile(const std::string& path, SaveCallback done = {});

    using Node::visit;  // drawing the render texture itself shows its sprite

private:
    Image& picture() { return source_ ? source_->image_ : image_; }
    Size pictureSize() const;
    void publish();

    RefPtr<RenderTexture> source_;  // whose picture this one shows, when sharing
    Image image_;                   // empty when sharing
    std::unique_ptr<SoftwareRenderer> renderer_;
    Sprite* sprite_ = nullptr;  // child
    bool capturing_ = false;
};

}  // namespace eng
