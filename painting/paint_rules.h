// The three painting rules, channel by channel, canvas c towards target t:
//   copy   c := t
//   cover  c := trunc((1 - k) c + k t), k = (radius - d) / radius, d the distance from the
//          footprint's centre: full weight at the centre, none at the brush's edge
//   clear  c := trunc(0.6 c + 0.4 t): 40 % of the remaining way on every pass, so
//          overlapping footprints clean a pixel further
// Each applies to every footprint of a stroke in order (or to one pixel) and records on the
// canvas what it wrote. An unpaintable canvas (see Canvas::paintable) is left as it is.
#pragma once

#include "painting/canvas.h"
#include "painting/stroke.h"

namespace painting {

/// The copy rule over every footprint (the stroke's row scratch is reused).
void paintCopy(Canvas& canvas, Stroke& stroke);
/// The cover rule over every footprint; a radius of 0 or less gives no weight and paints nothing.
void paintCover(Canvas& canvas, const Stroke& stroke);
/// The clear rule over every footprint, each in full.
void paintClear(Canvas& canvas, const Stroke& stroke);

/// The copy rule on sprite-space pixel (x, y), if it lies in the canvas buffer.
void copyPixel(Canvas& canvas, int x, int y);
/// The cover rule of footprint rect on pixel (x, y).
void coverPixel(Canvas& canvas, const DrawRect& rect, int radius, int x, int y);
/// The clear rule on pixel (x, y).
void clearPixel(Canvas& canvas, int x, int y);

/// The target's weight k at (x, y) for a footprint centred at (rect.centerX, rect.centerY), in 0..1.
float coverWeight(const DrawRect& rect, int radius, int x, int y);

}  // namespace painting
