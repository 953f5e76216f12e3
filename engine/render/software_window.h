// A window drawn by our own rasteriser: the frame goes into a picture the window keeps (only
// what changed, shared with the tile pool), and the backend shows the part that changed. A
// frame where nothing changed draws and shows nothing. Backends: SDL's streaming texture
// (sdl_software_window.h) and the desktop's X window (hosts/desktop).
#pragma once

#include <cstdint>

#include "engine/core/renderer.h"
#include "engine/render/software_renderer.h"

namespace eng {

class SoftwareWindow : public Renderer {
public:
    /// A picture of renderSize points (one pixel each), drawn with `workers` threads.
    SoftwareWindow(Size renderSize, unsigned workers);
    ~SoftwareWindow() override;
    /// The worker count for a window: a few at most, as waking more for a window's mostly small
    /// changes costs more than it saves.
    static unsigned suggestedWorkers();

    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    /// Starts a frame drawn call by call (the picture is shown at endFrame).
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Draws the triangles into the picture.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    /// Shows the whole picture.
    void endFrame() override;
    /// Draws the tree's frame and shows what changed; nothing when nothing changed.
    void drawFrame(Node* root, Size targetSize, Color4B clearColor) override;

    /// The next frame is shown whole even if nothing changed.
    void invalidate() override { showWhole_ = true; }
    /// Frames drawFrame left out because nothing had changed.
    uint64_t framesSkipped() const { return framesSkipped_; }
    /// The picture as drawn (RGBA, rows top-down).
    const Image& picture() const { return picture_; }
    /// The picture as the player sees it: opaque.
    bool readPixels(Image& out) const;

protected:
    /// Shows this box of the picture (may be empty: the window's size changed only).
    virtual void show(const raster::PixelBox& changed) = 0;
    /// Whether the window's size in pixels changed since this was last asked (the frame is then
    /// shown again even when the picture did not change).
    virtual bool outputResized() = 0;

    Image picture_;

private:
    SoftwareRenderer software_;
    uint64_t framesSkipped_ = 0;
    bool showWhole_ = false;
};

}  // namespace eng
