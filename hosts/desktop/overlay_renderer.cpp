/*
 * Passes triangles on to the window backend and adds the overlay and any requested picture at the
 * end of a frame. drawFrame takes one of two ways: the backend's own drawFrame, which goes past
 * this class's endFrame, or the base class's, run on this object. overlayShown_ and shotFile_ last
 * from frame to frame and help decide which.
 */
#include "hosts/desktop/overlay_renderer.h"

#include "engine/core/node.h"
#include "engine/media/image.h"
#include "engine/platform/log.h"
#include "hosts/desktop/host_overlay.h"

namespace desktop {

OverlayRenderer::OverlayRenderer(eng::Renderer& window, float strip, std::function<bool(eng::Image&)> readPixels)
    : window_(window), strip_(strip), readPixels_(std::move(readPixels)) {
    // Both renderers get the origin, since drawFrame may draw a frame through either one.
    window_.setFrameOrigin({0, strip_});
    setFrameOrigin({0, strip_});
}

void OverlayRenderer::beginFrame(eng::Size targetSize, eng::Color4B clearColor, bool clear) {
    window_.beginFrame(targetSize, clearColor, clear);
}

void OverlayRenderer::drawTriangles(const eng::Texture2D* texture, const eng::Vertex* vertices, size_t vertexCount,
                                    const uint16_t* indices, size_t indexCount, eng::BlendFunc blend) {
    window_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void OverlayRenderer::endFrame() {
    eng::Node* overlay = overlay_ ? overlay_->root() : nullptr;
    if (overlay) overlay->visit(*this, eng::DrawState{});
    setSource(nullptr);
    overlayShown_ = overlay != nullptr;
    if (!shotFile_.empty()) {
        eng::Image picture;
        shotOk_ = readPixels_(picture) && eng::savePng(picture, shotFile_);
        if (!shotOk_) ENG_LOG_ERROR("window", "the window picture could not be written to %s", shotFile_.c_str());
        // Cleared on failure too, so a request gets one try and shotWritten() then tells how it
        // went.
        shotFile_.clear();
    }
    window_.endFrame();
}

void OverlayRenderer::drawFrame(eng::Node* root, eng::Size targetSize, eng::Color4B clearColor) {
    const bool overlay = overlay_ && overlay_->root();
    // With a strip of 50, a 480 by 320 game gives a window of 480 by 370.
    const eng::Size window{targetSize.width, targetSize.height + strip_};
    // The backend may leave out a frame equal to its last; with an overlay, or the first frame
    // after one, or a picture to take, every frame is drawn whole.
    if (!overlay && !overlayShown_ && shotFile_.empty()) {
        window_.drawFrame(root, window, clearColor);
        return;
    }
    eng::Renderer::drawFrame(root, window, clearColor);
}

}  // namespace desktop
