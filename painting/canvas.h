// One painting pass over a canvas: the picture it changes, the same-sized target it reads, and
// the area it wrote. Sprite space has its origin at the picture's bottom-left corner, one unit
// per pixel; sprite row y is picture row height - y, so row 0 lies one row below the picture.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/media/image.h"
#include "engine/media/texture.h"

namespace painting {

class Canvas {
public:
    /// A pass painting canvas towards target; either may be null.
    Canvas(eng::Image* canvas, const eng::Image* target) : canvas_(canvas), target_(target) {}

    /// Whether the two pictures can be painted together: both hold whole RGBA buffers of one size.
    bool paintable() const;
    /// Whether both pictures are there but differ in size (worth a log line; an empty target
    /// was reported when it failed to load).
    bool mismatched() const;
    int width() const { return canvas_->width; }
    int height() const { return canvas_->height; }
    const eng::Image* canvasPicture() const { return canvas_; }
    const eng::Image* targetPicture() const { return target_; }

    /// Byte offset of the first pixel of a span that keeps to the picture (rows 1 .. height).
    size_t spanOffset(int y, int x0) const {
        return 4 * (size_t(x0) + size_t(canvas_->width) * size_t(canvas_->height - y));
    }
    /// Byte offset of sprite-space pixel (x, y), 4 * (x + W * (H - y)), or -1 when it lies
    /// outside the canvas buffer (row 0 does) or the pictures differ in byte length.
    int64_t pixelOffset(int x, int y) const;
    uint8_t* canvasBytes(size_t offset) { return canvas_->pixels.data() + offset; }
    const uint8_t* targetBytes(size_t offset) const { return target_->pixels.data() + offset; }

    /// Records that rows y0 .. y1, columns x0 .. x1 were written.
    void markWritten(int y0, int y1, int x0, int x1) {
        changed_ = true;
        minX_ = std::min(minX_, x0);
        maxX_ = std::max(maxX_, x1);
        minY_ = std::min(minY_, y0);
        maxY_ = std::max(maxY_, y1);
    }
    /// Records that the pixel at a byte offset (from pixelOffset) was written.
    void markWrittenAt(int64_t offset);
    /// Whether the pass wrote at least one pixel.
    bool changed() const { return changed_; }
    /// The area written, in picture pixels (rows top-down); empty when nothing was.
    eng::PixelRect writtenRect() const;

private:
    eng::Image* canvas_;
    const eng::Image* target_;
    bool changed_ = false;
    int minX_ = INT_MAX, maxX_ = INT_MIN, minY_ = INT_MAX, maxY_ = INT_MIN;
};

}  // namespace painting
