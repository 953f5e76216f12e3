// Picture decoding and encoding: PNG in every colour type, JPEG, and bad bytes.
#include <gtest/gtest.h>

#include <png.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/image.h"
#include "engine/platform/file_utils.h"

namespace eng {
namespace {

/// A picture whose every pixel differs from its neighbours, with varied alpha.
Image pattern(int width, int height) {
    // The bytes depend only on the coordinates, so two calls with the same size give equal
    // pictures and tests can compare against a second call.
    Image image = Image::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.at(x, y);
            // The cast keeps the value modulo 256. Pixel (3, 2) becomes 113, 109, 1, 145: 3*37+2,
            // 2*53+3, 3^2 and 5*29.
            p[0] = uint8_t(x * 37 + y);
            p[1] = uint8_t(y * 53 + x);
            p[2] = uint8_t(x ^ y);
            // Only pixel (0, 0) gets alpha 0 at the sizes used here; the rest vary, so a decoder
            // that drops or premultiplies alpha would change the bytes.
            p[3] = uint8_t((x + y) * 29);
        }
    return image;
}

/// PNG bytes written by libpng's simplified writer in the given stored format.
std::vector<uint8_t> pngInFormat(png_uint_32 format, int width, int height, const void* pixels,
                                 const void* colormap = nullptr, int colormapEntries = 0) {
    // Zeroing also clears the library's private pointer and the flags, which libpng requires
    // before a png_image is first used.
    png_image desc{};
    desc.version = PNG_IMAGE_VERSION;
    desc.width = png_uint_32(width);
    desc.height = png_uint_32(height);
    desc.format = format;
    // The entry count matters only for colour-map formats; the others pass 0 and a null map.
    desc.colormap_entries = png_uint_32(colormapEntries);
    png_alloc_size_t size = 0;
    // The first pass has no buffer and only reports the size needed; the second writes into a
    // vector of that size. Row stride 0 means tightly packed rows, and the 0 before it turns off
    // conversion to 8 bits, so linear 16-bit input is stored with 16 bits a channel.
    EXPECT_TRUE(png_image_write_get_memory_size(desc, size, 0, pixels, 0, colormap));
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&desc, bytes.data(), &size, 0, pixels, 0, colormap));
    // The second pass sets size to the bytes really written, so the vector is trimmed to match.
    bytes.resize(size);
    return bytes;
}

/// A small JPEG: left half red, right half blue.
std::vector<uint8_t> jpegBytes(int width, int height) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output itself and grows it as needed. The
    // buffer and size variables hold the final values only after jpeg_finish_compress, and the
    // caller has to free the memory.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so that must be set first; the quality comes
    // afterwards because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // The row starts zeroed, so green stays 0 without being written.
    std::vector<uint8_t> row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        // Integer division puts the edge at width / 2: a width of 32 gives red in columns 0 to 15
        // and blue in 16 to 31. An odd width gives blue the extra column.
        row[x * 3 + 0] = x < width / 2 ? 255 : 0;
        row[x * 3 + 2] = x < width / 2 ? 0 : 255;
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The same row is sent for
    // every line, so the picture varies only from left to right.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied out before the buffer is released; destroying the compressor does not
    // free it.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return bytes;
}

TEST(ImageTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    // The sizes cover a single pixel and odd widths as well as a larger picture, where a mistake
    // in row length or row order would shift pixels.
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {17, 5}, {64, 33}}) {
        const Image original = pattern(w, h);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(encodePng(original, bytes));
        Result<Image> decoded = decodeImage(bytes);
        ASSERT_TRUE(decoded) << decoded.status().message();
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->pixels, original.pixels) << w << "x" << h;
    }
}

