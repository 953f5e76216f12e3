// The tight reference loops: each triangle's rows found from its edges in floats, texel
// coordinates as planes, every pixel sampled (nearest, clamped to the picture) and blended
// with the exact byte products of the alpha blend. An unrotated sprite reads one texel row
// per pixel row, and one drawn at its own size loads its texels straight; nothing else is
// special: no alpha summaries, no skipped or copied runs, no occlusion. What a plain vector
// blitter spends on the same sprites.
#include "bench/tight_frame.h"

#include <immintrin.h>

#pragma GCC diagnostic ignored "-Wpsabi"  // AVX vectors pass only between this file's AVX2 functions

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/media/texture.h"

namespace bench {
namespace {

/// One triangle ready to draw: texel coordinates as planes over pixel centres, the rows it
/// covers and its vertices in pixels.
struct Triangle {
    // Vertices in surface pixels, with y growing downwards.
    float x[3], y[3];
    // The texel column at the point (x, y) is u0 + x * dudx + y * dudy, and the texel row follows
    // from v0, dvdx and dvdy in the same way.
    float u0, dudx, dudy, v0, dvdx, dvdy;
    // Both ends are included and already cut to the surface.
    int firstRow, lastRow;
};

/// The texture and colour a record draws with.
struct Source {
    // Borrowed from the texture's image, which has to stay alive and unchanged while the record is
    // drawn.
    const uint32_t* texels = nullptr;  // null: the colour alone
    int width = 0, height = 0;
    // Upper clamps for texel coordinates, half a texel short of the size, so that truncating them
    // gives the last column or row.
    float maxU = 0, maxV = 0;
    // Bytes r, g, b, a. All ones leaves texels as they are, so the tint step is left out.
    uint32_t color = 0xFFFFFFFFu;
};

// Turns three vertices into pixel positions, texel planes and a row range. False means there is
// nothing to draw, and t may then be only partly filled.
bool setUp(const eng::Vertex* const v[3], float scaleX, float scaleY, float targetHeight, const Source& src,
           int surfaceHeight, Triangle& t) {
    float u[3], w[3];
    for (int k = 0; k < 3; ++k) {
        t.x[k] = v[k]->position.x * scaleX;
        // World y points up and surface rows run down, so y is turned over before it is scaled.
        t.y[k] = (targetHeight - v[k]->position.y) * scaleY;
        u[k] = v[k]->uv.x * float(src.width);
        w[k] = v[k]->uv.y * float(src.height);
    }
    const float x1 = t.x[1] - t.x[0], y1 = t.y[1] - t.y[0], x2 = t.x[2] - t.x[0], y2 = t.y[2] - t.y[0];
    // Twice the triangle's signed area. The planes divide by it, which cancels the sign, so both
    // winding orders draw alike.
    const float area = x1 * y2 - x2 * y1;
    // A triangle collapsed to a line would divide by zero below, and infinite or NaN corners could
    // not be turned into row numbers.
    if (area == 0 || !std::isfinite(area)) return false;
    // Solves for the plane that passes through the values at the three corners. For corners (0,
    // 0), (10, 0), (0, 10) with values 0, 20, 0 the area is 100, dx = 20 * 10 / 100 = 2, dy = 0
    // and the origin is 0.
    auto plane = [&](const float* a, float& origin, float& dx, float& dy) {
        const float a1 = a[1] - a[0], a2 = a[2] - a[0];
        dx = (a1 * y2 - a2 * y1) / area;
        dy = (a2 * x1 - a1 * x2) / area;
        origin = a[0] - dx * t.x[0] - dy * t.y[0];
    };
    plane(u, t.u0, t.dudx, t.dudy);
    plane(w, t.v0, t.dvdx, t.dvdy);
    const float top = std::min({t.y[0], t.y[1], t.y[2]}), bottom = std::max({t.y[0], t.y[1], t.y[2]});
    // A row counts when its centre lies in [top, bottom). With top 2.5 and bottom 4.5 the rows are
    // 2 and 3: centre 2.5 is in and centre 4.5 is out, so a triangle starting at 4.5 takes row 4
    // without drawing it twice.
    t.firstRow = std::max(0, int(std::ceil(top - 0.5f)));
    t.lastRow = std::min(surfaceHeight - 1, int(std::ceil(bottom - 0.5f)) - 1);
    return t.firstRow <= t.lastRow;
}

/// Pixels [first, last] of the row whose centres lie inside the triangle (first > last: none).
void rowExtent(const Triangle& t, float centreY, int width, int& first, int& last) {
    // Starting values that any crossing replaces. The rows setUp picks have centres between the
    // top and bottom corner, so two edges are crossed on each of them.
    float lo = 1e30f, hi = -1e30f;
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        const float ya = t.y[k], yb = t.y[j];
        // Each edge includes its upper end and leaves out its lower one, so a corner exactly on
        // the centre line is not miscounted. A level edge fails both tests, which keeps yb - ya
        // from being zero in the division.
        if ((ya <= centreY && centreY < yb) || (yb <= centreY && centreY < ya)) {
            const float x = t.x[k] + (centreY - ya) * (t.x[j] - t.x[k]) / (yb - ya);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    // The same half-open rule as for rows: a centre on the left edge is in, one on the right edge
    // is out. With lo = 3.2 and hi = 7.5 the pixels are 3 to 6. Two triangles of a quad thus split
    // their common edge instead of blending it twice.
    first = std::max(0, int(std::ceil(lo - 0.5f)));
    last = std::min(width - 1, int(std::ceil(hi - 0.5f)) - 1);
}

// Divides by 255 with shifts alone, rounding to nearest once the caller has added 128. For 38300
// the input is 38428: adding 38428 >> 8 = 150 gives 38578, and >> 8 gives 150. The largest input,
// 255 * 255 + 128 = 65153, still fits an unsigned 16-bit lane after the addition.
__attribute__((target("avx2"))) inline __m256i div255Avx2(__m256i t) {
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

/// (s * a + d * (255 - a) + 128) / 255 on 16-bit channels, a taken from each pixel's alpha lane.
__attribute__((target("avx2"))) inline __m256i mixAvx2(__m256i sw, __m256i aw, __m256i dw) {
    // Alpha is the fourth channel of a pixel, so selector 3 in all places (0xFF) spreads it over
    // that pixel's four lanes.
    aw = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(aw, 0xFF), 0xFF);
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
    // The two weights add up to 255, so the sum stays at or below 65025 plus the 128 and the low
    // halves of the products lose nothing.
    return div255Avx2(_mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(sw, aw), _mm256_mullo_epi16(dw, _mm256_sub_epi16(full, aw))), half));
}

// Source over destination for eight pixels, with straight alpha: the colour channels are
// multiplied by the source's alpha here, not beforehand.
__attribute__((target("avx2"))) inline __m256i blendAvx2(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    // The alpha channel is blended as if the source were 255 there, giving a + d * (255 - a) /
    // 255, while the weight still comes from the untouched s. Alpha 128 over an empty pixel thus
    // stays 128 instead of becoming 128 * 128 / 255 = 64.
    const __m256i so = _mm256_or_si256(s, _mm256_set1_epi32(int(0xFF000000u)));
    // Unpacking and packing both work within 128-bit halves, so the pixels come back in their
    // original order.
    const __m256i lo = mixAvx2(_mm256_unpacklo_epi8(so, zero), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = mixAvx2(_mm256_unpackhi_epi8(so, zero), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_packus_epi16(lo, hi);
}

// Multiplies all four channels by the colour, alpha included, so a half transparent colour fades
// the sprite. Channel 200 with colour 128 gives 100. color16 holds the colour widened to 16 bits
// for each pixel.
__attribute__((target("avx2"))) inline __m256i tintAvx2(__m256i s, __m256i color16) {
    const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(128);
    const __m256i lo = div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), color16), half));
    const __m256i hi = div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), color16), half));
    return _mm256_packus_epi16(lo, hi);
}

