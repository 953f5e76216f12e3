/*
 * Tests whether two pictures fit together and maps bottom-up sprite coordinates to byte offsets in
 * top-down RGBA rows. An offset from pixelOffset goes back to markWrittenAt once its pixel is
 * written. The bounds gathered that way become writtenRect.
 */
#include "painting/canvas.h"

namespace painting {
namespace {
bool hasWholeBuffer(const eng::Image& image) {
    return !image.empty() && image.byteLength() == size_t(image.width) * size_t(image.height) * 4;
}
}  // namespace

bool Canvas::paintable() const {
    return canvas_ && target_ && hasWholeBuffer(*canvas_) && hasWholeBuffer(*target_) &&
           target_->width == canvas_->width && target_->height == canvas_->height;
}

bool Canvas::mismatched() const {
    return canvas_ && target_ && hasWholeBuffer(*canvas_) && !target_->empty() && !paintable();
}

int64_t Canvas::pixelOffset(int x, int y) const {
    if (!canvas_ || !target_ || target_->byteLength() != canvas_->byteLength()) return -1;
    // On a 10 × 5 picture (3, 4) gives 4 * (3 + 10) = 52, while (0, 0) gives 200, the buffer's
    // length, and is refused. Only the buffer's ends are checked, so x must already lie within the
    // row.
    const int64_t offset = 4 * (int64_t(x) + int64_t(canvas_->width) * (int64_t(canvas_->height) - y));
    if (offset < 0 || offset + 4 > int64_t(canvas_->byteLength())) return -1;
    return offset;
}

void Canvas::markWrittenAt(int64_t offset) {
    const int64_t pixel = offset / 4;
    // Undoes pixelOffset: at width 10 and height 5, offset 52 is pixel 13, hence x = 3, y = 4.
    const int w = canvas_->width;
    const int y = canvas_->height - int(pixel / w);
    markWritten(y, y, int(pixel % w), int(pixel % w));
}

eng::PixelRect Canvas::writtenRect() const {
    if (!changed_ || !canvas_) return {};
    return {minX_, canvas_->height - maxY_, maxX_ - minX_ + 1, maxY_ - minY_ + 1};
}

}  // namespace painting
