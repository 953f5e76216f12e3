// Pixel arithmetic of the software rasteriser, one pixel at a time: exact byte products,
// the blends on straight alpha, nearest and bilinear sampling. The vector spans compute the
// same numbers several pixels at a time; these are the reference they must match.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/renderer.h"
#include "engine/media/texture.h"

namespace eng::raster {

/// round(a * b / 255) for bytes, exact.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(v + 0.5f), 0, 255)); }

enum class BlendKind { Alpha, Additive, Copy, Generic };

/// Whether the GL factor is one the rasteriser knows.
bool isKnownFactor(uint32_t f);
/// The specialised blend a factor pair amounts to (Generic for the rest).
BlendKind classifyBlend(BlendFunc b);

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

/// A texture as the rasteriser reads it.
struct TextureView {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    float maxU = 0, maxV = 0;            // largest coordinate (in texels) that still truncates inside
    const RowAlpha* rows = nullptr;      // one alpha summary per row
    TexelGroups groups;                  // with rows: which groups of eight texels are clear or opaque
};

/// The view of a texture with a whole picture; false when it has none.
bool makeTextureView(const Texture2D* texture, TextureView& view);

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

}  // namespace eng::raster
