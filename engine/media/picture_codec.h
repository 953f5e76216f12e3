// The picture codecs behind decodeImage, one backend file per platform library (backends/):
// libpng and libjpeg in the native build, stb_image in the web build. The caller has already
// recognised the format by its signature; each decoder yields 8-bit RGBA or says why not, within
// the size budget every picture reader keeps (picture_limits.h). PNG encoding is one encoder for
// every build (png_encoder.cpp), so a picture is the same bytes wherever it was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/media/image.h"
#include "engine/platform/status.h"

namespace eng::codec {

/// Deflate shrinks data at most about 1032 times; a PNG whose rows would need more is lying
/// about its size, and is refused before its pixels are allocated.
inline constexpr size_t kMaxDeflateRatio = 1100;
/// Malformed "a W x H picture cannot fit in N bytes" for a PNG header its data cannot fill
/// (the decoder adds what it failed at).
Status cannotFit(size_t width, size_t height, size_t bytes);

/// Decodes PNG bytes (signature already checked) to RGBA.
Result<Image> decodePng(const std::vector<uint8_t>& bytes);
/// Decodes JPEG bytes (signature already checked) to RGBA, alpha opaque.
Result<Image> decodeJpeg(const std::vector<uint8_t>& bytes);
/// Inflates gzip- or zlib-wrapped bytes (packed pictures of particle files); false when they
/// are corrupt or inflate to more than maxSize.
bool inflateWrapped(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxSize);

}  // namespace eng::codec
