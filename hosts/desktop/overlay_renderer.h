// The window's renderer: the game's frame through the SDL backend, laid out above the banner's
// strip, then the host overlay drawn over the whole window before the frame is shown, and, when
// asked, a picture of the window as the player sees it. Frames without an overlay keep the
// backend's skipping of unchanged frames.
#pragma once

#include <functional>
#include <string>

#include "engine/core/renderer.h"
#include "engine/media/image.h"

namespace desktop {

class HostOverlay;

class OverlayRenderer final : public eng::Renderer {
public:
    /// Draws through the window backend, the game's frame `strip` points above the window's
    /// bottom edge; readPixels reads the window as drawn so far.
    OverlayRenderer(eng::Renderer& window, float strip, std::function<bool(eng::Image&)> readPixels);

    /// The overlay to draw over every frame (not owned; null for none).
    void setOverlay(HostOverlay* overlay) { overlay_ = overlay; }
    /// Writes the next drawn frame, overlay included, to a PNG file.
    void requestShot(std::string file) { shotFile_ = std::move(file); }
    /// Whether the last requested picture was written (false while one is pending).
    bool shotWritten() const { return shotFile_.empty() && shotOk_; }

    /// Starts the window's frame.
    void beginFrame(eng::Size targetSize, eng::Color4B clearColor, bool clear) override;
    /// Draws into the window.
    void drawTriangles(const eng::Texture2D* texture, const eng::Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, eng::BlendFunc blend) override;
    /// Draws the overlay, takes a requested picture, shows the frame.
    void endFrame() override;
    /// Draws the game's frame (targetSize, the game's size) above the strip, through the
    /// backend's skipping when no overlay is involved.
    void drawFrame(eng::Node* root, eng::Size targetSize, eng::Color4B clearColor) override;

private:
    eng::Renderer& window_;
    float strip_;
    std::function<bool(eng::Image&)> readPixels_;
    HostOverlay* overlay_ = nullptr;
    bool overlayShown_ = false;  // the last frame shown had the overlay on it
    std::string shotFile_;
    bool shotOk_ = false;
};

}  // namespace desktop
