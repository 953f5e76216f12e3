// The web build's picture codecs: stb_image decodes PNG and JPEG and inflates packed data.
// stb_image's own messages are terse ("bad zlib header"); each failure is put in the words the
// native decoders use, with the advice to export the picture again.
#include "engine/media/picture_codec.h"
#include "engine/media/picture_limits.h"

#include <cstring>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_SIMD  // its SSE2 paths are x86-only; wasm gets the portable ones
#define STBI_MAX_DIMENSIONS 8192
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

static_assert(STBI_MAX_DIMENSIONS == eng::kMaxPictureSide, "stb_image refuses what the engine refuses");

namespace eng::codec {
namespace {

Status malformed(const char* format, const std::string& why) {
    return {StatusCode::Malformed, std::string(format) + " decoding failed: " + why + "; the file is damaged, export it again"};
}

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

/// Bytes of one stored row of a PNG (before the filter byte), from its header's colour type and depth.
size_t storedRowBytes(size_t width, uint8_t depth, uint8_t colorType) {
    const size_t channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
    return (width * channels * depth + 7) / 8;
}

/// The size checks the native decoder makes after reading the header: the pixel limit, then
/// whether the data could hold rows that many.
Status plausiblePng(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 26 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return Status::ok();
    const size_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
    if (Status budget = checkPictureSize(width, height, bytes.size()); !budget) {
        if (budget.code() != StatusCode::Malformed) return budget;
        return malformed("PNG", budget.message());
    }
    const size_t stored = height * (storedRowBytes(width, bytes[24], bytes[25]) + 1);
    if (stored / kMaxDeflateRatio > bytes.size()) {
        const Status unfit = cannotFit(width, height, bytes.size());
        return malformed("PNG", unfit.message());
    }
    return Status::ok();
}

Result<Image> decodeRgba(const std::vector<uint8_t>& bytes, const char* format) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels))
        return malformed(format, stbi_failure_reason());
    if (Status budget = checkPictureSize(width, height, bytes.size()); !budget) {
        if (budget.code() != StatusCode::Malformed) return budget;
        return malformed(format, budget.message());
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const std::string why = stbi_failure_reason();
        return malformed(format, why == "outofmem" ? "out of memory" : why);
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + size_t(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

/// The deflate data of a gzip member (RFC 1952): past the header and its optional fields.
bool gzipPayload(const std::vector<uint8_t>& in, size_t& start) {
    if (in.size() < 18 || in[2] != 8) return false;
    const uint8_t flags = in[3];
    size_t at = 10;
    if (flags & 4) {  // FEXTRA
        if (at + 2 > in.size()) return false;
        at += 2 + (size_t(in[at]) | size_t(in[at + 1]) << 8);
    }
    for (uint8_t text : {uint8_t(8), uint8_t(16)}) {  // FNAME, FCOMMENT: zero-ended
        if (!(flags & text)) continue;
        while (at < in.size() && in[at] != 0) ++at;
        ++at;
    }
    if (flags & 2) at += 2;  // FHCRC
    if (at >= in.size()) return false;
    start = at;
    return true;
}

}  // namespace

Result<Image> decodePng(const std::vector<uint8_t>& bytes) {
    if (Status plausible = plausiblePng(bytes); !plausible) return plausible;
    return decodeRgba(bytes, "PNG");
}

Result<Image> decodeJpeg(const std::vector<uint8_t>& bytes) { return decodeRgba(bytes, "JPEG"); }

bool inflateWrapped(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxSize) {
    const bool gzip = in.size() >= 2 && in[0] == 0x1F && in[1] == 0x8B;
    size_t start = 0;
    if (gzip && !gzipPayload(in, start)) return false;
    const char* data = reinterpret_cast<const char*>(in.data() + start);
    const int length = int(in.size() - start);
    int inflated = 0;
    char* bytes = gzip ? stbi_zlib_decode_noheader_malloc(data, length, &inflated)
                       : stbi_zlib_decode_malloc(data, length, &inflated);
    if (!bytes) return false;
    const bool fits = size_t(inflated) <= maxSize;
    if (fits) out.assign(bytes, bytes + inflated);
    STBI_FREE(bytes);
    return fits;
}

}  // namespace eng::codec