/// Eight texels of one texture row at columns `at` (scalar loads: this is faster than the
/// gather instruction on the processors measured).
__attribute__((target("avx2"))) inline __m256i fetchAvx2(const uint32_t* texels, __m256i at) {
    // The aligned store needs the 32-byte alignment. All eight indices are then read unchecked,
    // even when fewer pixels are drawn, so the caller must have clamped them.
    alignas(32) int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), at);
    return _mm256_setr_epi32(int(texels[i[0]]), int(texels[i[1]]), int(texels[i[2]]), int(texels[i[3]]),
                             int(texels[i[4]]), int(texels[i[5]]), int(texels[i[6]]), int(texels[i[7]]));
}

// Blends pixels first to last, both included, of one row. The caller keeps them within the surface
// and makes sure the processor has AVX2.
__attribute__((target("avx2"))) void rowAvx2(const Triangle& t, const Source& src, uint32_t* row, int first, int last,
                                             float centreY) {
    // Offsets from the group's first pixel to the centres of its eight pixels, since the planes
    // are evaluated at centres.
    const __m256 iota = _mm256_setr_ps(0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f);
    const __m256 dudx = _mm256_set1_ps(t.dudx), dvdx = _mm256_set1_ps(t.dvdx);
    // The row's share of the planes, worked out once; along the row only the x terms change.
    const float uAtRow = t.u0 + t.dudy * centreY, vAtRow = t.v0 + t.dvdy * centreY;
    const __m256 uRow = _mm256_set1_ps(uAtRow), vRow = _mm256_set1_ps(vAtRow);
    const __m256 maxU = _mm256_set1_ps(src.maxU), maxV = _mm256_set1_ps(src.maxV), zero = _mm256_setzero_ps();
    const __m256i width = _mm256_set1_epi32(src.width);
    const bool tinted = src.color != 0xFFFFFFFFu;
    const __m256i color16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(src.color)), _mm256_setzero_si256());
    // Without a texture every pixel gets this colour, and no tint follows because the colour is
    // already in it.
    const __m256i flat = _mm256_set1_epi32(int(src.color));
    // An unrotated sprite reads one texel row; drawn at its own size, eight texels at once.
    const bool alongRow = t.dvdx == 0, straight = alongRow && t.dudx == 1.0f && src.width >= 8;
    const uint32_t* texRow = src.texels;
    // Here v does not change along the row, so the texel row is picked once and later indices are
    // plain columns. Otherwise texRow stays at the picture's start and the indices have to include
    // the row.
    if (src.texels && alongRow)
        texRow += size_t(std::clamp(vAtRow, 0.0f, src.maxV)) * size_t(src.width);
    for (int x = first; x <= last; x += 8) {
        // The last group may be short: pixels 3 to 12 make one group of 8 and one of 2.
        const int count = std::min(8, last - x + 1);
        __m256i s = flat;
        if (src.texels) {
            const __m256 fx = _mm256_add_ps(_mm256_set1_ps(float(x)), iota);
            if (straight) {
                const int at = std::clamp(int(uAtRow + float(x) + 0.5f), 0, src.width - 8);
                s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texRow + at));
            } else {
                // Clamped before truncation so each index lies in the picture: at width 64, u =
                // -0.3 reads column 0 and u = 70 is held at 63.5 and reads column 63.
                const __m256 u = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(uRow, _mm256_mul_ps(fx, dudx)), zero), maxU);
                __m256i at = _mm256_cvttps_epi32(u);
                if (!alongRow) {
                    const __m256 v = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(vRow, _mm256_mul_ps(fx, dvdx)), zero), maxV);
                    // Row times width plus column, counted from the first texel of the picture.
                    at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(v), width), at);
                }
                s = fetchAvx2(texRow, at);
            }
            // Has to come before the blend, which takes its weight from the tinted alpha.
            if (tinted) s = tintAvx2(s, color16);
        }
        uint32_t* px = row + x;
        if (count == 8) {
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), blendAvx2(s, d));
        } else {
            // Lanes below count are set: a count of 3 selects lanes 0, 1 and 2. The masked load
            // and store leave the other lanes' memory alone, so pixels after last keep their
            // values and nothing beyond the buffer is touched.
            const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(px), mask);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(px), mask, blendAvx2(s, d));
        }
    }
}

