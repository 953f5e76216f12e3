// Vector spans: eight pixels at a time for the cases that fill most of a frame (nearest
// sampling, an untinted or flat-tinted texel or a flat colour, the alpha, additive or copy
// blend). Spans along one texel row (sprites that are not rotated) read that row's alpha
// summary to skip clear stretches and copy opaque ones. The arithmetic is the reference's, lane by lane: the same float
// operations place the texels and the same exact byte products blend them, so every pixel
// matches. Written once with the compiler's vector types, the body builds for the baseline
// vector unit (SSE2 on x86, NEON on ARM) and again for AVX2, chosen at run time.
#include <algorithm>
#include <cstring>

#include "engine/render/rasterizer.h"

#pragma GCC diagnostic ignored "-Wpsabi"  // vector types stay inside this file's inlined helpers

#if (defined(__x86_64__) || defined(__i386__)) && !defined(__clang__)
// Declares the AVX2 builtins, so the lane tests of the AVX2 spans can use them (only code inlined
// into a function built for AVX2 ever calls them).
#pragma GCC push_options
#pragma GCC target("avx2")
#pragma GCC pop_options
#define TL_AVX2_TESTS 1
#endif

namespace eng::raster {
namespace {

constexpr int kLanes = 8;
using U32x8 = uint32_t __attribute__((vector_size(32)));
using I32x8 = int32_t __attribute__((vector_size(32)));
using F32x8 = float __attribute__((vector_size(32)));
using U8x32 = uint8_t __attribute__((vector_size(32)));
using U16x32 = uint16_t __attribute__((vector_size(64)));

#define TL_INLINE inline __attribute__((always_inline))

TL_INLINE U32x8 splat(uint32_t v) { return U32x8{} + v; }
TL_INLINE U16x32 widen(U32x8 p) { return __builtin_convertvector((U8x32)p, U16x32); }
TL_INLINE U32x8 narrow(U16x32 w) { return (U32x8)__builtin_convertvector(w, U8x32); }
/// (t + t / 256) / 256 per lane: t / 255 rounded, once 128 has been added.
TL_INLINE U16x32 divide255(U16x32 t) { return (t + (t >> 8)) >> 8; }
/// Each pixel's alpha in all four of its channel lanes.
TL_INLINE U16x32 alphaLanes(U32x8 p) {
    const U32x8 a = p >> 24;
    return widen(a | a << 8 | a << 16 | a << 24);
}
TL_INLINE bool allZero(I32x8 v) {
    uint64_t w[4];
    std::memcpy(w, &v, sizeof w);
    return (w[0] | w[1] | w[2] | w[3]) == 0;
}

/// Lane tests: through general registers on the baseline unit, with one vptest under AVX2.
template <bool kAvx2>
TL_INLINE bool allOpaque(U32x8 s) {
#if defined(TL_AVX2_TESTS)
    using I64x4 = long long __attribute__((vector_size(32)));
    if constexpr (kAvx2) return __builtin_ia32_ptestc256((I64x4)s, (I64x4)splat(0xFF000000u));
#endif
    return allZero((I32x8)((s >> 24) ^ 0xFFu));
}
template <bool kAvx2>
TL_INLINE bool allTransparent(U32x8 s) {
#if defined(TL_AVX2_TESTS)
    using I64x4 = long long __attribute__((vector_size(32)));
    if constexpr (kAvx2) return __builtin_ia32_ptestz256((I64x4)s, (I64x4)splat(0xFF000000u));
#endif
    return allZero((I32x8)(s >> 24));
}

/// Whether the texels of columns lo..hi of one row are all clear, or all opaque, by its group
/// bits (false when unsure).
struct GroupState {
    bool clear = false, opaque = false;
};
TL_INLINE GroupState groupState(const uint64_t* clear, const uint64_t* opaque, int lo, int hi) {
    const int g0 = lo >> 3, g1 = hi >> 3, w0 = g0 >> 6, w1 = g1 >> 6;
    const uint64_t from = ~uint64_t(0) << (g0 & 63), to = ~uint64_t(0) >> (63 - (g1 & 63));
    if (w0 == w1) {
        const uint64_t mask = from & to;
        return {(clear[w0] & mask) == mask, (opaque[w0] & mask) == mask};
    }
    if (w1 != w0 + 1) return {};
    return {(clear[w0] & from) == from && (clear[w1] & to) == to, (opaque[w0] & from) == from && (opaque[w1] & to) == to};
}

/// Texel times colour, channel by channel (mul255 in every lane).
TL_INLINE U32x8 tint(U32x8 texels, U16x32 color) { return narrow(divide255(widen(texels) * color + 128)); }

/// The blend of eight source pixels over eight destination pixels.
template <BlendKind kBlend>
TL_INLINE U32x8 blend(U32x8 s, U32x8 d) {
    if constexpr (kBlend == BlendKind::Copy) {
        return s;
    } else {
        const U16x32 a = alphaLanes(s);
        const U16x32 source = widen(s | 0xFF000000u);
        if constexpr (kBlend == BlendKind::Alpha) {
            return narrow(divide255(source * a + widen(d) * (255 - a) + 128));
        } else {
            const U16x32 sum = widen(d) + divide255(source * a + 128);
            return narrow(sum > 255 ? U16x32{} + 255 : sum);
        }
    }
}

/// Blends up to eight pixels at px (count of them) with the source.
template <BlendKind kBlend>
TL_INLINE void blendInto(uint8_t* __restrict px, U32x8 s, int count, bool sourceOpaque) {
    if (count == kLanes) {
        U32x8 d;
        if (kBlend == BlendKind::Copy || sourceOpaque) {
            std::memcpy(px, &s, sizeof s);
            return;
        }
        std::memcpy(&d, px, sizeof d);
        d = blend<kBlend>(s, d);
        std::memcpy(px, &d, sizeof d);
        return;
    }
    U32x8 d{};
    std::memcpy(&d, px, size_t(count) * 4);
    d = blend<kBlend>(s, d);
    std::memcpy(px, &d, size_t(count) * 4);
}

/// A flat colour over pixels from..to.
template <BlendKind kBlend>
TL_INLINE void flatSpan(uint32_t color, uint8_t* __restrict out, int n) {
    const uint32_t a = color >> 24;
    if (kBlend != BlendKind::Copy && a == 0) return;
    const bool opaque = kBlend == BlendKind::Copy || (kBlend == BlendKind::Alpha && a == 255);
    const U32x8 s = splat(color);
    for (int done = 0; done < n; done += kLanes)
        blendInto<kBlend>(out + size_t(done) * 4, s, std::min(kLanes, n - done), opaque);
}

/// The texels at eight offsets (in texels) from base. Every offset is clamped inside the
/// picture, lanes past the span's end included, so all eight loads are safe.
TL_INLINE U32x8 gather(const uint8_t* __restrict base, I32x8 at) {
    auto texel = [&](int k) {
        uint32_t v;
        std::memcpy(&v, base + size_t(at[k]) * 4, 4);
        return v;
    };
    // Built from scalars in registers: stores into a vector on the stack would stall its load.
    return U32x8{texel(0), texel(1), texel(2), texel(3), texel(4), texel(5), texel(6), texel(7)};
}

/// Eight texels at columns tx of one texel row, lo..hi their smallest and largest column. With
/// a permute unit (kPermute) any run whose texels lie within eight neighbours (every sprite
/// drawn at its size or larger) is one load and one permute; without, straight runs (1:1) and
/// doubled runs (drawn twice as large) are one load, the rest gathered.
template <bool kPermute>
TL_INLINE U32x8 rowTexels(const uint8_t* __restrict texRow, I32x8 tx, int lo, int hi, int count, int width) {
    U32x8 s;
    if constexpr (kPermute) {
        if (hi - lo < kLanes && lo + kLanes <= width) {
            std::memcpy(&s, texRow + size_t(lo) * 4, sizeof s);
            const U32x8 offset = (U32x8)(tx - lo);
#if defined(__clang__)  // clang has no variable-index shuffle builtin; the same lanes, one by one
            U32x8 picked;
            for (int i = 0; i < kLanes; ++i) picked[i] = s[offset[i] & 7];  // lanes past the span may point anywhere
            return picked;
#else
            return __builtin_shuffle(s, offset);
#endif
        }
    } else {
        const I32x8 iota = {0, 1, 2, 3, 4, 5, 6, 7};
        const I32x8 halves = {0, 0, 1, 1, 2, 2, 3, 3};
        if (count == kLanes && allZero(tx - (iota + tx[0]))) {
            std::memcpy(&s, texRow + size_t(tx[0]) * 4, sizeof s);
            return s;
        }
        if (allZero(tx - (halves + tx[0]))) {
            using U32x4 = uint32_t __attribute__((vector_size(16)));
            U32x4 four;
            std::memcpy(&four, texRow + size_t(tx[0]) * 4, sizeof four);  // tx[0] + 3 = tx[7]: inside
            return __builtin_shufflevector(four, four, 0, 0, 1, 1, 2, 2, 3, 3);
        }
    }
    return gather(texRow, tx);
}

/// The lane's coordinate, placed as the reference places it: clamp(start + i * step).
TL_INLINE I32x8 texelIndex(F32x8 start, F32x8 step, F32x8 fi, F32x8 max) {
    F32x8 c = start + fi * step;
    c = c < 0.0f ? F32x8{} : c;
    c = max < c ? max : c;
    return __builtin_convertvector(c, I32x8);
}

/// What one span along a texel row knows of that row before it reads a texel.
struct RowKnowledge {
    RowAlpha alpha;                  // its visible ends, and whether all of it is opaque
    const uint64_t* clear = nullptr;  // its texel group bits (null: none kept)
    const uint64_t* opaque = nullptr;
};

template <bool kTextured, bool kTint, bool kAlongRow, BlendKind kBlend, bool kPermute>
TL_INLINE void spanBody(const SpanContext& ctx, uint8_t* row, int x0, int from, int to, float centreY) {
    uint8_t* __restrict out = row + size_t(from) * 4;
    const int n = to - from + 1;
    if constexpr (!kTextured) {
        flatSpan<kBlend>(ctx.flatColor, out, n);
    } else {
        const TextureView& t = *ctx.texture;
        const float cx = float(x0) + 0.5f;
        const float u0 = ctx.attr[kU].at(cx, centreY), v0 = ctx.attr[kV].at(cx, centreY);
        constexpr bool kSkipsClear = kBlend != BlendKind::Copy;  // a clear texel changes nothing
        // Along a row of the texture (v fixed) one texel row serves the span, and its alpha
        // summary and group bits tell which parts can be skipped or copied unread.
        const uint8_t* __restrict texRow = t.pixels;
        RowKnowledge known;
        known.alpha.first = 0;  // without a summary every column may show
        known.alpha.last = t.width - 1;
        if constexpr (kAlongRow) {
            const int ty = static_cast<int>(std::clamp(v0 + 0.0f, 0.0f, t.maxV));
            texRow = t.pixels + size_t(ty) * size_t(t.width) * 4;
            if (t.rows) {
                known.alpha = t.rows[ty];
                if (t.groups.words > 0) {
                    known.clear = t.groups.clear + size_t(ty) * size_t(t.groups.words);
                    known.opaque = t.groups.opaque + size_t(ty) * size_t(t.groups.words);
                }
            }
            if (kSkipsClear && known.alpha.first > known.alpha.last) return;
        }
        // A tint keeps an opaque texel opaque only with a colour of full alpha.
        const bool keepsOpaque = !kTint || (ctx.flatColor >> 24) == 255;
        const bool rowOpaque = known.alpha.opaque && keepsOpaque;
        U16x32 color{};
        if constexpr (kTint) color = widen(splat(ctx.flatColor));

        const I32x8 iota = {0, 1, 2, 3, 4, 5, 6, 7};
        const F32x8 uStart = F32x8{} + u0, uStep = F32x8{} + ctx.attr[kU].dx, uMax = F32x8{} + t.maxU;
        const F32x8 vStart = F32x8{} + v0, vStep = F32x8{} + ctx.attr[kV].dx, vMax = F32x8{} + t.maxV;
        const int first = from - x0;
        // One block of up to eight pixels; called with count = 8 for all but the last, so its
        // lane picks are constants.
        auto block = [&](int done, int count) __attribute__((always_inline)) {
            const F32x8 fi = __builtin_convertvector(iota + (first + done), F32x8);
            const I32x8 tx = texelIndex(uStart, uStep, fi, uMax);
            U32x8 s;
            bool opaque = false;
            if constexpr (kAlongRow) {
                const int lo = std::min(tx[0], tx[count - 1]), hi = std::max(tx[0], tx[count - 1]);
                if (kSkipsClear && (hi < known.alpha.first || lo > known.alpha.last)) return;  // the clear ends
                if (known.clear && !rowOpaque) {
                    const GroupState g = groupState(known.clear, known.opaque, lo, hi);
                    if (kSkipsClear && g.clear) return;
                    opaque = g.opaque && keepsOpaque;
                }
                opaque = opaque || rowOpaque;
                s = rowTexels<kPermute>(texRow, tx, lo, hi, count, t.width);
            } else {
                s = gather(t.pixels, texelIndex(vStart, vStep, fi, vMax) * t.width + tx);
            }
            if constexpr (kTint) s = tint(s, color);
            if (!opaque) {
                if (kSkipsClear && allTransparent<kPermute>(s)) return;
                opaque = kBlend == BlendKind::Alpha && allOpaque<kPermute>(s);
            }
            blendInto<kBlend>(out + size_t(done) * 4, s, count, kBlend == BlendKind::Alpha && opaque);
        };
        int done = 0;
        for (; done + kLanes <= n; done += kLanes) block(done, kLanes);
        if (done < n) block(done, n - done);
    }
}

template <bool kTextured, bool kTint, bool kAlongRow, BlendKind kBlend>
void baselineSpan(const SpanContext& ctx, uint8_t* row, int x0, int from, int to, float centreY) {
    spanBody<kTextured, kTint, kAlongRow, kBlend, false>(ctx, row, x0, from, to, centreY);
}

#if defined(__x86_64__) || defined(__i386__)
template <bool kTextured, bool kTint, bool kAlongRow, BlendKind kBlend>
__attribute__((target("avx2"))) void avx2Span(const SpanContext& ctx, uint8_t* row, int x0, int from, int to,
                                              float centreY) {
    spanBody<kTextured, kTint, kAlongRow, kBlend, true>(ctx, row, x0, from, to, centreY);
}

bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

template <bool kTextured, bool kTint, bool kAlongRow, BlendKind kBlend>
SpanFn pickIsa(SpanPath path) {
#if defined(__x86_64__) || defined(__i386__)
    if (path == SpanPath::Best && hasAvx2()) return &avx2Span<kTextured, kTint, kAlongRow, kBlend>;
#endif
    return &baselineSpan<kTextured, kTint, kAlongRow, kBlend>;
}

template <bool kTextured, bool kTint, bool kAlongRow>
SpanFn pickBlend(BlendKind blend, SpanPath path) {
    switch (blend) {
        case BlendKind::Alpha: return pickIsa<kTextured, kTint, kAlongRow, BlendKind::Alpha>(path);
        case BlendKind::Additive: return pickIsa<kTextured, kTint, kAlongRow, BlendKind::Additive>(path);
        case BlendKind::Copy: return pickIsa<kTextured, kTint, kAlongRow, BlendKind::Copy>(path);
        case BlendKind::Generic: break;
    }
    return nullptr;
}

template <bool kTextured, bool kTint>
SpanFn pickDirection(bool alongRow, BlendKind blend, SpanPath path) {
    return alongRow ? pickBlend<kTextured, kTint, true>(blend, path) : pickBlend<kTextured, kTint, false>(blend, path);
}

}  // namespace

SpanFn pickVectorSpan(bool textured, bool alongRow, ColorMode color, BlendKind blend, SpanPath path) {
    if (path == SpanPath::Reference || color == ColorMode::Gouraud) return nullptr;
    if (!textured) return pickBlend<false, false, true>(blend, path);
    return color == ColorMode::White ? pickDirection<true, false>(alongRow, blend, path)
                                     : pickDirection<true, true>(alongRow, blend, path);
}

}  // namespace eng::raster
