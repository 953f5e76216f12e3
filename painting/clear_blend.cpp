/*
 * Blends target bytes into canvas bytes in place as 0.6 × canvas + 0.4 × target, cut to a whole
 * number. The rule is written once per instruction set, each version working in double precision
 * on blocks and passing the leftover bytes down until the scalar loop finishes them. The processor
 * is asked once which version it can run, and clearBytes uses that choice from then on. A caller
 * can also name a path through clearBytesOn, which falls back to scalar when the processor lacks
 * it.
 */
#include "painting/clear_blend.h"

#include <cstring>
#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Exactly one of the two macros is defined on a supported processor family. Elsewhere neither is,
// the #if tests read them as 0, and only the scalar loop is built.
#define TESSALUNA_CLEAR_X86 1
#elif defined(__aarch64__)
#include <arm_neon.h>
#define TESSALUNA_CLEAR_NEON 1
#endif

namespace painting {

// Takes any count, zero included, which lets the block loops call it without checking whether
// bytes are left.
void clearBytesScalar(uint8_t* canvas, const uint8_t* target, size_t count) {
    for (size_t i = 0; i < count; ++i) canvas[i] = clearByte(canvas[i], target[i]);
}

namespace {

#if TESSALUNA_CLEAR_X86

// Two lanes of the rule: int32 pairs in, int32 pairs out.
inline __m128i clearPairSse2(__m128i canvas32, __m128i target32) {
    // The conversion reads only the two low int32 lanes, so the caller must shift the upper pair
    // down first.
    const __m128d c = _mm_cvtepi32_pd(canvas32);
    const __m128d t = _mm_cvtepi32_pd(target32);
    const __m128d sum = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(0.6), c), _mm_mul_pd(_mm_set1_pd(0.4), t));
    // Cutting instead of rounding decides where repeated passes settle: canvas 11 with target 10
    // gives 10.6 and becomes 10, but canvas 8 gives 8.8 and stays 8.
    return _mm_cvttpd_epi32(sum);
}

// Four int32 lanes of the rule, as two pairs.
inline __m128i clearQuadSse2(__m128i canvas32, __m128i target32) {
    const __m128i low = clearPairSse2(canvas32, target32);
    const __m128i high = clearPairSse2(_mm_srli_si128(canvas32, 8), _mm_srli_si128(target32, 8));
    // Each pair comes back in the low 64 bits of its vector, so joining the low halves restores
    // lanes 0 to 3 in order.
    return _mm_unpacklo_epi64(low, high);
}

void clearBytesSse2(uint8_t* canvas, const uint8_t* target, size_t count) {
    const __m128i zero = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        // Unaligned loads, since a span may start at any pixel.
        const __m128i c8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(canvas + i));
        const __m128i t8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        // Interleaving with zero widens the bytes without a sign: to 16 bits here, then to 32 bits
        // in the calls below. A sign extension would turn bytes from 128 up into negative numbers.
        const __m128i cLow = _mm_unpacklo_epi8(c8, zero), cHigh = _mm_unpackhi_epi8(c8, zero);
        const __m128i tLow = _mm_unpacklo_epi8(t8, zero), tHigh = _mm_unpackhi_epi8(t8, zero);
        const __m128i r0 = clearQuadSse2(_mm_unpacklo_epi16(cLow, zero), _mm_unpacklo_epi16(tLow, zero));
        const __m128i r1 = clearQuadSse2(_mm_unpackhi_epi16(cLow, zero), _mm_unpackhi_epi16(tLow, zero));
        const __m128i r2 = clearQuadSse2(_mm_unpacklo_epi16(cHigh, zero), _mm_unpacklo_epi16(tHigh, zero));
        const __m128i r3 = clearQuadSse2(_mm_unpackhi_epi16(cHigh, zero), _mm_unpackhi_epi16(tHigh, zero));
        // The packs saturate, but the weights add up to 1 and results stay within 0 to 255, so no
        // value is altered. Passing r0 to r3 in order keeps the bytes in their places.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(r0, r1), _mm_packs_epi32(r2, r3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(canvas + i), packed);
    }
    clearBytesScalar(canvas + i, target + i, count - i);
}

// Four bytes as the low lane of a vector, and back.
inline __m128i loadFourBytes(const uint8_t* bytes) {
    int32_t word;
    // The copy touches exactly four bytes, so nothing past the span is read, and it works at any
    // alignment.
    std::memcpy(&word, bytes, sizeof word);
    return _mm_cvtsi32_si128(word);
}
inline void storeFourBytes(uint8_t* bytes, __m128i vector) {
    const int32_t word = _mm_cvtsi128_si32(vector);
    std::memcpy(bytes, &word, sizeof word);
}

