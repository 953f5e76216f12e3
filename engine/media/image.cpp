#include "engine/media/image.h"

// Both codecs report fatal errors by longjmp-ing back to the setjmp in the function that drives
// them. Everything those functions change after setjmp lives in a state struct owned by the
// caller, so no local is left indeterminate and no C++ destructor is jumped over.
#include <png.h>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/picture_limits.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

/// Deflate shrinks data at most about 1032 times; a PNG whose rows would need more is lying
/// about its size, and is refused before its pixels are allocated.
constexpr size_t kMaxDeflateRatio = 1100;
/// No picture file is read past this size (a directory or device can claim any length).
constexpr std::streamoff kMaxFileBytes = std::streamoff(256) << 20;

Status malformed(const std::string& what) { return {StatusCode::Malformed, what}; }

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool isJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// --- PNG ------------------------------------------------------------------------------------

struct PngState {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    std::vector<uint8_t>* output = nullptr;  // encoding
    std::vector<png_bytep> rows;
    std::string error;
    StatusCode code = StatusCode::Malformed;  // what a failure is reported as
};

[[noreturn]] void pngFail(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    if (state->error.empty()) state->error = message;
    png_longjmp(png, 1);
}

void pngWarn(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    if (length > state->size - state->offset) {
        state->error = "PNG data ends early (truncated file)";
        png_error(png, "truncated");
    }
    std::memcpy(out, state->data + state->offset, length);
    state->offset += length;
}

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    state->output->insert(state->output->end(), data, data + length);
}

void pngFlush(png_structp) {}

/// Asks libpng for 8-bit RGBA whatever the stored colour type and depth.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

/// Checks the header's size against the limits and against the data there is to fill it.
bool plausibleSize(png_structp png, png_infop info, PngState& state) {
    const size_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (const Status limit = checkPictureSize(width, height, state.size); !limit) {
        state.code = limit.code();
        state.error = limit.message();
        return false;
    }
    const size_t storedBytes = height * (png_get_rowbytes(png, info) + 1);
    if (storedBytes / kMaxDeflateRatio > state.size) {
        state.error = "a " + std::to_string(width) + " x " + std::to_string(height) + " picture cannot fit in " +
                      std::to_string(state.size) + " bytes (damaged header); export the picture again";
        return false;
    }
    return true;
}

bool readPng(png_structp png, png_infop info, PngState& state, Image& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &state, pngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC already guards the compressed data; zlib's own checksum over the
    // inflated bytes only costs time (a seventh of a large picture's decoding).
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    if (!plausibleSize(png, info, state)) return false;
    requestRgba8(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        state.error = "PNG colour layout could not be converted to RGBA";
        return false;
    }
    out.pixels.assign(size_t(width) * height * 4, 0);
    state.rows.resize(height);
    for (int y = 0; y < height; ++y) state.rows[y] = out.pixels.data() + size_t(y) * width * 4;
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
    out.width = width;
    out.height = height;
    return true;
}

Result<Image> decodePng(const std::vector<uint8_t>& bytes) {
    // The header comes first after the signature: a size past the side limit is refused with
    // its numbers before libpng (which refuses it too) is started.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        const uint32_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
        if (width > kMaxPictureSide || height > kMaxPictureSide) return checkPictureSize(width, height, bytes.size());
    }
    PngState state;
    state.data = bytes.data();
    state.size = bytes.size();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, pngFail, pngWarn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Status(StatusCode::LimitExceeded, "out of memory starting the PNG decoder");
    }
    Image decoded;
    const bool ok = readPng(png, info, state, decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        if (state.code != StatusCode::Malformed) return Status(state.code, state.error);
        return malformed("PNG decoding failed: " + state.error + "; the file is damaged, export it again");
    }
    return decoded;
}

bool writePng(png_structp png, png_infop info, PngState& state, const Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &state, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    state.rows.resize(image.height);
    for (int y = 0; y < image.height; ++y) state.rows[y] = const_cast<png_bytep>(image.at(0, y));
    png_write_image(png, state.rows.data());
    png_write_end(png, nullptr);
    return true;
}

// --- JPEG -----------------------------------------------------------------------------------

struct JpegState {  // reached from the callbacks through cinfo->client_data
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated = false;
    std::string error;
    StatusCode code = StatusCode::Malformed;  // what a failure is reported as
    std::vector<uint8_t> row;
};

[[noreturn]] void jpegFail(j_common_ptr cinfo) {
    auto* state = static_cast<JpegState*>(cinfo->client_data);
    char message[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, message);
    state->error = message;
    std::longjmp(state->jump, 1);
}

void jpegMessage(j_common_ptr cinfo, int level) {
    // A warning (level -1) about a premature end means the bottom of the picture is missing.
    auto* state = static_cast<JpegState*>(cinfo->client_data);
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) state->truncated = true;
}

