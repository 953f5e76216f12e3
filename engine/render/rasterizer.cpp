// The triangle rasteriser and its reference spans (one pixel at a time, every colour mode,
// sampling filter and blend); vector spans take over the common cases where they apply.
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng::raster {
namespace {

// Vertices snap to 1/256 pixel; edge equations then run in exact 64-bit integers, so two
// triangles sharing an edge agree on every pixel centre.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = int64_t(1) << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixel / 2;
// Farther than this from the surface (in pixels) no scene goes; beyond it the fixed-point
// products could overflow, so such triangles are dropped.
constexpr float kMaxCoordinate = float(1 << 20);

/// Shades and blends pixels from..to of one row, stepping the attributes from x0.
template <bool kTextured, bool kBilinear, ColorMode kColor, BlendKind kBlend>
void fillSpan(const SpanContext& ctx, uint8_t* row, int x0, int from, int to, float centreY) {
    const float cx = float(x0) + 0.5f;
    const Gradient* g = ctx.attr;
    const float u0 = g[kU].at(cx, centreY), v0 = g[kV].at(cx, centreY);
    const float r0 = g[kR].at(cx, centreY), g0 = g[kG].at(cx, centreY);
    const float b0 = g[kB].at(cx, centreY), a0 = g[kA].at(cx, centreY);
    uint8_t* px = row + size_t(from) * 4;
    for (int i = from - x0, n = to - x0; i <= n; ++i, px += 4) {
        const float fi = float(i);
        uint32_t color = ctx.flatColor;
        if constexpr (kColor == ColorMode::Gouraud) {
            color = pack(toByte(r0 + fi * g[kR].dx), toByte(g0 + fi * g[kG].dx), toByte(b0 + fi * g[kB].dx),
                         toByte(a0 + fi * g[kA].dx));
        }
        uint32_t src = color;
        if constexpr (kTextured) {
            const float u = u0 + fi * g[kU].dx, v = v0 + fi * g[kV].dx;
            src = kBilinear ? sampleBilinear(*ctx.texture, u, v) : sampleNearest(*ctx.texture, u, v);
            if constexpr (kColor != ColorMode::White) src = tint(src, color);
        }
        blendPixel<kBlend>(px, src, ctx.blend);
    }
}

template <bool kTextured, bool kBilinear, ColorMode kColor>
SpanFn pickBlend(BlendKind kind) {
    switch (kind) {
        case BlendKind::Alpha: return &fillSpan<kTextured, kBilinear, kColor, BlendKind::Alpha>;
        case BlendKind::Additive: return &fillSpan<kTextured, kBilinear, kColor, BlendKind::Additive>;
        case BlendKind::Copy: return &fillSpan<kTextured, kBilinear, kColor, BlendKind::Copy>;
        case BlendKind::Generic: break;
    }
    return &fillSpan<kTextured, kBilinear, kColor, BlendKind::Generic>;
}

template <bool kTextured, bool kBilinear>
SpanFn pickColor(ColorMode color, BlendKind kind) {
    switch (color) {
        case ColorMode::White: return pickBlend<kTextured, kBilinear, ColorMode::White>(kind);
        case ColorMode::Flat: return pickBlend<kTextured, kBilinear, ColorMode::Flat>(kind);
        case ColorMode::Gouraud: break;
    }
    return pickBlend<kTextured, kBilinear, ColorMode::Gouraud>(kind);
}

SpanFn pickReferenceSpan(bool textured, bool bilinear, ColorMode color, BlendKind kind) {
    if (!textured) {
        // Without a texture the flat colour is the source itself.
        return color == ColorMode::Gouraud ? pickBlend<false, false, ColorMode::Gouraud>(kind)
                                           : pickBlend<false, false, ColorMode::Flat>(kind);
    }
    return bilinear ? pickColor<true, true>(color, kind) : pickColor<true, false>(color, kind);
}

/// A vertex in surface pixels (y down), snapped to the subpixel grid, with its attributes.
struct ScreenVertex {
    int64_t x = 0, y = 0;  // fixed point
    float attr[kAttributeCount] = {};
};

bool toScreen(const Vertex& v, const Mapping& m, const TextureView* tex, ScreenVertex& out) {
    float px = v.position.x * m.scaleX;
    float py = (m.targetHeight - v.position.y) * m.scaleY;
    if (!(std::fabs(px) < kMaxCoordinate && std::fabs(py) < kMaxCoordinate)) return false;  // also NaN
    if (!std::isfinite(v.uv.x) || !std::isfinite(v.uv.y)) return false;
    out.x = std::llround(double(px) * kSubpixel);
    out.y = std::llround(double(py) * kSubpixel);
    out.attr[kU] = tex ? v.uv.x * float(tex->width) : 0.0f;
    out.attr[kV] = tex ? v.uv.y * float(tex->height) : 0.0f;
    out.attr[kR] = v.color.r;
    out.attr[kG] = v.color.g;
    out.attr[kB] = v.color.b;
    out.attr[kA] = v.color.a;
    return true;
}

/// One edge equation E(p) = (b - a) x (p - a), positive inside, tracked along the scan.
struct Edge {
    int64_t value = 0;  // at the current row's first candidate pixel centre, fill-rule bias included
    int64_t stepX = 0;  // change per pixel to the right
    int64_t stepY = 0;  // change per row down
};

Edge makeEdge(const ScreenVertex& a, const ScreenVertex& b, int64_t startX, int64_t startY) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    // Top-left rule: pixel centres exactly on an edge belong to the triangle only when the
    // edge is a top edge (horizontal, inside below) or a left edge (inside to its right).
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    Edge e;
    e.value = dx * (startY - a.y) - dy * (startX - a.x) - (topLeft ? 0 : 1);
    e.stepX = -dy * kSubpixel;
    e.stepY = dx * kSubpixel;
    return e;
}

/// Narrows [lo, hi] (offsets from the row's first candidate pixel) to where the edge is >= 0.
/// Returns false when no pixel of the row is inside.
bool clipSpanToEdge(const Edge& e, int64_t& lo, int64_t& hi) {
    if (e.stepX > 0) {
        if (e.value < 0) lo = std::max(lo, (-e.value + e.stepX - 1) / e.stepX);
    } else if (e.stepX < 0) {
        if (e.value < 0) return false;
        hi = std::min(hi, e.value / -e.stepX);
    } else if (e.value < 0) {
        return false;
    }
    return lo <= hi;
}

Gradient makeGradient(const ScreenVertex* v, int attribute) {
    const float x0 = float(v[0].x) / kSubpixel, y0 = float(v[0].y) / kSubpixel;
    const float x1 = float(v[1].x) / kSubpixel - x0, y1 = float(v[1].y) / kSubpixel - y0;
    const float x2 = float(v[2].x) / kSubpixel - x0, y2 = float(v[2].y) / kSubpixel - y0;
    const float a0 = v[0].attr[attribute];
    const float a1 = v[1].attr[attribute] - a0, a2 = v[2].attr[attribute] - a0;
    const float area = x1 * y2 - x2 * y1;
    Gradient g;
    g.dx = (a1 * y2 - a2 * y1) / area;
    g.dy = (a2 * x1 - a1 * x2) / area;
    g.origin = a0 - g.dx * x0 - g.dy * y0;
    return g;
}

SpanFn pickSpan(const TriangleSetup& setup, const SpanContext& ctx, ColorMode color) {
    if (setup.path != SpanPath::Reference && !setup.bilinear && color != ColorMode::Gouraud) {
        const bool alongRow = !setup.texture || ctx.attr[kV].dx == 0.0f;
        if (SpanFn fn = pickVectorSpan(setup.texture != nullptr, alongRow, color, setup.blendKind, setup.path)) return fn;
    }
    return pickReferenceSpan(setup.texture != nullptr, setup.bilinear, color, setup.blendKind);
}

}  // namespace

