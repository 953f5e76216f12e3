// The one budget every picture reader keeps (PNG, JPEG, and any decoder a build adds), checked
// on the size a picture's header claims before a single pixel is allocated: no asset comes near
// it, and a damaged or hostile header must not make a phone allocate tens of megabytes.
#pragma once

#include <cstddef>

#include "engine/platform/status.h"

namespace eng {

/// At most this many pixels on a side...
inline constexpr size_t kMaxPictureSide = 8192;
/// ...and this many in all (64 MiB decoded).
inline constexpr size_t kMaxPicturePixels = size_t(4096) * 4096;
/// Any file may decode to this many bytes (a 1024 x 1024 picture); a larger picture needs a file
/// of at least one byte for every kMaxDecodedBytesPerFileByte it decodes to. Real pictures, even
/// of one flat colour, stay well under that ratio; a 100-byte file claiming millions of pixels
/// (a decompression bomb) does not.
inline constexpr size_t kFreeDecodedBytes = size_t(4) << 20;
inline constexpr size_t kMaxDecodedBytesPerFileByte = 8192;

/// Ok when a width x height picture (decoded to RGBA) may be decoded from a file of fileBytes
/// bytes; otherwise LimitExceeded past the side or pixel limits, Malformed when the file is too
/// small to hold it (a damaged header: the caller says to export it again).
Status checkPictureSize(size_t width, size_t height, size_t fileBytes);

}  // namespace eng
