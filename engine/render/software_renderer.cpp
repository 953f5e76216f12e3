#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/media/texture.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kTag = "render";

// Vertices snap to 1/256 pixel; edge equations then run in exact 64-bit integers, so two
// triangles sharing an edge agree on every pixel centre.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = int64_t(1) << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixel / 2;
// Farther than this from the surface (in pixels) no scene goes; beyond it the fixed-point
// products could overflow, so such triangles are dropped.
constexpr float kMaxCoordinate = float(1 << 20);

/// round(a * b / 255) for bytes, exact.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(v + 0.5f), 0, 255));
}

// ---- Blending -------------------------------------------------------------------------------

enum class BlendKind { Alpha, Additive, Copy, Generic };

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

/// The GL factor for channel c (0..3) of straight source s over destination d, 0..255.
inline uint32_t factorValue(uint32_t factor, const uint8_t* s, const uint8_t* d, int c) {
    switch (factor) {
        case kBlendZero: return 0;
        case kBlendOne: return 255;
        case kBlendSrcColor: return s[c];
        case kBlendOneMinusSrcColor: return 255u - s[c];
        case kBlendSrcAlpha: return s[3];
        case kBlendOneMinusSrcAlpha: return 255u - s[3];
        case kBlendDstAlpha: return d[3];
        case kBlendOneMinusDstAlpha: return 255u - d[3];
        case kBlendDstColor: return d[c];
        case kBlendOneMinusDstColor: return 255u - d[c];
        default: return 0;
    }
}

// Pixels travel packed in a uint32_t as they lie in memory (R in the low byte, A in the high
// byte), so the common blends work on two channels per multiply.
constexpr uint32_t kLowLanes = 0x00FF00FFu;  // R and B, or G and A after a shift by 8
constexpr uint32_t kRounding = 0x00800080u;

inline uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline uint32_t channel(uint32_t pixel, int c) { return (pixel >> (8 * c)) & 0xFF; }
inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

/// Divides both 16-bit lanes by 255 (rounding already added), leaving bytes in the low halves.
inline uint32_t divideLanes(uint32_t lanes) { return ((lanes + ((lanes >> 8) & kLowLanes)) >> 8) & kLowLanes; }

/// (x * wx + y * wy) / 255 on all four channels, with wx + wy <= 255.
inline uint32_t mixPixels(uint32_t x, uint32_t wx, uint32_t y, uint32_t wy) {
    const uint32_t rb = (x & kLowLanes) * wx + (y & kLowLanes) * wy + kRounding;
    const uint32_t ga = ((x >> 8) & kLowLanes) * wx + ((y >> 8) & kLowLanes) * wy + kRounding;
    return divideLanes(rb) | divideLanes(ga) << 8;
}

/// Per-channel saturating add of two pixels.
inline uint32_t addSaturated(uint32_t x, uint32_t y) {
    auto lanes = [](uint32_t a, uint32_t b) {
        uint32_t sum = (a & kLowLanes) + (b & kLowLanes);
        uint32_t carry = sum & 0x01000100u;
        return (sum | (carry - (carry >> 8))) & kLowLanes;
    };
    return lanes(x, y) | lanes(x >> 8, y >> 8) << 8;
}

// Colour follows GL: s * srcFactor + d * dstFactor on straight values. Alpha follows GL too,
// except that a source weighted by its own alpha adds that alpha once (not squared), so the
// usual alpha blend leaves coverage sa + da * (1 - sa) and an opaque surface stays opaque.
// (With the source's alpha byte read as 255, alpha then takes the same formula as colour.)
template <BlendKind kBlend>
inline void blendPixel(uint8_t* dst, uint32_t s, BlendFunc func) {
    const uint32_t a = s >> 24;
    if constexpr (kBlend == BlendKind::Copy) {
        store(dst, s);
    } else if constexpr (kBlend == BlendKind::Alpha) {
        if (a == 0) return;
        if (a == 255) return store(dst, s);
        store(dst, mixPixels(s | 0xFF000000u, a, load(dst), 255 - a));
    } else if constexpr (kBlend == BlendKind::Additive) {
        if (a == 0) return;
        store(dst, addSaturated(load(dst), mixPixels(s | 0xFF000000u, a, 0, 0)));
    } else {
        uint8_t sb[4], d[4], out[4];
        store(sb, s);
        std::memcpy(d, dst, 4);
        for (int c = 0; c < 3; ++c) {
            uint32_t v = mul255(sb[c], factorValue(func.src, sb, d, c)) + mul255(d[c], factorValue(func.dst, sb, d, c));
            out[c] = uint8_t(std::min(255u, v));
        }
        uint32_t srcA = func.src == kBlendSrcAlpha ? a : mul255(a, factorValue(func.src, sb, d, 3));
        out[3] = uint8_t(std::min(255u, srcA + mul255(d[3], factorValue(func.dst, sb, d, 3))));
        std::memcpy(dst, out, 4);
    }
}

