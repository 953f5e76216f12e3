// The painting rules transcribed plainly: every footprint pixel visited and tested one by one,
// in the order the rules state. Kept as the yardstick the engine's clipped row spans are
// measured (and checked) against; the game itself paints with MivoDrawManager.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/image.h"
#include "engine/media/texture.h"
#include "painting/draw_types.h"

namespace plain {

struct Brush {
    DRAWTYPE type = DRAW_COPY;
    int radius = 0;
    bool isAuto = false;
};

inline void addCircle(std::vector<DrawRect>& rects, const Brush& brush, eng::Vec2 p) {
    const float r = float(brush.radius);
    rects.push_back({int(p.x - r), int(p.x + r), int(p.y - r), int(p.y + r), int(p.x), int(p.y), true});
}

inline void addStrip(std::vector<DrawRect>& rects, const Brush& brush, eng::Vec2 p, bool vertical) {
    const int w = brush.type == DRAW_COPY ? 5 : 0;
    const int r = brush.radius;
    if (vertical) {
        rects.push_back({int(p.x - r), int(p.x + r), int(p.y - w), int(p.y + w), int(p.x), int(p.y), false});
    } else {
        rects.push_back({int(p.x - w), int(p.x + w), int(p.y - r), int(p.y + r), int(p.x), int(p.y), false});
    }
}

/// The footprints of one stroke from `from` to `to` (sprite space).
inline std::vector<DrawRect> strokeFootprints(const Brush& brush, eng::Vec2 from, eng::Vec2 to) {
    std::vector<DrawRect> rects;
    addCircle(rects, brush, to);
    if (!brush.isAuto) return rects;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const int n = std::abs(int(dx)), m = std::abs(int(dy));
    const float slope = dy / dx;
    if (n > m) {
        for (int i = 0; i <= n; ++i) {
            const int s = dx > 0 ? i : -i;
            addStrip(rects, brush, {from.x + s, from.y + slope * s}, false);
        }
    } else {
        for (int i = 0; i <= m; ++i) {
            const int s = dy > 0 ? i : -i;
            addStrip(rects, brush, s == 0 ? from : eng::Vec2{from.x + s / slope, from.y + s}, true);
        }
    }
    return rects;
}

/// Paints one pixel by the brush's rule; true when it was written.
inline bool paintPixel(const Brush& brush, const DrawRect& rect, eng::Image& canvas, const eng::Image& target,
                       int x, int y) {
    const long o = 4L * (x + long(canvas.width) * (canvas.height - y));
    if (o >= long(canvas.pixels.size())) return false;
    uint8_t* c = canvas.pixels.data() + o;
    const uint8_t* t = target.pixels.data() + o;
    switch (brush.type) {
        case DRAW_COPY:
            for (int i = 0; i < 4; ++i) c[i] = t[i];
            return true;
        case DRAW_COVER: {
            int d;
            if (x == rect.centerX) {
                d = std::abs(y - rect.centerY);
            } else if (y == rect.centerY) {
                d = std::abs(x - rect.centerX);
            } else {
                const int ex = x - rect.centerX, ey = y - rect.centerY;
                d = int(std::sqrt(double(ex * ex + ey * ey)));
            }
            const float k = float(brush.radius - d) / float(brush.radius);
            for (int i = 0; i < 4; ++i) c[i] = uint8_t(int((1.0f - k) * c[i] + k * t[i]));
            return true;
        }
        case DRAW_CLEAR:
            for (int i = 0; i < 4; ++i) c[i] = uint8_t(int(0.6 * c[i] + 0.4 * t[i]));
            return true;
    }
    return false;
}

/// Sprite-space bounds of the pixels a pass wrote.
struct WrittenBounds {
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;

    void add(int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    /// The bounds in picture pixels (rows top-down); empty when nothing was written.
    eng::PixelRect pictureBox(const eng::Image& canvas) const {
        if (minX > maxX) return {};
        return {minX, canvas.height - maxY, maxX - minX + 1, maxY - minY + 1};
    }
};

/// Applies the brush's rule to every footprint in order; true when any pixel was written.
inline bool paintFootprints(const Brush& brush, const std::vector<DrawRect>& rects, eng::Image& canvas,
                            const eng::Image& target, WrittenBounds* written = nullptr) {
    bool changed = false;
    const int r = brush.radius;
    for (const DrawRect& rect : rects) {
        for (int x = rect.minX; x <= rect.maxX; ++x) {
            for (int y = rect.minY; y <= rect.maxY; ++y) {
                if (x < 0 || x >= canvas.width || y < 0 || y > canvas.height) continue;
                if (rect.isCircle) {
                    const int ex = x - rect.centerX, ey = y - rect.centerY;
                    if (r * r <= ex * ex + ey * ey) continue;
                }
                if (!paintPixel(brush, rect, canvas, target, x, y)) continue;
                changed = true;
                if (written) written->add(x, y);
            }
        }
    }
    return changed;
}

/// One whole stroke: footprints, then the rule over them.
inline bool paintStroke(const Brush& brush, eng::Vec2 from, eng::Vec2 to, eng::Image& canvas,
                        const eng::Image& target, WrittenBounds* written = nullptr) {
    return paintFootprints(brush, strokeFootprints(brush, from, to), canvas, target, written);
}

}  // namespace plain
