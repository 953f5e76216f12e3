// Triangle rasterisation for the software backend: vertices snapped to a subpixel grid, exact
// integer edge equations with the top-left fill rule, attributes as planes over the surface,
// and one span function per row. Drawing can be limited to a box of the surface (a tile or a
// changed region) without changing a single pixel inside it: spans are stepped from where the
// whole triangle's row starts, whatever part of it is drawn.
#pragma once

#include <cstdint>

#include "engine/core/renderer.h"
#include "engine/media/image.h"
#include "engine/render/raster_pixel.h"

namespace eng::raster {

/// An attribute as a plane over the surface: value(x, y) = origin + dx * x + dy * y (pixels).
struct Gradient {
    float origin = 0, dx = 0, dy = 0;
    float at(float x, float y) const { return origin + dx * x + dy * y; }
};

enum Attribute { kU, kV, kR, kG, kB, kA, kAttributeCount };

/// Where a pixel's vertex colour comes from.
enum class ColorMode {
    White,    // untinted and opaque: the texel as it is
    Flat,     // one colour for the whole triangle
    Gouraud,  // interpolated between the vertices
};

struct SpanContext {
    const TextureView* texture = nullptr;
    Gradient attr[kAttributeCount];
    uint32_t flatColor = 0xFFFFFFFFu;  // when the three vertex colours agree
    BlendFunc blend;
};

/// Shades and blends pixels from..to (inclusive) of one row whose span starts at x0; the
/// attributes step from x0, so any part of a span draws what the whole span would there.
using SpanFn = void (*)(const SpanContext&, uint8_t* row, int x0, int from, int to, float centreY);

/// How spans are filled.
enum class SpanPath {
    Reference,  // one pixel at a time, every case
    Vector,     // several pixels at a time with the baseline vector unit (SSE2, NEON)
    Best,       // the widest vector unit this processor has (AVX2 where present)
};

/// The vector span for this case, or null where only the reference span applies; alongRow
/// when v does not change along a row of pixels (one texel row serves a span).
SpanFn pickVectorSpan(bool textured, bool alongRow, ColorMode color, BlendKind blend, SpanPath path);

/// A box of surface pixels: columns [x0, x1), rows [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox intersect(const PixelBox& o) const;
};

/// How world points map onto surface pixels.
struct Mapping {
    float scaleX = 1, scaleY = 1, targetHeight = 0;
};

/// Everything a triangle of one draw call is drawn with.
struct TriangleSetup {
    Image* surface = nullptr;
    Mapping mapping;
    const TextureView* texture = nullptr;
    BlendKind blendKind = BlendKind::Alpha;
    BlendFunc blend;
    bool bilinear = false;
    SpanPath path = SpanPath::Best;
};

/// A run of pixels first..last of one row (none when first > last).
struct PixelRun {
    int first = 0, last = -1;
    bool empty() const { return first > last; }
};

/// Pixels that need no drawing (something opaque drawn later covers them): for a row y in
/// [firstRow, firstRow + rows), the run hidden[y - firstRow].
struct RowCut {
    int firstRow = 0, rows = 0;
    const PixelRun* hidden = nullptr;
};

/// Draws the triangle's pixels that fall inside clip (clip lies within the surface), leaving
/// out those the cut hides (when given).
void rasterizeTriangle(const TriangleSetup& setup, const PixelBox& clip, const Vertex& va, const Vertex& vb,
                       const Vertex& vc, const RowCut* cut = nullptr);

/// The surface pixels a box of world points may touch (one pixel of margin), within the surface.
PixelBox pixelsAround(const Rect& world, const Mapping& mapping, int surfaceWidth, int surfaceHeight);

}  // namespace eng::raster