// ---- Sampling -------------------------------------------------------------------------------

struct TextureView {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    float maxU = 0, maxV = 0;  // largest coordinate (in texels) that still truncates inside
};

bool makeTextureView(const Texture2D* texture, TextureView& view) {
    if (!texture) return false;
    const Image& image = texture->getImage();
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return false;
    view.pixels = image.pixels.data();
    view.width = image.width;
    view.height = image.height;
    view.maxU = float(image.width) - 0.5f;
    view.maxV = float(image.height) - 0.5f;
    return true;
}

inline uint32_t texel(const TextureView& t, int x, int y) { return load(t.pixels + (size_t(y) * t.width + x) * 4); }

/// u, v are in texels (0..width, 0..height), row 0 at the top; outside, the border repeats.
inline uint32_t sampleNearest(const TextureView& t, float u, float v) {
    return texel(t, static_cast<int>(std::clamp(u, 0.0f, t.maxU)), static_cast<int>(std::clamp(v, 0.0f, t.maxV)));
}

/// x + (y - x) * w / 256 on all four channels, w in 0..256.
inline uint32_t lerpPixels(uint32_t x, uint32_t y, uint32_t w) {
    const uint32_t rb = ((x & kLowLanes) * (256 - w) + (y & kLowLanes) * w + kRounding) >> 8;
    const uint32_t ga = ((x >> 8) & kLowLanes) * (256 - w) + ((y >> 8) & kLowLanes) * w + kRounding;
    return (rb & kLowLanes) | (ga & ~kLowLanes);
}

inline uint32_t sampleBilinear(const TextureView& t, float u, float v) {
    // Shifted by one texel so that truncation is floor (and cheaper than std::floor).
    const float fx = std::clamp(u + 0.5f, 0.0f, float(t.width) + 1.0f);
    const float fy = std::clamp(v + 0.5f, 0.0f, float(t.height) + 1.0f);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const uint32_t wx = static_cast<uint32_t>((fx - float(ix)) * 256.0f);
    const uint32_t wy = static_cast<uint32_t>((fy - float(iy)) * 256.0f);
    int x0 = ix - 1, y0 = iy - 1;
    const int x1 = std::clamp(x0 + 1, 0, t.width - 1), y1 = std::clamp(y0 + 1, 0, t.height - 1);
    x0 = std::clamp(x0, 0, t.width - 1);
    y0 = std::clamp(y0, 0, t.height - 1);
    const uint32_t top = lerpPixels(texel(t, x0, y0), texel(t, x1, y0), wx);
    const uint32_t bottom = lerpPixels(texel(t, x0, y1), texel(t, x1, y1), wx);
    return lerpPixels(top, bottom, wy);
}

/// Texel times vertex colour, channel by channel.
inline uint32_t tint(uint32_t texel, uint32_t color) {
    return pack(mul255(channel(texel, 0), channel(color, 0)), mul255(channel(texel, 1), channel(color, 1)),
                mul255(channel(texel, 2), channel(color, 2)), mul255(channel(texel, 3), channel(color, 3)));
}

// ---- Spans ----------------------------------------------------------------------------------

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

using SpanFn = void (*)(const SpanContext&, uint8_t* row, int x0, int x1, float centreY);

