// The anchors a paint stroke is measured against: the least work that leaves the canvas with the
// engine's bytes for the benchmark's strokes (a straight move along a row, whole inside the
// canvas). The clear brush's passes run through a bit-exact AVX-512 loop over each pass's row
// spans; the copy brush's union of footprints is copied once, one memcpy per row.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/media/image.h"
#include "engine/media/texture.h"

namespace bench {

/// Strokes of one brush radius, the brush circle's row widths worked out once.
class TightStrokes {
public:
    explicit TightStrokes(int radius);

    /// The clear brush from `from` to `to` (sprite space, whole pixels, to.y == from.y,
    /// to.x > from.x): the circle at `to`, then the gap's one-column strips as one rectangle
    /// of row spans. Returns the written box in picture pixels.
    eng::PixelRect clear(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const;
    /// The copy brush over the same move: the circle's and the 11-pixel strips' union, one
    /// memcpy per row.
    eng::PixelRect copy(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const;

private:
    int radius_;
    std::vector<int> halfWidths_;  // per row of the circle, from its bottom row up
};

/// Whether this processor runs the AVX-512 loop.
bool tightHasAvx512();

}  // namespace bench