PixelBox PixelBox::intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox pixelsAround(const Rect& world, const Mapping& m, int surfaceWidth, int surfaceHeight) {
    const float left = world.getMinX() * m.scaleX, right = world.getMaxX() * m.scaleX;
    const float top = (m.targetHeight - world.getMaxY()) * m.scaleY;
    const float bottom = (m.targetHeight - world.getMinY()) * m.scaleY;
    // NaN survives the clamp below, and its conversion to int is undefined: refuse it first.
    if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom)) return {};
    auto clampTo = [](float v, int hi) { return int(std::clamp(v, -1.0f, float(hi) + 1.0f)); };
    PixelBox box{clampTo(std::floor(std::min(left, right)) - 1, surfaceWidth),
                 clampTo(std::floor(std::min(top, bottom)) - 1, surfaceHeight),
                 clampTo(std::ceil(std::max(left, right)) + 1, surfaceWidth),
                 clampTo(std::ceil(std::max(top, bottom)) + 1, surfaceHeight)};
    return box.intersect({0, 0, surfaceWidth, surfaceHeight});
}

void rasterizeTriangle(const TriangleSetup& setup, const PixelBox& clip, const Vertex& va, const Vertex& vb,
                       const Vertex& vc, const RowCut* cut) {
    ScreenVertex v[3];
    if (!toScreen(va, setup.mapping, setup.texture, v[0]) || !toScreen(vb, setup.mapping, setup.texture, v[1]) ||
        !toScreen(vc, setup.mapping, setup.texture, v[2])) {
        return;
    }
    int64_t area2 = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
    if (area2 == 0) return;
    if (area2 < 0) std::swap(v[1], v[2]);  // mirrored sprites wind the other way; draw both

    // Pixel i is a candidate when its centre i * 256 + 128 lies within the vertices' extent.
    // The extent is cut to the surface, never to the clip box: spans start where they would
    // on the whole surface, so a clipped draw shades its pixels exactly as an unclipped one.
    const Image& surface = *setup.surface;
    auto firstPixel = [](int64_t lo) { return (lo - kHalfPixel + kSubpixel - 1) >> kSubpixelBits; };  // ceil
    auto lastPixel = [](int64_t hi) { return (hi - kHalfPixel) >> kSubpixelBits; };                    // floor
    const int64_t minX = std::max<int64_t>(0, firstPixel(std::min({v[0].x, v[1].x, v[2].x})));
    const int64_t maxX = std::min<int64_t>(surface.width - 1, lastPixel(std::max({v[0].x, v[1].x, v[2].x})));
    const int64_t minY = std::max<int64_t>(0, firstPixel(std::min({v[0].y, v[1].y, v[2].y})));
    const int64_t maxY = std::min<int64_t>(surface.height - 1, lastPixel(std::max({v[0].y, v[1].y, v[2].y})));
    if (minX > maxX || minY > maxY) return;
    if (maxX < clip.x0 || minX >= clip.x1 || maxY < clip.y0 || minY >= clip.y1) return;

    SpanContext ctx;
    ctx.texture = setup.texture;
    ctx.blend = setup.blend;
    for (int a = 0; a < kAttributeCount; ++a) ctx.attr[a] = makeGradient(v, a);
    ctx.flatColor = pack(va.color.r, va.color.g, va.color.b, va.color.a);
    const ColorMode color = !(va.color == vb.color && va.color == vc.color) ? ColorMode::Gouraud
                            : ctx.flatColor == 0xFFFFFFFFu                 ? ColorMode::White
                                                                           : ColorMode::Flat;
    const SpanFn span = pickSpan(setup, ctx, color);

    const int64_t startX = minX * kSubpixel + kHalfPixel, startY = minY * kSubpixel + kHalfPixel;
    Edge edges[3] = {makeEdge(v[0], v[1], startX, startY), makeEdge(v[1], v[2], startX, startY),
                     makeEdge(v[2], v[0], startX, startY)};
    const int64_t firstRow = std::max<int64_t>(minY, clip.y0), lastRow = std::min<int64_t>(maxY, clip.y1 - 1);
    for (Edge& e : edges) e.value += e.stepY * (firstRow - minY);
    uint8_t* pixels = setup.surface->pixels.data();
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        int64_t lo = 0, hi = maxX - minX;
        bool inside = clipSpanToEdge(edges[0], lo, hi) && clipSpanToEdge(edges[1], lo, hi) &&
                      clipSpanToEdge(edges[2], lo, hi);
        if (inside) {
            const int64_t from = std::max<int64_t>(minX + lo, clip.x0), to = std::min<int64_t>(minX + hi, clip.x1 - 1);
            if (from <= to) {
                uint8_t* row = pixels + size_t(y) * surface.width * 4;
                const int x0 = int(minX + lo);
                const float centreY = float(y) + 0.5f;
                // Spans step from x0 whatever part is drawn: the parts around a hidden run
                // come out as the whole span would.
                const PixelRun hidden = cut && y >= cut->firstRow && y - cut->firstRow < cut->rows
                                            ? cut->hidden[y - cut->firstRow]
                                            : PixelRun{};
                if (hidden.empty() || hidden.last < from || hidden.first > to) {
                    span(ctx, row, x0, int(from), int(to), centreY);
                } else {
                    if (from < hidden.first) span(ctx, row, x0, int(from), hidden.first - 1, centreY);
                    if (hidden.last < to) span(ctx, row, x0, hidden.last + 1, int(to), centreY);
                }
            }
        }
        for (Edge& e : edges) e.value += e.stepY;
    }
}

