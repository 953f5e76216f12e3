// The clear rule's arithmetic over a run of bytes: c := trunc(0.6 c + 0.4 t), channel by
// channel. The double-precision multiply-multiply-add is kept exactly as written, lane by lane,
// so the vector paths (SSE2, AVX2 and AVX-512 chosen at run time, NEON on ARM) give the same
// bytes as the scalar rule for every canvas and target value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace painting {

/// The rule for one channel.
inline uint8_t clearByte(uint8_t canvas, uint8_t target) { return uint8_t(int(0.6 * canvas + 0.4 * target)); }

/// Applies the rule to count bytes of canvas from the same bytes of target, with the fastest
/// path this processor has.
void clearBytes(uint8_t* canvas, const uint8_t* target, size_t count);

/// The function clearBytes runs here, for loops that call it span after span.
using ClearBytesFn = void (*)(uint8_t* canvas, const uint8_t* target, size_t count);
ClearBytesFn clearBytesFunction();

/// The same, one byte at a time (the reference the vector paths are tested against).
void clearBytesScalar(uint8_t* canvas, const uint8_t* target, size_t count);

/// The ways the rule can run.
enum class ClearPath { Scalar, Sse2, Avx2, Avx512, Neon };

/// Whether this build on this processor can run the path.
bool clearPathAvailable(ClearPath path);
/// Applies the rule on a chosen path; an unavailable one falls back to the scalar rule.
void clearBytesOn(ClearPath path, uint8_t* canvas, const uint8_t* target, size_t count);
/// The path's name ("scalar", "sse2", "avx2", "avx512" or "neon").
const char* clearPathName(ClearPath path);
/// Name of the path clearBytes uses here.
const char* clearBytesPath();

}  // namespace painting