// Four lanes of the rule: four bytes of each picture in, four int32 out.
__attribute__((target("avx2"))) inline __m128i clearQuadAvx2(const uint8_t* canvas, const uint8_t* target) {
    const __m256d c = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(loadFourBytes(canvas)));
    const __m256d t = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(loadFourBytes(target)));
    const __m256d sum = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(0.6), c), _mm256_mul_pd(_mm256_set1_pd(0.4), t));
    return _mm256_cvttpd_epi32(sum);
}

// The target attribute allows AVX2 instructions in this function alone, so it may be called only
// after cpuHas has confirmed them.
__attribute__((target("avx2"))) void clearBytesAvx2(uint8_t* canvas, const uint8_t* target, size_t count) {
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i r0 = clearQuadAvx2(canvas + i, target + i);
        const __m128i r1 = clearQuadAvx2(canvas + i + 4, target + i + 4);
        const __m128i r2 = clearQuadAvx2(canvas + i + 8, target + i + 8);
        const __m128i r3 = clearQuadAvx2(canvas + i + 12, target + i + 12);
        // The quads are 128-bit vectors, so these packs keep byte order. The 256-bit packs work on
        // each half separately and would need a reordering step.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(r0, r1), _mm_packs_epi32(r2, r3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(canvas + i), packed);
    }
    // Fewer than 16 bytes remain, too few for the SSE2 block loop, so they go straight through to
    // the scalar one: of 20 bytes, 16 are done above and 4 there.
    clearBytesSse2(canvas + i, target + i, count - i);
}

// Keep this feature list in step with the Avx512 case of cpuHas. A feature enabled here but not
// tested there could stop the program with an illegal instruction.
#define TESSALUNA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

// GCC 12's AVX-512 conversion intrinsics start from an undefined vector and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Eight lanes of the rule in 64-bit lanes: eight bytes of each picture in (the low half of a
// vector), eight out. Widening bytes straight to 64 bits converts faster here than through
// 32-bit lanes (about 30 % on a whole stroke), and masked loads and stores were slower still.
TESSALUNA_AVX512 inline __m128i clearEightAvx512(__m128i canvas8, __m128i target8) {
    const __m512d c = _mm512_cvtepi64_pd(_mm512_cvtepu8_epi64(canvas8));
    const __m512d t = _mm512_cvtepi64_pd(_mm512_cvtepu8_epi64(target8));
    const __m512d sum = _mm512_add_pd(_mm512_mul_pd(_mm512_set1_pd(0.6), c), _mm512_mul_pd(_mm512_set1_pd(0.4), t));
    // Narrowing keeps the low byte of each 64-bit lane without saturating, which is exact because
    // results never leave 0 to 255.
    return _mm512_cvtepi64_epi8(_mm512_cvttpd_epi64(sum));
}

TESSALUNA_AVX512 void clearBytesAvx512(uint8_t* canvas, const uint8_t* target, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        // Loads and stores the low eight bytes only, so neighbouring pixels outside the span are
        // not touched.
        const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(canvas + i));
        const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(canvas + i), clearEightAvx512(c, t));
    }
    if (i + 4 <= count) {  // a span of an odd number of pixels ends with one
        // The four unused lanes are loaded as zero and compute to zero, and only four bytes are
        // stored. A span of 12 bytes takes one block above and this step, leaving nothing for the
        // scalar loop.
        storeFourBytes(canvas + i, clearEightAvx512(loadFourBytes(canvas + i), loadFourBytes(target + i)));
        i += 4;
    }
    clearBytesScalar(canvas + i, target + i, count - i);
}

#pragma GCC diagnostic pop

bool cpuHas(ClearPath path) {
    // Makes the feature tests valid even if a static initialiser asks before the runtime has set
    // them up.
    __builtin_cpu_init();
    switch (path) {
        case ClearPath::Scalar:
        case ClearPath::Sse2: return true;
        case ClearPath::Avx2: return __builtin_cpu_supports("avx2");
        case ClearPath::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
        case ClearPath::Neon: return false;
    }
    return false;
}

ClearPath fastestPath() {
    // Ordered from widest to narrowest, because the first supported path wins.
    for (ClearPath path : {ClearPath::Avx512, ClearPath::Avx2}) {
        if (cpuHas(path)) return path;
    }
    return ClearPath::Sse2;
}

