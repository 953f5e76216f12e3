#include "bench/tight_paint.h"

#include <algorithm>
#include <cstring>

#include "painting/clear_blend.h"
#include "painting/footprint_spans.h"

namespace bench {
namespace {

/// Byte offset of sprite-space pixel (x, y): sprite row y is picture row height - y.
size_t offsetOf(const eng::Image& image, int x, int y) { return 4 * (size_t(x) + size_t(image.width) * size_t(image.height - y)); }

/// Picture-space box of sprite-space columns x0 .. x1 and rows y0 .. y1.
eng::PixelRect boxOf(const eng::Image& image, int x0, int x1, int y0, int y1) {
    return {x0, image.height - y1, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TightStrokes::TightStrokes(int radius) : radius_(radius), clearBytes_(painting::clearBytesFunction()) {
    for (int dy = -(radius - 1); dy <= radius - 1; ++dy) halfWidths_.push_back(int(floorSqrt(radius * radius - dy * dy - 1)));
}

eng::PixelRect TightStrokes::clear(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const {
    const int fx = int(from.x), fy = int(from.y), tx = int(to.x), ty = int(to.y);
    for (int k = 0; k < int(halfWidths_.size()); ++k) {
        const int y = ty - (radius_ - 1) + k, h = halfWidths_[size_t(k)];
        const size_t o = offsetOf(canvas, tx - h, y);
        clearBytes_(canvas.pixels.data() + o, target.pixels.data() + o, size_t(2 * h + 1) * 4);
    }
    for (int y = fy - radius_; y <= fy + radius_; ++y) {
        const size_t o = offsetOf(canvas, fx, y);
        clearBytes_(canvas.pixels.data() + o, target.pixels.data() + o, size_t(tx - fx + 1) * 4);
    }
    const int widest = halfWidths_[size_t(radius_ - 1)];
    return boxOf(canvas, std::min(fx, tx - widest), tx + widest, fy - radius_, fy + radius_);
}

eng::PixelRect TightStrokes::copy(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const {
    const int fx = int(from.x), fy = int(from.y), tx = int(to.x), ty = int(to.y);
    int left = fx - 5, right = tx + 5;
    for (int y = fy - radius_; y <= fy + radius_; ++y) {
        int x0 = fx - 5, x1 = tx + 5;
        if (const int k = y - ty + radius_ - 1; k >= 0 && k < int(halfWidths_.size())) {
            x0 = std::min(x0, tx - halfWidths_[size_t(k)]);
            x1 = std::max(x1, tx + halfWidths_[size_t(k)]);
        }
        const size_t o = offsetOf(canvas, x0, y);
        std::memcpy(canvas.pixels.data() + o, target.pixels.data() + o, size_t(x1 - x0 + 1) * 4);
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    return boxOf(canvas, left, right, fy - radius_, fy + radius_);
}

}  // namespace bench