// The same rounding division as div255Avx2, under the same condition that 128 has been added.
inline __m128i div255Sse2(__m128i t) { return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8); }

// Four-pixel counterpart of blendAvx2 with the same arithmetic; a change to one belongs in the
// other too, or the two instruction sets would blend differently.
inline __m128i blendSse2(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i so = _mm_or_si128(s, _mm_set1_epi32(int(0xFF000000u)));
    auto mix = [&](__m128i sw, __m128i aw, __m128i dw) {
        aw = _mm_shufflehi_epi16(_mm_shufflelo_epi16(aw, 0xFF), 0xFF);
        const __m128i t =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sw, aw), _mm_mullo_epi16(dw, _mm_sub_epi16(full, aw))), half);
        return div255Sse2(t);
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(so, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(so, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}

inline __m128i tintSse2(__m128i s, __m128i color16) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i lo = div255Sse2(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), color16), half));
    const __m128i hi = div255Sse2(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), color16), half));
    return _mm_packus_epi16(lo, hi);
}

// Follows rowAvx2 in groups of four, for processors without AVX2. Indices and short groups are
// handled in scalar code, as SSE2 offers neither a 32-bit low multiply nor the masked 32-bit loads
// and stores used there.
void rowSse2(const Triangle& t, const Source& src, uint32_t* row, int first, int last, float centreY) {
    const __m128 iota = _mm_setr_ps(0.5f, 1.5f, 2.5f, 3.5f);
    const __m128 dudx = _mm_set1_ps(t.dudx), dvdx = _mm_set1_ps(t.dvdx);
    const float uAtRow = t.u0 + t.dudy * centreY, vAtRow = t.v0 + t.dvdy * centreY;
    const __m128 uRow = _mm_set1_ps(uAtRow), vRow = _mm_set1_ps(vAtRow);
    const __m128 maxU = _mm_set1_ps(src.maxU), maxV = _mm_set1_ps(src.maxV), zero = _mm_setzero_ps();
    const bool tinted = src.color != 0xFFFFFFFFu;
    const __m128i color16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(src.color)), _mm_setzero_si128());
    const __m128i flat = _mm_set1_epi32(int(src.color));
    const bool alongRow = t.dvdx == 0, straight = alongRow && t.dudx == 1.0f && src.width >= 4;
    const uint32_t* texRow = src.texels;
    if (src.texels && alongRow)
        texRow += size_t(std::clamp(vAtRow, 0.0f, src.maxV)) * size_t(src.width);
    for (int x = first; x <= last; x += 4) {
        const int count = std::min(4, last - x + 1);
        __m128i s = flat;
        if (src.texels) {
            if (straight) {
                const int at = std::clamp(int(uAtRow + float(x) + 0.5f), 0, src.width - 4);
                s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texRow + at));
            } else {
                const __m128 fx = _mm_add_ps(_mm_set1_ps(float(x)), iota);
                const __m128i u = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_add_ps(uRow, _mm_mul_ps(fx, dudx)), zero), maxU));
                // vs stays zero when the texel row is already chosen, so the index in texel comes
                // down to the column.
                alignas(16) int32_t us[4], vs[4] = {};
                _mm_store_si128(reinterpret_cast<__m128i*>(us), u);
                if (!alongRow) {
                    const __m128 v = _mm_min_ps(_mm_max_ps(_mm_add_ps(vRow, _mm_mul_ps(fx, dvdx)), zero), maxV);
                    _mm_store_si128(reinterpret_cast<__m128i*>(vs), _mm_cvttps_epi32(v));
                }
                auto texel = [&](int k) { return int(texRow[size_t(vs[k]) * size_t(src.width) + size_t(us[k])]); };
                s = _mm_setr_epi32(texel(0), texel(1), texel(2), texel(3));
            }
            if (tinted) s = tintSse2(s, color16);
        }
        uint32_t* px = row + x;
        if (count == 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px), blendSse2(s, d));
        } else {
            // A short group goes through a four-pixel buffer: only count pixels are copied in and
            // back out, so the row's memory after last is neither read nor written.
            alignas(16) uint32_t d[4] = {};
            std::memcpy(d, px, size_t(count) * 4);
            _mm_store_si128(reinterpret_cast<__m128i*>(d), blendSse2(s, _mm_load_si128(reinterpret_cast<const __m128i*>(d))));
            std::memcpy(px, d, size_t(count) * 4);
        }
    }
}

