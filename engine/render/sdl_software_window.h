// The window backend for machines whose SDL renderer draws in software anyway: our own
// rasteriser draws the frame into a picture it keeps (only what changed, with the tile pool),
// and the changed part goes into one streaming texture in the window's own pixel format,
// which SDL stretches onto the window. A frame where nothing changed draws and shows nothing.
#pragma once

#include <cstdint>

#include "engine/core/renderer.h"
#include "engine/render/software_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlSoftwareWindow final : public Renderer {
public:
    /// Draws a picture of renderSize points (one pixel each) through `renderer` (kept by the
    /// host), sharing the drawing with `workers` threads. Destroy it before the SDL renderer.
    SdlSoftwareWindow(SDL_Renderer* renderer, Size renderSize, unsigned workers);
    ~SdlSoftwareWindow() override;

    SdlSoftwareWindow(const SdlSoftwareWindow&) = delete;
    SdlSoftwareWindow& operator=(const SdlSoftwareWindow&) = delete;

    /// Starts a frame drawn call by call (the picture is shown at endFrame).
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Draws the triangles into the picture.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    /// Shows the whole picture.
    void endFrame() override;
    /// Draws the tree's frame, uploads what changed and shows it; nothing when nothing changed.
    void drawFrame(Node* root, Size targetSize, Color4B clearColor) override;

    /// The next frame is shown whole even if nothing changed.
    void invalidate() override { showWhole_ = true; }
    /// Frames drawFrame left out because nothing had changed.
    uint64_t framesSkipped() const { return framesSkipped_; }
    /// The picture as drawn (RGBA, rows top-down).
    const Image& picture() const { return picture_; }
    /// The picture as the player sees it: opaque.
    bool readPixels(Image& out) const;

private:
    bool ensureTexture();
    void show(const raster::PixelBox& changed);

    SDL_Renderer* renderer_ = nullptr;
    Image picture_;
    SoftwareRenderer software_;
    SDL_Texture* texture_ = nullptr;
    uint32_t format_ = 0;  // the window's pixel format, which the texture uses
    int outputWidth_ = 0, outputHeight_ = 0;
    uint64_t framesSkipped_ = 0;
    bool showWhole_ = false;
    bool reportedTexture_ = false;
};

}  // namespace eng