/// Shades and blends pixels x0..x1 (inclusive) of one row.
template <bool kTextured, bool kBilinear, ColorMode kColor, BlendKind kBlend>
void fillSpan(const SpanContext& ctx, uint8_t* row, int x0, int x1, float centreY) {
    const float cx = float(x0) + 0.5f;
    const Gradient* g = ctx.attr;
    const float u0 = g[kU].at(cx, centreY), v0 = g[kV].at(cx, centreY);
    const float r0 = g[kR].at(cx, centreY), g0 = g[kG].at(cx, centreY);
    const float b0 = g[kB].at(cx, centreY), a0 = g[kA].at(cx, centreY);
    uint8_t* px = row + size_t(x0) * 4;
    for (int i = 0, n = x1 - x0; i <= n; ++i, px += 4) {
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

SpanFn pickSpan(bool textured, bool bilinear, ColorMode color, BlendKind kind) {
    if (!textured) {
        // Without a texture the flat colour is the source itself.
        return color == ColorMode::Gouraud ? pickBlend<false, false, ColorMode::Gouraud>(kind)
                                           : pickBlend<false, false, ColorMode::Flat>(kind);
    }
    return bilinear ? pickColor<true, true>(color, kind) : pickColor<true, false>(color, kind);
}

// ---- Triangle setup -------------------------------------------------------------------------

/// A vertex in surface pixels (y down), snapped to the subpixel grid, with its attributes.
struct ScreenVertex {
    int64_t x = 0, y = 0;  // fixed point
    float attr[kAttributeCount] = {};
};

/// How world points map onto surface pixels.
struct Mapping {
    float scaleX = 1, scaleY = 1, targetHeight = 0;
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

bool sameColor(const Vertex& a, const Vertex& b) { return a.color == b.color; }

struct DrawState {
    Image* surface = nullptr;
    Mapping mapping;
    const TextureView* texture = nullptr;
    BlendKind blendKind = BlendKind::Alpha;
    BlendFunc blend;
    bool bilinear = false;
};

void rasterizeTriangle(const DrawState& state, const Vertex& va, const Vertex& vb, const Vertex& vc) {
    ScreenVertex v[3];
    if (!toScreen(va, state.mapping, state.texture, v[0]) || !toScreen(vb, state.mapping, state.texture, v[1]) ||
        !toScreen(vc, state.mapping, state.texture, v[2])) {
        return;
    }
    int64_t area2 = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
    if (area2 == 0) return;
    if (area2 < 0) std::swap(v[1], v[2]);  // mirrored sprites wind the other way; draw both

    // Pixel i is a candidate when its centre i * 256 + 128 lies within the vertices' extent.
    const Image& surface = *state.surface;
    auto firstPixel = [](int64_t lo) { return (lo - kHalfPixel + kSubpixel - 1) >> kSubpixelBits; };  // ceil
    auto lastPixel = [](int64_t hi) { return (hi - kHalfPixel) >> kSubpixelBits; };                    // floor
    const int64_t minX = std::max<int64_t>(0, firstPixel(std::min({v[0].x, v[1].x, v[2].x})));
    const int64_t maxX = std::min<int64_t>(surface.width - 1, lastPixel(std::max({v[0].x, v[1].x, v[2].x})));
    const int64_t minY = std::max<int64_t>(0, firstPixel(std::min({v[0].y, v[1].y, v[2].y})));
    const int64_t maxY = std::min<int64_t>(surface.height - 1, lastPixel(std::max({v[0].y, v[1].y, v[2].y})));
    if (minX > maxX || minY > maxY) return;

    SpanContext ctx;
    ctx.texture = state.texture;
    ctx.blend = state.blend;
    for (int a = 0; a < kAttributeCount; ++a) ctx.attr[a] = makeGradient(v, a);
    ctx.flatColor = pack(va.color.r, va.color.g, va.color.b, va.color.a);
    const ColorMode color = !(sameColor(va, vb) && sameColor(va, vc)) ? ColorMode::Gouraud
                            : ctx.flatColor == 0xFFFFFFFFu           ? ColorMode::White
                                                                     : ColorMode::Flat;
    const SpanFn span = pickSpan(state.texture != nullptr, state.bilinear, color, state.blendKind);

    const int64_t startX = minX * kSubpixel + kHalfPixel, startY = minY * kSubpixel + kHalfPixel;
    Edge edges[3] = {makeEdge(v[0], v[1], startX, startY), makeEdge(v[1], v[2], startX, startY),
                     makeEdge(v[2], v[0], startX, startY)};
    uint8_t* pixels = state.surface->pixels.data();
    for (int64_t y = minY; y <= maxY; ++y) {
        int64_t lo = 0, hi = maxX - minX;
        bool inside = clipSpanToEdge(edges[0], lo, hi) && clipSpanToEdge(edges[1], lo, hi) &&
                      clipSpanToEdge(edges[2], lo, hi);
        if (inside) {
            uint8_t* row = pixels + size_t(y) * surface.width * 4;
            span(ctx, row, int(minX + lo), int(minX + hi), float(y) + 0.5f);
        }
        for (Edge& e : edges) e.value += e.stepY;
    }
}

}  // namespace

// ---- SoftwareRenderer -----------------------------------------------------------------------

SoftwareRenderer::SoftwareRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        ENG_LOG_ERROR(kTag, "software renderer size %dx%d is empty; give it a positive pixel size", width, height);
        return;
    }
    own_ = Image::blank(width, height);
}