bool readJpeg(jpeg_decompress_struct& cinfo, JpegState& state, const std::vector<uint8_t>& bytes, Image& out) {
    if (setjmp(state.jump)) return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    if (const Status limit = checkPictureSize(cinfo.image_width, cinfo.image_height, bytes.size()); !limit) {
        state.code = limit.code();
        state.error = limit.message();
        return false;
    }
    jpeg_start_decompress(&cinfo);
    const int width = int(cinfo.output_width), height = int(cinfo.output_height);
    if (cinfo.output_components != 3) {
        state.error = "JPEG colour space could not be converted to RGB";
        return false;
    }
    out.pixels.assign(size_t(width) * height * 4, 0xFF);
    state.row.resize(size_t(width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = state.row.data();
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
        uint8_t* dst = out.pixels.data() + size_t(y) * width * 4;
        for (int x = 0; x < width; ++x) std::memcpy(dst + x * 4, row + x * 3, 3);
    }
    jpeg_finish_decompress(&cinfo);
    if (state.truncated) {
        state.error = "JPEG data ends early (truncated file)";
        return false;
    }
    out.width = width;
    out.height = height;
    return true;
}

Result<Image> decodeJpeg(const std::vector<uint8_t>& bytes) {
    JpegState state;
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&state.manager);
    cinfo.client_data = &state;  // jpeg_create_decompress keeps err and client_data
    state.manager.error_exit = jpegFail;
    state.manager.emit_message = jpegMessage;
    Image decoded;
    const bool ok = readJpeg(cinfo, state, bytes, decoded);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        if (state.code != StatusCode::Malformed) return Status(state.code, state.error);
        return malformed("JPEG decoding failed: " + state.error + "; the file is damaged, export it again");
    }
    return decoded;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

/// The whole file in one read (its size first, then the bytes); shownName names it in the status.
Result<std::vector<uint8_t>> readFile(const std::string& path, const std::string& shownName) {
    const std::string picture = "picture '" + shownName + "'";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Status(StatusCode::NotFound, picture + " cannot be opened; check the file name and the search paths");
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileBytes) {
        // A directory or device can claim any length.
        if (!isRegularFile(path)) return Status(StatusCode::NotFound, picture + " is not a file; name a picture file");
        if (size < 0) return Status(StatusCode::IoError, picture + " cannot be read; check the file's permissions");
        return Status(StatusCode::LimitExceeded, picture + " is " + std::to_string(size) + " bytes, more than the " +
                                                     std::to_string(kMaxFileBytes >> 20) +
                                                     " MiB a picture file may have; make it smaller");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return Status(StatusCode::IoError, picture + " could not be read to its end; check the disk");
    }
    return bytes;
}

Result<Image> readPicture(const std::string& path, const std::string& shownName) {
    Result<std::vector<uint8_t>> bytes = readFile(path, shownName);
    if (!bytes) return bytes.status();
    Result<Image> image = decodeImage(*bytes);
    if (!image) return Status(image.status().code(), "picture '" + shownName + "': " + image.status().message());
    return image;
}

/// The picture, or an empty one after one error line saying why.
Image decodeFile(const std::string& path, const std::string& shownName) {
    Result<Image> image = readPicture(path, shownName);
    if (!image) {
        ENG_LOG_ERROR("image", "%s", image.status().message().c_str());
        return {};
    }
    return std::move(*image);
}

}  // namespace

Result<Image> readPictureFile(const std::string& path) { return readPicture(path, path); }

Image Image::blank(int width, int height) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height * 4, 0);
    return image;
}

Result<Image> decodeImage(const std::vector<uint8_t>& bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    if (bytes.empty()) return malformed("no data (empty file); export the picture again");
    return Status(StatusCode::Unsupported, "not a PNG or JPEG picture (unknown signature); save it as PNG or JPEG");
}

Image loadImage(const std::string& path) {
    if (path.empty()) {
        ENG_LOG_ERROR("image", "cannot load a picture without a file name");
        return {};
    }
    if (path[0] == '/' || isRegularFile(path)) return decodeFile(path, path);
    Engine* engine = Engine::current();
    if (!engine) {
        ENG_LOG_ERROR("image", "cannot find picture '%s' with no engine to give the asset search paths", path.c_str());
        return {};
    }
    return loadImage(engine->director().getFileUtils(), path);
}

Image loadImage(const FileUtils& files, const std::string& name) {
    const std::string full = files.fullPathForFilename(name);
    if (full.empty()) {
        ENG_LOG_ERROR("image", "picture '%s' not found in the asset search paths", name.c_str());
        return {};
    }
    return decodeFile(full, name);
}

bool encodePng(const Image& image, std::vector<uint8_t>& out) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return false;
    PngState state;
    std::vector<uint8_t> encoded;
    state.output = &encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, pngFail, pngWarn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const bool ok = writePng(png, info, state, image);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        ENG_LOG_ERROR("image", "PNG encoding failed: %s", state.error.c_str());
        return false;
    }
    out = std::move(encoded);
    return true;
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) {
        ENG_LOG_ERROR("image", "cannot save '%s': the picture is empty or its pixel buffer has the wrong size",
                      path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!encodePng(image, bytes)) return false;  // the encoder logged why
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace eng