bool isKnownFactor(uint32_t f) {
    switch (f) {
        case kBlendZero: case kBlendOne:
        case kBlendSrcColor: case kBlendOneMinusSrcColor:
        case kBlendSrcAlpha: case kBlendOneMinusSrcAlpha:
        case kBlendDstAlpha: case kBlendOneMinusDstAlpha:
        case kBlendDstColor: case kBlendOneMinusDstColor:
            return true;
        default:
            return false;
    }
}

BlendKind classifyBlend(BlendFunc b) {
    if (b == BlendFunc::alpha()) return BlendKind::Alpha;
    if (b == BlendFunc::additive()) return BlendKind::Additive;
    if (b == BlendFunc{kBlendOne, kBlendZero}) return BlendKind::Copy;
    return BlendKind::Generic;
}

bool makeTextureView(const Texture2D* texture, TextureView& view) {
    if (!texture) return false;
    const Image& image = texture->getImage();
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return false;
    view.pixels = image.pixels.data();
    view.width = image.width;
    view.height = image.height;
    view.maxU = float(image.width) - 0.5f;
    view.maxV = float(image.height) - 0.5f;
    const auto& rows = texture->getRowAlpha();
    view.rows = rows.size() == size_t(image.height) ? rows.data() : nullptr;
    view.groups = view.rows ? texture->getTexelGroups() : TexelGroups{};
    return true;
}

}  // namespace eng::raster
