/*
 * Two routes lead to show(): the call-by-call one ends in endFrame and passes the whole picture,
 * while drawFrame passes the bounds that software_ reports as changed. Both draw into picture_
 * through the pointer software_ gets in the constructor, so picture_ has to stay declared before
 * it. A frame without changes returns before show().
 */
#include "engine/render/software_window.h"

#include <algorithm>
#include <cmath>

#include "engine/render/tile_pool.h"

namespace eng {
namespace {

Image blankPicture(Size size) {
    // At least 1 x 1, so a size of 0.3 x 0 still gives one pixel.
    return Image::blank(std::max(1, int(std::lround(size.width))), std::max(1, int(std::lround(size.height))));
}

}  // namespace

SoftwareWindow::SoftwareWindow(Size renderSize, unsigned workers)
    : picture_(blankPicture(renderSize)), software_(&picture_) {
    software_.setIncremental(true);
    software_.setWorkerThreads(workers);
}

SoftwareWindow::~SoftwareWindow() = default;

unsigned SoftwareWindow::suggestedWorkers() { return std::min(3u, TilePool::suggestedWorkers()); }

bool SoftwareWindow::readPixels(Image& out) const {
    out = picture_;
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

void SoftwareWindow::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    software_.beginFrame(targetSize, clearColor, clear);
}

void SoftwareWindow::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                   const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    software_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void SoftwareWindow::endFrame() { show({0, 0, picture_.width, picture_.height}); }

void SoftwareWindow::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    software_.setFrameOrigin(getFrameOrigin());
    software_.drawFrame(root, targetSize, clearColor);
    // Asked before the test below, not inside it, so that short-circuiting can't leave a resize
    // unasked until a later frame.
    const bool resized = outputResized();
    raster::PixelBox changed = software_.lastFrameBounds();
    if (changed.empty() && !resized && !showWhole_) {
        ++framesSkipped_;
        return;
    }
    if (showWhole_) changed = {0, 0, picture_.width, picture_.height};
    showWhole_ = false;
    show(changed);
}

}  // namespace eng
