/*
 * Encodes pictures as PNG through libpng, with row filters off and the strongest compression
 * level. Both public functions end in one shared writer: one first decodes an existing PNG to
 * 8-bit pixels, the other checks raw pixels against their stated size. The writer collects
 * libpng's output in a vector, and libpng's errors reach the caller as C++ exceptions.
 */
#include "tools/assetgen/fast_png.h"

#include <png.h>

#include <stdexcept>

namespace assetgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng must not get control back from its error handler, so this throws; the writer's catch
// block then frees both structs and passes the exception on.
void abortOnError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

/// Writes rows of 8-bit RGB or RGBA pixels with filters off.
std::vector<uint8_t> writeUnfiltered(png_uint_32 width, png_uint_32 height, const std::vector<uint8_t>& pixels,
                                     bool alpha) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, abortOnError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, as info stays null when png is null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("out of memory encoding a picture");
    }
    try {
        png_set_write_fn(png, &out, appendBytes, nullptr);
        png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        const size_t stride = size_t(width) * (alpha ? 4 : 3);
        for (png_uint_32 y = 0; y < height; ++y) png_write_row(png, pixels.data() + y * stride);
        png_write_end(png, info);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<uint8_t> unfilteredPng(const std::vector<uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return png;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The format must be set before the buffer is sized: PNG_IMAGE_SIZE counts 4 bytes a pixel
    // with alpha and 3 without, the same stride the writer steps by.
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return png;
    }
    return writeUnfiltered(image.width, image.height, pixels, alpha);
}

std::vector<uint8_t> unfilteredRgbaPng(int width, int height, const std::vector<uint8_t>& rgba) {
    // The signs are checked before the casts to size_t; a 2 × 3 picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        throw std::invalid_argument("RGBA pixels do not match the picture's size");
    }
    return writeUnfiltered(png_uint_32(width), png_uint_32(height), rgba, true);
}

}  // namespace assetgen
