#include "painting/stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace painting {
namespace {

// Float to int toward zero; values beyond the int range (and NaN) saturate instead of
// being undefined.
int32_t truncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value <= float(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value >= float(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

// Inlined: a footprint returned through memory and copied on stalled the copy on the stores.
[[gnu::always_inline]] inline DrawRect circleFootprint(const Brush& brush, eng::Vec2 p) {
    const float r = float(brush.radius);
    return {truncToInt(p.x - r), truncToInt(p.x + r), truncToInt(p.y - r), truncToInt(p.y + r),
            truncToInt(p.x),     truncToInt(p.y),     true};
}

[[gnu::always_inline]] inline DrawRect stripFootprint(const Brush& brush, eng::Vec2 p, bool vertical) {
    const float r = float(brush.radius);
    const float w = brush.type == DRAW_COPY ? 5.0f : 0.0f;
    const float halfX = vertical ? r : w;
    const float halfY = vertical ? w : r;
    return {truncToInt(p.x - halfX), truncToInt(p.x + halfX), truncToInt(p.y - halfY), truncToInt(p.y + halfY),
            truncToInt(p.x),         truncToInt(p.y),         false};
}

}  // namespace

void addCircleFootprint(Stroke& stroke, eng::Vec2 p) { stroke.footprints.push_back(circleFootprint(stroke.brush, p)); }

void addStripFootprint(Stroke& stroke, eng::Vec2 p, bool vertical) {
    stroke.footprints.push_back(stripFootprint(stroke.brush, p, vertical));
}

void traceStroke(Stroke& stroke, eng::Vec2 from, eng::Vec2 to) {
    addCircleFootprint(stroke, to);
    if (!stroke.brush.isAuto) return;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const int64_t n = std::llabs(int64_t(truncToInt(dx)));
    const int64_t m = std::llabs(int64_t(truncToInt(dy)));
    const float slope = dy / dx;
    // The strips are written in place: one resize, not a push per pixel step.
    std::vector<DrawRect>& rects = stroke.footprints;
    const size_t first = rects.size();
    rects.resize(first + size_t(std::max(n, m)) + 1);
    DrawRect* strip = rects.data() + first;
    if (n > m) {
        for (int64_t i = 0; i <= n; ++i) {
            const float s = float(dx > 0 ? i : -i);
            *strip++ = stripFootprint(stroke.brush, {from.x + s, from.y + slope * s}, false);
        }
    } else {
        // The first strip lies at from itself, even when the slope is undefined (from == to).
        for (int64_t i = 0; i <= m; ++i) {
            const float s = float(dy > 0 ? i : -i);
            *strip++ = stripFootprint(stroke.brush, i == 0 ? from : eng::Vec2{from.x + s / slope, from.y + s}, true);
        }
    }
}

}  // namespace painting
