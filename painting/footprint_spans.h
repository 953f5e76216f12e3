// Clipping a brush footprint to the canvas once, then walking it row by row, so the painting
// rules touch only pixels they really write and test nothing per pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "painting/draw_types.h"

/// Largest h with h * h <= n (n >= 0).
inline int64_t floorSqrt(int64_t n) {
    int64_t h = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (h > 0 && h * h > n) --h;
    while ((h + 1) * (h + 1) <= n) ++h;
    return h;
}

/// Calls visit(y, x0, x1) for every sprite-space row y of the footprint that has pixels to
/// paint, with the inclusive column span [x0, x1]. Spans keep to columns 0 .. width - 1 and to
/// rows 1 .. height: row y sits at picture row height - y, so row 0 would fall one row below the
/// picture and is never painted. A circle footprint keeps to the pixels strictly inside the
/// brush: (x - centerX)^2 + (y - centerY)^2 < radius^2. Rows come bottom-up, each exactly once.
template <class Visit>
void forEachFootprintSpan(const DrawRect& rect, int radius, int width, int height, Visit&& visit) {
    const int x0 = std::max(rect.minX, 0);
    const int x1 = std::min(rect.maxX, width - 1);
    const int y0 = std::max(rect.minY, 1);
    const int y1 = std::min(rect.maxY, height);
    if (x0 > x1 || y0 > y1) return;
    if (!rect.isCircle) {
        for (int y = y0; y <= y1; ++y) visit(y, x0, x1);
        return;
    }
    // The half width only grows towards the centre row and shrinks after it, so it is carried
    // from row to row and corrected by a step or two instead of a square root per row.
    const int64_t radiusSquared = int64_t(radius) * radius;
    int64_t halfWidth = -1;
    for (int y = y0; y <= y1; ++y) {
        const int64_t dy = int64_t(y) - rect.centerY;
        const int64_t room = radiusSquared - dy * dy - 1;  // dx^2 may be at most this
        if (room < 0) continue;
        if (halfWidth < 0) halfWidth = floorSqrt(room);
        while ((halfWidth + 1) * (halfWidth + 1) <= room) ++halfWidth;
        while (halfWidth * halfWidth > room) --halfWidth;
        const int64_t left = std::max<int64_t>(x0, rect.centerX - halfWidth);
        const int64_t right = std::min<int64_t>(x1, rect.centerX + halfWidth);
        if (left <= right) visit(y, int(left), int(right));
    }
}
