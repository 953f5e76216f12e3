/*
 * Repaints a straight stroke of canvas from target, blended by clear() or copied outright by
 * copy(). The constructor turns the radius into a table of row half-widths, and both strokes read
 * it for the circle around the end point. One byte offset serves both images, so they must have
 * equal dimensions. Nothing is clipped: rows fy - radius to fy + radius must lie within sprite
 * rows 1 to height.
 */
#include "bench/tight_paint.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench {
namespace {

#pragma GCC diagnostic push
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"  // GCC 12's conversion intrinsics
#endif

// The attribute is set per function, so a caller of clear() has to ask tightHasAvx512() first;
// copy() uses neither of the functions marked with it.
#define TIGHT_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

// Eight lanes of c := trunc(0.6 c + 0.4 t) in double precision, bytes widened to 64-bit lanes
// (the fastest of the conversions tried on this processor): eight bytes in and out.
TIGHT_AVX512 inline __m128i clearEight(__m128i c8, __m128i t8) {
    const __m512d c = _mm512_cvtepi64_pd(_mm512_cvtepu8_epi64(c8));
    const __m512d t = _mm512_cvtepi64_pd(_mm512_cvtepu8_epi64(t8));
    // The weights add up to 1, so a lane stays within 0..255 and keeping its low byte loses
    // nothing: c = 201 and t = 100 give 120.6 + 40 = 160.6, stored as 160.
    return _mm512_cvtepi64_epi8(_mm512_cvttpd_epi64(_mm512_add_pd(_mm512_mul_pd(_mm512_set1_pd(0.6), c),
                                                                  _mm512_mul_pd(_mm512_set1_pd(0.4), t))));
}

// The rule over a span of whole pixels: eight bytes a step, then the odd pixel.
TIGHT_AVX512 void clearPixels(uint8_t* c, const uint8_t* t, int pixels) {
    const size_t n = size_t(pixels) * 4;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i r = clearEight(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + i)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + i)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(c + i), r);
    }
    // Nine pixels are 36 bytes: four steps take 32 and this branch the last 4, leaving the pixel
    // after the span untouched.
    if (i < n) {
        int32_t cw, tw;
        std::memcpy(&cw, c + i, 4);
        std::memcpy(&tw, t + i, 4);
        const int32_t r = _mm_cvtsi128_si32(clearEight(_mm_cvtsi32_si128(cw), _mm_cvtsi32_si128(tw)));
        std::memcpy(c + i, &r, 4);
    }
}

#pragma GCC diagnostic pop

/// Byte offset of sprite-space pixel (x, y): sprite row y is picture row height - y.
size_t offsetOf(const eng::Image& image, int x, int y) { return 4 * (size_t(x) + size_t(image.width) * size_t(image.height - y)); }

/// Picture-space box of sprite-space columns x0 .. x1 and rows y0 .. y1.
eng::PixelRect boxOf(const eng::Image& image, int x0, int x1, int y0, int y1) {
    return {x0, image.height - y1, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TightStrokes::TightStrokes(int radius) : radius_(radius) {
    for (int dy = -(radius - 1); dy <= radius - 1; ++dy) {
        // The largest h with h * h + dy * dy < radius * radius; the integer loops correct any
        // rounding of the root. Radius 5 gives 2, 3, 4, 4, 4, 4, 4, 3, 2.
        int h = int(std::sqrt(double(radius * radius - dy * dy - 1)));
        while (h * h > radius * radius - dy * dy - 1) --h;
        while ((h + 1) * (h + 1) <= radius * radius - dy * dy - 1) ++h;
        halfWidths_.push_back(h);
    }
}

eng::PixelRect TightStrokes::clear(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const {
    const int fx = int(from.x), fy = int(from.y), tx = int(to.x), ty = int(to.y);
    for (int k = 0; k < int(halfWidths_.size()); ++k) {
        const int y = ty - (radius_ - 1) + k, h = halfWidths_[size_t(k)];
        const size_t o = offsetOf(canvas, tx - h, y);
        clearPixels(canvas.pixels.data() + o, target.pixels.data() + o, 2 * h + 1);
    }
    // These are 2 * radius + 1 rows, one beyond the circle at each end. Pixels inside both shapes
    // are blended twice, once per pass.
    for (int y = fy - radius_; y <= fy + radius_; ++y) {
        const size_t o = offsetOf(canvas, fx, y);
        clearPixels(canvas.pixels.data() + o, target.pixels.data() + o, tx - fx + 1);
    }
    const int widest = halfWidths_[size_t(radius_ - 1)];
    return boxOf(canvas, std::min(fx, tx - widest), tx + widest, fy - radius_, fy + radius_);
}

eng::PixelRect TightStrokes::copy(eng::Vec2 from, eng::Vec2 to, eng::Image& canvas, const eng::Image& target) const {
    const int fx = int(from.x), fy = int(from.y), tx = int(to.x), ty = int(to.y);
    int left = fx - 5, right = tx + 5;
    for (int y = fy - radius_; y <= fy + radius_; ++y) {
        int x0 = fx - 5, x1 = tx + 5;
        // With to.y == from.y, k is -1 on the first row and one past the table on the last, so
        // those rows hold strips only. Elsewhere both spans contain column tx, so their union is
        // one unbroken run.
        if (const int k = y - ty + radius_ - 1; k >= 0 && k < int(halfWidths_.size())) {
            x0 = std::min(x0, tx - halfWidths_[size_t(k)]);
            x1 = std::max(x1, tx + halfWidths_[size_t(k)]);
        }
        const size_t o = offsetOf(canvas, x0, y);
        std::memcpy(canvas.pixels.data() + o, target.pixels.data() + o, size_t(x1 - x0 + 1) * 4);
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    return boxOf(canvas, left, right, fy - radius_, fy + radius_);
}

bool tightHasAvx512() {
    static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
    return yes;
}

}  // namespace bench
