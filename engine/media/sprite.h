// A sprite draws a rectangle of a texture. Its content size is the rectangle's size (a
// sprite frame's untrimmed size), so a sprite of a picture is as big as the picture.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/renderer.h"

namespace eng {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    /// A sprite with no picture (draws nothing, size 0 until given one).
    static Sprite* create() { return make<Sprite>(); }
    /// A sprite of a picture file. A missing picture is logged and gives an empty sprite, so
    /// the caller can go on; only an allocation failure yields null.
    static Sprite* create(const std::string& file);
    /// A sprite of a whole texture, or of a rectangle of it (pixels, origin top-left).
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A sprite of a named frame of the frame cache (or of a picture of that name).
    static Sprite* createWithSpriteFrameName(const std::string& name);

    ~Sprite() override;
    const char* getTypeName() const override { return "sprite"; }

    Texture2D* getTexture() const { return texture_; }
    /// Shows another texture, keeping the current rectangle (the whole texture if there was none).
    void setTexture(Texture2D* texture);
    /// Shows a picture file; the rectangle becomes the whole new picture.
    void setTexture(const std::string& file);
    /// Shows a rectangle of a texture as createWithTexture does (no file name).
    void setTexture(Texture2D* texture, const Rect& rect);
    /// The shown rectangle (pixels, origin top-left); also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    /// Shows a frame: its texture, rectangle and untrimmed size.
    void setSpriteFrame(SpriteFrame* frame);
    /// The file the current picture came from ("" when built in memory).
    const std::string& getTextureFile() const { return file_; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }

    void draw(Renderer& renderer, const DrawState& state) override;

    Sprite();

private:
    void setTextureKeepingFile(Texture2D* texture);

    Texture2D* texture_ = nullptr;  // retained
    std::string file_;
    Rect rect_;
    Vec2 frameOffset_;  // where the rectangle sits inside an untrimmed frame (points, y up)
    BlendFunc blend_ = BlendFunc::alpha();
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