// Collects what the row loops need from a record. The colour of its first vertex serves for the
// whole record, and false tells the caller to skip a record whose picture is empty.
bool sourceOf(const eng::DrawRecord& r, const eng::Vertex* v, Source& src) {
    src.color = 0;
    std::memcpy(&src.color, &v[0].color, 4);  // Color4B is r, g, b, a as pixels lie in memory
    if (!r.texture) return true;
    const eng::Image& image = r.texture->getImage();
    if (image.empty()) return false;
    src.texels = reinterpret_cast<const uint32_t*>(image.pixels.data());
    src.width = image.width;
    src.height = image.height;
    // For a width of 64 this is 63.5, which truncates to column 63, the last one.
    src.maxU = float(image.width) - 0.5f;
    src.maxV = float(image.height) - 0.5f;
    return true;
}

}  // namespace

// The processor is asked once and the answer kept for later calls.
bool tightHasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// Draws the records in list order, each over what is already there. The caller picks isa, and Avx2
// is only valid where tightHasAvx2() is true, since it is not checked here.
void drawTight(const eng::DrawList& list, TightSurface& surface, TightIsa isa) {
    const eng::Color4B c = list.clearColor();
    uint32_t clear = 0;
    std::memcpy(&clear, &c, 4);
    // A list that does not clear is drawn over the pixels the surface already holds.
    if (list.clears()) std::fill(surface.pixels.begin(), surface.pixels.end(), clear);
    const eng::Size target = list.targetSize();
    const float scaleX = float(surface.width) / target.width, scaleY = float(surface.height) / target.height;
    const eng::Vertex* vertices = list.vertices().data();
    const uint16_t* indices = list.indices().data();
    for (const eng::DrawRecord& r : list.records()) {
        // Indices count from the record's baseVertex, while its colour is read at firstVertex.
        const eng::Vertex* base = vertices + r.baseVertex;
        Source src;
        // The count is tested first because sourceOf reads the first vertex.
        if (r.vertexCount == 0 || !sourceOf(r, vertices + r.firstVertex, src)) continue;
        // Three indices make a triangle, and one or two left over at the end are ignored: 7
        // indices draw two triangles.
        for (uint32_t i = r.firstIndex; i + 3 <= r.firstIndex + r.indexCount; i += 3) {
            const eng::Vertex* v[3] = {base + indices[i], base + indices[i + 1], base + indices[i + 2]};
            Triangle t;
            if (!setUp(v, scaleX, scaleY, target.height, src, surface.height, t)) continue;
            for (int y = t.firstRow; y <= t.lastRow; ++y) {
                const float centreY = float(y) + 0.5f;
                int first = 0, last = -1;
                rowExtent(t, centreY, surface.width, first, last);
                // A thin triangle can pass between two pixel centres and cover none on this row.
                if (first > last) continue;
                // Rows lie top down without padding, so row y starts y * width pixels in.
                uint32_t* row = surface.pixels.data() + size_t(y) * size_t(surface.width);
                if (isa == TightIsa::Avx2) rowAvx2(t, src, row, first, last, centreY);
                else rowSse2(t, src, row, first, last, centreY);
            }
        }
    }
}

}  // namespace bench
