// One brush stroke: its brush (rule, radius, gap filling) and the footprints it covers, in
// sprite space. A stroke from one touch point to the next is the circle at the new point and,
// when the brush fills gaps, one thin strip per pixel step from the previous point.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "painting/draw_types.h"

namespace painting {

/// How a stroke paints.
struct Brush {
    DRAWTYPE type = DRAW_COPY;
    int32_t radius = 0;   // in pixels
    bool isAuto = false;  // fill the gap between the previous and the current point
};

struct Stroke {
    Brush brush;
    /// Footprints in painting order; cleared (keeping its capacity) between strokes.
    std::vector<DrawRect> footprints;
    /// Scratch rows of the copy rule, kept between strokes so a drag allocates nothing once
    /// its first moves have sized it.
    std::vector<std::pair<int, int>> rowScratch;
};

/// Appends the brush circle at p.
void addCircleFootprint(Stroke& stroke, eng::Vec2 p);
/// Appends a thin strip through p across the motion: a column when the motion runs mostly
/// along x (vertical false), a row when it runs mostly along y. Copy strips are 11 pixels
/// thick, the others one pixel.
void addStripFootprint(Stroke& stroke, eng::Vec2 p, bool vertical);
/// Appends the circle at to, then with isAuto one strip per pixel step from from to to.
void traceStroke(Stroke& stroke, eng::Vec2 from, eng::Vec2 to);

}  // namespace painting
