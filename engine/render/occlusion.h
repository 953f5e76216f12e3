// Occlusion culling row by row: an unrotated quad that surely paints some stretch of a row with
// opaque texels hides whatever was drawn under that stretch before it. Walking a region's calls
// front to back, each row keeps the widest stretch known to be covered so far; each call then
// draws, back to front as always, only the parts of its rows outside what covers them. Every
// claim is kept a pixel and a texel inside what the spans will surely draw, so the pixels come
// out as if everything had been drawn.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/rasterizer.h"

namespace eng::raster {

/// What a quad surely paints over, row by row (see opaqueStretch).
struct Occluder {
    bool any = false;     // it hides something somewhere
    bool whole = false;   // every pixel well inside it (copy blend, or an opaque colour or picture)
    int rowFirst = 0, rowLast = -1;  // pixel rows well inside the quad
    int xFirst = 0, xLast = -1;      // pixel columns well inside the quad
    // Otherwise only the opaque texels count: texel v at a row's centre, pixel x of a texel u.
    const RowAlpha* rows = nullptr;
    int texWidth = 0, texHeight = 0;
    double vAtZero = 0, vPerRow = 0;   // v (texels) at pixel row centre r: vAtZero + (r + 0.5) * vPerRow
    double xAtZero = 0, xPerTexel = 0;  // pixel centre x at texel u: xAtZero + u * xPerTexel
};

/// The occluder of a quad given as bottom-left, bottom-right, top-left, top-right vertices, drawn
/// with the texture (null: its colour) and blend through the mapping; `any` false when it hides
/// nothing for sure (rotated, tinted see-through, another blend...).
Occluder makeOccluder(const Vertex quad[4], const TextureView* texture, BlendKind blend, const Mapping& mapping,
                      int surfaceWidth, int surfaceHeight);

/// The run of the row's pixels the occluder surely paints opaque (empty when none).
PixelRun opaqueStretch(const Occluder& o, int row);

/// For one region, the stretch of each row of each call hidden by the calls after it.
class RowCover {
public:
    /// Starts a region of rows [y0, y1) where calls [0, calls) may be drawn.
    void begin(int y0, int y1, size_t calls);
    /// Adds the next call, front to back: rows [top, bottom) of its box are noted as hidden
    /// where the calls added before cover them, then its own opaque stretches join the cover.
    void add(size_t call, int top, int bottom, const Occluder& occluder);
    /// The hidden stretches of a call added, for the rasteriser (null when nothing is hidden).
    /// Valid until the next begin.
    const RowCut* cutOf(size_t call);

private:
    int y0_ = 0, y1_ = 0;
    std::vector<PixelRun> covered_;  // per row of the region, the widest stretch covered so far
    std::vector<PixelRun> hidden_;   // every call's rows, one after another
    struct CallRows {
        size_t at = 0;  // into hidden_
        bool anything = false;
        RowCut cut;
    };
    std::vector<CallRows> calls_;  // by call; `anything` false for calls never added
};

}  // namespace eng::raster