TEST(ImageTest, EveryPngColourTypeBecomesRgba8) {
    const uint8_t gray[] = {0, 128, 255, 64};
    // A failed decode falls back to a default Image, and the width assertion then ends the test
    // before at() is used on it.
    Image g = decodeImage(pngInFormat(PNG_FORMAT_GRAY, 2, 2, gray)).valueOr({});
    ASSERT_EQ(g.width, 2);
    // Pixel (1, 0) is the second gray value, 128: it is copied to all three colours, and alpha is
    // filled with 255 because the format has none.
    EXPECT_EQ(std::vector<uint8_t>(g.at(1, 0), g.at(1, 0) + 4), (std::vector<uint8_t>{128, 128, 128, 255}));

    const uint8_t grayAlpha[] = {200, 10, 50, 255};
    Image ga = decodeImage(pngInFormat(PNG_FORMAT_GA, 2, 1, grayAlpha)).valueOr({});
    ASSERT_EQ(ga.width, 2);
    // The first pair is gray 200 with alpha 10, so the stored alpha must survive while the gray is
    // spread over three channels.
    EXPECT_EQ(std::vector<uint8_t>(ga.at(0, 0), ga.at(0, 0) + 4), (std::vector<uint8_t>{200, 200, 200, 10}));

    const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
    Image c = decodeImage(pngInFormat(PNG_FORMAT_RGB, 2, 1, rgb)).valueOr({});
    EXPECT_EQ(c.pixels, (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));

    // Palette with transparency: indices into an RGBA colour map (stored as PLTE + tRNS).
    const uint8_t colormap[] = {255, 0, 0, 255, 0, 0, 255, 0};
    // Index 0 is opaque red and index 1 is blue with alpha 0, so pixel (1, 0) must come out fully
    // transparent.
    const uint8_t indices[] = {0, 1, 1, 0};
    Image p = decodeImage(pngInFormat(PNG_FORMAT_RGBA_COLORMAP, 2, 2, indices, colormap, 2)).valueOr({});
    ASSERT_EQ(p.width, 2);
    EXPECT_EQ(std::vector<uint8_t>(p.at(0, 0), p.at(0, 0) + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(p.at(1, 0)[3], 0);

    // 16 bits a channel come down to 8.
    const uint16_t deep[] = {65535, 0, 65535, 65535, 0, 0, 0, 0};
    // The samples are only 0 and 65535, which map to 0 and 255 whatever the transfer curve or
    // rounding, so the expected bytes are exact.
    Image d = decodeImage(pngInFormat(PNG_FORMAT_LINEAR_RGB_ALPHA, 2, 1, deep)).valueOr({});
    ASSERT_EQ(d.width, 2);
    EXPECT_EQ(std::vector<uint8_t>(d.at(0, 0), d.at(0, 0) + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(d.at(1, 0)[3], 0);
}

TEST(ImageTest, JpegDecodesToOpaqueRgba) {
    Result<Image> decoded = decodeImage(jpegBytes(32, 16));
    ASSERT_TRUE(decoded) << decoded.status().message();
    const Image& image = *decoded;
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    // Both samples lie well away from the edge at column 16, where JPEG compression blends the
    // colours. The limits below are loose for the same reason: the format is lossy.
    const uint8_t* left = image.at(4, 8);
    const uint8_t* right = image.at(28, 8);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);
    // Alpha is every fourth byte, starting at index 3.
    for (size_t i = 3; i < image.pixels.size(); i += 4) ASSERT_EQ(image.pixels[i], 255);
}

TEST(ImageTest, GarbageAndTruncatedBytesFailWithACodeAndAReason) {
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(pattern(40, 40), png));
    const std::vector<uint8_t> jpeg = jpegBytes(40, 40);
    // The length n must not exceed the size of the input, since the iterator is advanced without a
    // check.
    auto cut = [](const std::vector<uint8_t>& b, size_t n) { return std::vector<uint8_t>(b.begin(), b.begin() + n); };
    std::vector<uint8_t> badCrc = png;
    // XOR with 0xFF changes the byte whatever it was, so the chunk's contents and its CRC no
    // longer agree.
    badCrc[png.size() / 2] ^= 0xFF;

    // Empty input counts as malformed, while text without a known signature is unsupported. The
    // PNG cuts follow the file layout: 8 bytes are the signature alone, 20 end after the width and
    // before the height, and dropping 12 removes exactly the closing IEND chunk (length, type and
    // CRC, no data).
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        StatusCode code;
    } cases[] = {
        {"empty", {}, StatusCode::Malformed},
        {"text", {'h', 'e', 'l', 'l', 'o'}, StatusCode::Unsupported},
        {"png signature only", cut(png, 8), StatusCode::Malformed},
        {"png cut in the header", cut(png, 20), StatusCode::Malformed},
        {"png cut in the pixels", cut(png, png.size() / 2), StatusCode::Malformed},
        {"png without its end", cut(png, png.size() - 12), StatusCode::Malformed},
        {"png with a damaged chunk", badCrc, StatusCode::Malformed},
        {"jpeg signature only", cut(jpeg, 3), StatusCode::Malformed},
        {"jpeg cut in the header", cut(jpeg, 100), StatusCode::Malformed},
        {"jpeg cut in the pixels", cut(jpeg, jpeg.size() / 2), StatusCode::Malformed},
    };
    for (const auto& c : cases) {
        Result<Image> decoded = decodeImage(c.bytes);
        EXPECT_FALSE(decoded) << c.name << ": a failed decode yields no picture, not a partial one";
        EXPECT_EQ(decoded.status().code(), c.code) << c.name << ": " << decoded.status().message();
        EXPECT_FALSE(decoded.status().message().empty()) << c.name;
    }
}

/// A real PNG whose header is rewritten to claim width x height (the chunk's CRC made right).
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png;
    EXPECT_TRUE(encodePng(pattern(4, 4), png));
    // After the 8-byte signature and the chunk's length and type, the width sits at offset 16 and
    // the height at 20, both big-endian. A width of 8193 is written as 0, 0, 32, 1.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = uint8_t(width >> (24 - 8 * i));
        png[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    // The CRC covers the 4 type bytes at offset 12 and the 13 header bytes after them, 17 in all,
    // and is stored at offset 29. With a stale CRC the file could be refused for damage instead of
    // for its size.
    const uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), png.data() + 12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

/// A real JPEG whose frame header is rewritten to claim width x height.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpeg = jpegBytes(8, 8);
    // The search starts after the two-byte start marker, and the bound on i + 8 keeps the last
    // byte written below inside the file.
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
            // The height comes before the width here, the reverse of PNG, and each takes two
            // big-endian bytes: 4098 is written as 16, 2. No checksum needs updating.
            jpeg[i + 5] = uint8_t(height >> 8), jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8), jpeg[i + 8] = uint8_t(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(ImageTest, HeadersClaimingHugeOrImplausibleSizesAreRefusedBeforeAllocating) {
    // The rows also fix the order of the checks: 16384 x 16384 breaks both limits but is reported
    // for its side. 4096 x 4096 is exactly 16777216 pixels, which the count limit still allows, so
    // it is refused only because the file is too small for it.
    const struct {
        uint32_t width, height;
        StatusCode code;
        const char* reason;
    } cases[] = {
        {16384, 16384, StatusCode::LimitExceeded, "8192 pixels on a side"},  // past the side limit
        {8193, 4, StatusCode::LimitExceeded, "8192 pixels on a side"},
        {8192, 8192, StatusCode::LimitExceeded, "more than 16777216 pixels"},  // within the sides, past the pixel count
        {4096, 4096, StatusCode::Malformed, "cannot fit in"},  // a 100-byte file cannot hold 64 MiB of rows
        {1000, 1000, StatusCode::Malformed, "cannot fit in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Result<Image> decoded = decodeImage(pngClaiming(c.width, c.height));
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.status().code(), c.code);
        EXPECT_NE(decoded.status().message().find(c.reason), std::string::npos) << decoded.status().message();
    }
    EXPECT_TRUE(decodeImage(pngClaiming(4, 4)));  // the rewrite itself keeps a good file good

    // JPEG keeps the same limits: a file of a few hundred bytes cannot hold 59 MB of pixels.
    const struct {
        // 4098 x 3585 is 14691330 pixels, within both limits, so only the comparison with the
        // file's size can refuse it.
        uint16_t width, height;
        const char* reason;
    } jpegCases[] = {
        {8193, 4, "8192 pixels on a side"},
        {8192, 8192, "more than 16777216 pixels"},
        {4096, 4096, "cannot fit in"},
        {4098, 3585, "cannot fit in"},
    };
    for (const auto& c : jpegCases) {
        SCOPED_TRACE("JPEG " + std::to_string(c.width) + " x " + std::to_string(c.height));
        Result<Image> decoded = decodeImage(jpegClaiming(c.width, c.height));
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.status().message().find(c.reason), std::string::npos) << decoded.status().message();
    }
}

