// The native build's picture codecs: libpng, libjpeg and zlib. Both codecs report fatal errors by
// longjmp-ing back to the setjmp in the function that drives them. Everything those functions
// change after setjmp lives in a state struct owned by the caller, so no local is left
// indeterminate and no C++ destructor is jumped over.
#include "engine/media/picture_codec.h"
#include "engine/media/picture_limits.h"

#include <png.h>
#include <jpeglib.h>
#include <jerror.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>

namespace eng::codec {
namespace {

Status malformed(const std::string& what) { return {StatusCode::Malformed, what}; }

// --- PNG ------------------------------------------------------------------------------------

struct PngState {
    // Borrows the caller's bytes, so the vector given to decodePng must outlive the read. pngRead
    // advances offset by what it copied, and offset stays at or below size.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    // One pointer per row into the output pixels. It lives here because a longjmp out of readPng
    // would skip the destructor of a local vector.
    std::vector<png_bytep> rows;
    std::string error;
    StatusCode code = StatusCode::Malformed;  // what a failure is reported as
};

// libpng requires its error handler not to return, hence the jump to the setjmp in readPng. The
// first message wins, so the fuller text set by pngRead outlives the short one it passes to
// png_error.
[[noreturn]] void pngFail(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    if (state->error.empty()) state->error = message;
    png_longjmp(png, 1);
}

void pngWarn(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids an overflowing offset + length. With size 100 and
    // offset 90, a request for 20 fails because only 10 remain, before anything is copied.
    if (length > state->size - state->offset) {
        state->error = "PNG data ends early (truncated file)";
        png_error(png, "truncated");
    }
    std::memcpy(out, state->data + state->offset, length);
    state->offset += length;
}

/// Asks libpng for 8-bit RGBA whatever the stored colour type and depth.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Transparency stored in a tRNS chunk becomes a real alpha channel, so the filler below is
    // added only when neither the colour type nor tRNS supplies alpha.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the requests above to info. From here png_get_rowbytes reports the converted row,
    // 400 bytes for a picture 100 wide, which readPng relies on.
    png_read_update_info(png, info);
}

/// Checks the header's size against the limits and against the data there is to fill it.
bool plausibleSize(png_structp png, png_infop info, PngState& state) {
    const size_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    Status verdict = checkPictureSize(width, height, state.size);
    // Runs before requestRgba8, so rowbytes is the stored row; the + 1 is PNG's filter byte. A
    // 1-bit picture 1000 wide needs 125 + 1 bytes a row. If even the best compression ratio could
    // not pack all rows into the file's size, the header is refused before pixels are allocated.
    if (verdict.isOk() && height * (png_get_rowbytes(png, info) + 1) / kMaxDeflateRatio > state.size)
        verdict = cannotFit(width, height, state.size);
    if (verdict.isOk()) return true;
    state.code = verdict.code();
    state.error = verdict.message();
    return false;
}

bool readPng(png_structp png, png_infop info, PngState& state, Image& out) {
    // Returns 0 when set and nonzero when pngFail jumps back. It precedes the other libpng calls
    // here because they may fail and need a valid place to land.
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
    // The row pointers below are spaced four bytes per pixel, so any other row length would make
    // libpng write across row boundaries.
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        state.error = "PNG colour layout could not be converted to RGBA";
        return false;
    }
    out.pixels.assign(size_t(width) * height * 4, 0);
    state.rows.resize(height);
    for (int y = 0; y < height; ++y) state.rows[y] = out.pixels.data() + size_t(y) * width * 4;
    png_read_image(png, state.rows.data());
    // Reads on to the end chunk, so a file cut off after its last pixel row still fails.
    png_read_end(png, nullptr);
    out.width = width;
    out.height = height;
    return true;
}

// --- JPEG -----------------------------------------------------------------------------------

struct JpegState {  // reached from the callbacks through cinfo->client_data
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // A premature end is only a warning to libjpeg, which carries on decoding. The flag lets
    // readJpeg reject the picture afterwards.
    bool truncated = false;
    std::string error;
    StatusCode code = StatusCode::Malformed;  // what a failure is reported as
    std::vector<uint8_t> row;
};

// The text is copied into state before the jump, since the local buffer goes away with this frame.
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
    // Set after jpeg_read_header, which fills in the defaults, and before jpeg_start_decompress,
    // which acts on the choice.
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
    // Filling with 0xFF makes alpha opaque in advance; the loop below writes just the three colour
    // bytes of each pixel.
    out.pixels.assign(size_t(width) * height * 4, 0xFF);
    state.row.resize(size_t(width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = state.row.data();
        // Read before jpeg_read_scanlines, which advances output_scanline.
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
        uint8_t* dst = out.pixels.data() + size_t(y) * width * 4;
        // Pixel x = 2 copies row bytes 6 to 8 into bytes 8 to 10 and leaves byte 11, its alpha, at
        // 255.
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

}  // namespace

Result<Image> decodePng(const std::vector<uint8_t>& bytes) {
    PngState state;
    state.data = bytes.data();
    state.size = bytes.size();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, pngFail, pngWarn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures: info is also null when png could not be created, and
    // png_destroy_read_struct accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Status(StatusCode::LimitExceeded, "out of memory starting the PNG decoder");
    }
    Image decoded;
    const bool ok = readPng(png, info, state, decoded);
    // Reached on success and failure alike, because errors land inside readPng and come back as
    // false.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        if (state.code != StatusCode::Malformed) return Status(state.code, state.error);
        return malformed("PNG decoding failed: " + state.error + "; the file is damaged, export it again");
    }
    return decoded;
}

Result<Image> decodeJpeg(const std::vector<uint8_t>& bytes) {
    JpegState state;
    // Zeroed so that jpeg_destroy_decompress has nothing to free if jpeg_create_decompress fails
    // early.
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

// Inflates a zlib or gzip stream into out, growing it as needed. True means the stream reached its
// own end; after a false result, out may hold partial data.
bool inflateWrapped(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxSize) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: accept either header
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    out.assign(std::max<size_t>(in.size() * 4, 4096), 0);
    int status = Z_OK;
    while (status == Z_OK) {
        if (zs.total_out == out.size()) {
            if (out.size() >= maxSize) break;
            // Doubles up to maxSize: 1000 input bytes start with 4096, then 8192, then 16384.
            out.resize(std::min(out.size() * 2, maxSize));
        }
        // Recomputed each pass because resize may have moved the buffer.
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = uInt(out.size() - zs.total_out);
        status = inflate(&zs, Z_NO_FLUSH);
    }
    out.resize(zs.total_out);
    inflateEnd(&zs);
    // Running out of room leaves Z_OK and truncated input ends in an error status, so both return
    // false.
    return status == Z_STREAM_END;
}

}  // namespace eng::codec