ClearPath chosenPath() {
    // A function-local static is initialised once, even with several threads calling, so the
    // processor is queried a single time.
    static const ClearPath chosen = fastestPath();
    return chosen;
}

#elif TESSALUNA_CLEAR_NEON

// Two lanes of the rule in double precision.
inline uint64x2_t clearPairNeon(uint32x2_t canvas32, uint32x2_t target32) {
    // Widened to 64 bits first, because the conversion to double works on lanes of equal width.
    const float64x2_t c = vcvtq_f64_u64(vmovl_u32(canvas32));
    const float64x2_t t = vcvtq_f64_u64(vmovl_u32(target32));
    const float64x2_t sum = vaddq_f64(vmulq_f64(vdupq_n_f64(0.6), c), vmulq_f64(vdupq_n_f64(0.4), t));
    return vcvtq_u64_f64(sum);  // toward zero, like the scalar cast
}

// Four lanes: sixteen-bit values in, sixteen-bit results out.
inline uint16x4_t clearQuadNeon(uint16x4_t canvas16, uint16x4_t target16) {
    const uint32x4_t c = vmovl_u16(canvas16), t = vmovl_u16(target16);
    const uint64x2_t low = clearPairNeon(vget_low_u32(c), vget_low_u32(t));
    const uint64x2_t high = clearPairNeon(vget_high_u32(c), vget_high_u32(t));
    // Both narrowing steps drop the upper bits, which are zero for results up to 255.
    return vmovn_u32(vcombine_u32(vmovn_u64(low), vmovn_u64(high)));
}

void clearBytesNeon(uint8_t* canvas, const uint8_t* target, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const uint16x8_t c = vmovl_u8(vld1_u8(canvas + i));
        const uint16x8_t t = vmovl_u8(vld1_u8(target + i));
        const uint16x4_t low = clearQuadNeon(vget_low_u16(c), vget_low_u16(t));
        const uint16x4_t high = clearQuadNeon(vget_high_u16(c), vget_high_u16(t));
        vst1_u8(canvas + i, vmovn_u16(vcombine_u16(low, high)));
    }
    clearBytesScalar(canvas + i, target + i, count - i);
}

#endif

/// The function of a path this processor has.
ClearBytesFn functionOf(ClearPath path) {
    switch (path) {
#if TESSALUNA_CLEAR_X86
        case ClearPath::Sse2: return clearBytesSse2;
        case ClearPath::Avx2: return clearBytesAvx2;
        case ClearPath::Avx512: return clearBytesAvx512;
#elif TESSALUNA_CLEAR_NEON
        case ClearPath::Neon: return clearBytesNeon;
#endif
        // Also catches paths of the other processor family, whose cases are not compiled in.
        default: return clearBytesScalar;
    }
}

#if !TESSALUNA_CLEAR_X86
bool cpuHas(ClearPath path) {
#if TESSALUNA_CLEAR_NEON
    return path == ClearPath::Scalar || path == ClearPath::Neon;
#else
    return path == ClearPath::Scalar;
#endif
}

ClearPath chosenPath() {
#if TESSALUNA_CLEAR_NEON
    return ClearPath::Neon;
#else
    return ClearPath::Scalar;
#endif
}
#endif

}  // namespace

bool clearPathAvailable(ClearPath path) { return cpuHas(path); }

void clearBytesOn(ClearPath path, uint8_t* canvas, const uint8_t* target, size_t count) {
    // The test comes first because functionOf does not ask the processor itself and would hand out
    // a version it cannot run.
    functionOf(clearPathAvailable(path) ? path : ClearPath::Scalar)(canvas, target, count);
}

// Looks the function up on every call; a loop over many short spans can fetch it once from
// clearBytesFunction instead.
void clearBytes(uint8_t* canvas, const uint8_t* target, size_t count) { clearBytesFunction()(canvas, target, count); }

ClearBytesFn clearBytesFunction() { return functionOf(chosenPath()); }

const char* clearPathName(ClearPath path) {
    switch (path) {
        case ClearPath::Scalar: return "scalar";
        case ClearPath::Sse2: return "sse2";
        case ClearPath::Avx2: return "avx2";
        case ClearPath::Avx512: return "avx512";
        case ClearPath::Neon: return "neon";
    }
    // Reached only by a value outside the enum.
    return "scalar";
}

// Names the automatic choice, whatever path clearBytesOn was last given.
const char* clearBytesPath() { return clearPathName(chosenPath()); }

}  // namespace painting