TEST(ImageTest, SaveAndLoadThroughFilesAndSearchPaths) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "engine-media-image";
    fs::create_directories(dir / "pics");
    const Image original = pattern(5, 3);
    ASSERT_TRUE(savePng(original, (dir / "pics" / "p.png").string()));
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(fs::exists(dir / "pics" / "p.png.tmp"));

    EXPECT_EQ(loadImage((dir / "pics" / "p.png").string()).pixels, original.pixels);
    FileUtils files;
    files.setAssetRoot(dir.string());
    // The search path is relative to the asset root, so the bare name p.png resolves to
    // pics/p.png.
    files.addSearchPath("pics");
    EXPECT_EQ(loadImage(files, "p.png").pixels, original.pixels);
    EXPECT_TRUE(loadImage(files, "missing.png").empty());
    EXPECT_TRUE(loadImage((dir / "nothing.png").string()).empty());
    EXPECT_FALSE(savePng(Image{}, (dir / "empty.png").string()));
    // One zero dimension is enough to make a picture empty.
    EXPECT_TRUE(Image::blank(0, 4).empty());
}

TEST(ImageTest, UnreadablePictureFilesAreNamedWithTheirCode) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "engine-media-image-files";
    // This creates a directory with a picture's name, so the path exists but is not a file.
    fs::create_directories(dir / "folder.png");
    const std::string text = (dir / "text.png").string(), cut = (dir / "cut.png").string();
    const std::string bomb = (dir / "bomb.jpg").string();
    const std::vector<uint8_t> claiming = jpegClaiming(4098, 3585);
    ASSERT_TRUE(writeFileAtomically(bomb, claiming.data(), claiming.size()));
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(pattern(40, 40), png));
    // Half of the file still starts with the PNG signature, so it is recognised as PNG and fails
    // in decoding, unlike the text file.
    png.resize(png.size() / 2);
    ASSERT_TRUE(writeFileAtomically(text, "hello", 5));
    ASSERT_TRUE(writeFileAtomically(cut, png.data(), png.size()));

    const struct {
        std::string path;
        StatusCode code;
        const char* reason;
    } cases[] = {
        {(dir / "missing.png").string(), StatusCode::NotFound, "cannot be opened"},
        {(dir / "folder.png").string(), StatusCode::NotFound, "not a file"},
        {text, StatusCode::Unsupported, "not a PNG or JPEG"},
        {cut, StatusCode::Malformed, "PNG decoding failed"},
        {bomb, StatusCode::Malformed, "4098 x 3585 picture cannot fit in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // This call comes before the capture starts, so the line count below covers loadImage
        // alone.
        Result<Image> picture = readPictureFile(c.path);
        EXPECT_FALSE(picture);
        EXPECT_EQ(picture.status().code(), c.code);
        EXPECT_NE(picture.status().message().find("picture '" + c.path + "'"), std::string::npos)
            << picture.status().message();
        EXPECT_NE(picture.status().message().find(c.reason), std::string::npos) << picture.status().message();

        // Loading it instead yields an empty picture after one line with the same reason.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(loadImage(c.path).empty());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(picture.status().message()), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace eng