SoftwareRenderer::SoftwareRenderer(Image* surface) { setTarget(surface); }

void SoftwareRenderer::setTarget(Image* surface) {
    target_ = surface ? surface : &own_;
    reportedBadSurface_ = false;
}

bool SoftwareRenderer::surfaceUsable() const {
    const Image& s = *target_;
    return s.width > 0 && s.height > 0 && s.pixels.size() == size_t(s.width) * s.height * 4;
}

void SoftwareRenderer::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    targetSize_ = targetSize;
    if (!surfaceUsable()) {
        if (!reportedBadSurface_) {
            ENG_LOG_ERROR(kTag, "software renderer target %dx%d holds %zu bytes, not width*height*4; nothing is drawn",
                          target_->width, target_->height, target_->pixels.size());
            reportedBadSurface_ = true;
        }
        return;
    }
    if (!clear) return;
    const uint8_t rgba[4] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
    uint8_t* p = target_->pixels.data();
    const size_t count = size_t(target_->width) * target_->height;
    for (size_t i = 0; i < count; ++i) std::memcpy(p + i * 4, rgba, 4);
}

void SoftwareRenderer::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    list_.record(root, targetSize, clearColor);
    list_.submit(*this);
}

void SoftwareRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                     const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    if (!vertices || !indices || !surfaceUsable()) return;

    DrawState state;
    state.surface = target_;
    const Size target = targetSize_.width > 0 && targetSize_.height > 0
                            ? targetSize_
                            : Size(float(target_->width), float(target_->height));
    state.mapping.scaleX = float(target_->width) / target.width;
    state.mapping.scaleY = float(target_->height) / target.height;
    state.mapping.targetHeight = target.height;

    TextureView view;
    if (texture && !makeTextureView(texture, view)) return;  // a texture with no picture shows nothing
    state.texture = texture ? &view : nullptr;
    state.bilinear = filter_ == SampleFilter::Bilinear;
    state.blend = blend;
    state.blendKind = classifyBlend(blend);
    if (state.blendKind == BlendKind::Generic && !(isKnownFactor(blend.src) && isKnownFactor(blend.dst))) {
        if (!reportedBadBlend_) {
            ENG_LOG_ERROR(kTag, "unknown blend factors (%u, %u); drawing with the alpha blend instead", blend.src,
                          blend.dst);
            reportedBadBlend_ = true;
        }
        state.blend = BlendFunc::alpha();
        state.blendKind = BlendKind::Alpha;
    }

    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            if (!reportedBadIndices_) {
                ENG_LOG_ERROR(kTag, "triangle index beyond the %zu vertices given; that triangle is skipped",
                              vertexCount);
                reportedBadIndices_ = true;
            }
            continue;
        }
        rasterizeTriangle(state, vertices[a], vertices[b], vertices[c]);
    }
}

}  // namespace eng
