/*
 * Reads PNG and JPEG pictures into RGBA8 images and writes images back out as PNG. File loads meet
 * in readPicture, which takes the whole file into memory, lets decodeImage pick a decoder by
 * signature, and puts the shown name in front of a decoding failure. readPictureFile hands the
 * resulting status to its caller, while both loadImage forms go through decodeFile, which logs the
 * status and returns an empty image. The loadImage form without search paths borrows them from the
 * current engine when the path is not directly usable.
 */
#include "engine/media/image.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/picture_codec.h"
#include "engine/media/picture_limits.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace eng {

namespace codec {
Status cannotFit(size_t width, size_t height, size_t bytes) {
    return {StatusCode::Malformed, "a " + std::to_string(width) + " x " + std::to_string(height) +
                                       " picture cannot fit in " + std::to_string(bytes) +
                                       " bytes (damaged header); export the picture again"};
}
}  // namespace codec

namespace {

/// No picture file is read past this size (a directory or device can claim any length).
constexpr std::streamoff kMaxFileBytes = std::streamoff(256) << 20;

Status malformed(const std::string& what) { return {StatusCode::Malformed, what}; }

// Puts the most significant byte first whatever the machine's own order: 00 00 01 00 gives 256.
// Each byte is widened before its shift, since shifting a promoted int by 24 could run into the
// sign bit. Four bytes must be readable at p.
uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isPng(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

// Matches the start-of-image marker FF D8 and the FF that opens the next marker.
bool isJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

/// PNG bytes decoded; the header comes first after the signature, so a size past the side limit
/// is refused with its numbers before the decoder (which refuses it too) is started.
Result<Image> decodePng(const std::vector<uint8_t>& bytes) {
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type at offset 12 and the
    // two sizes at 16 and 20. Data that is shorter or starts with another chunk skips this check
    // and is left to the decoder.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        const uint32_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
        if (width > kMaxPictureSide || height > kMaxPictureSide) return checkPictureSize(width, height, bytes.size());
    }
    return codec::decodePng(bytes);
}

bool isRegularFile(const std::string& path) {
    // With an error_code the query does not throw for a missing or unreachable path; it answers
    // false.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

/// The whole file in one read (its size first, then the bytes); shownName names it in the status.
Result<std::vector<uint8_t>> readFile(const std::string& path, const std::string& shownName) {
    const std::string picture = "picture '" + shownName + "'";
    // Opening at the end lets tellg report the size directly, and binary mode keeps the bytes free
    // of newline translation.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Status(StatusCode::NotFound, picture + " cannot be opened; check the file name and the search paths");
    const std::streamoff size = in.tellg();
    // Tested before the buffer is allocated, so a false length cannot size it. tellg gives -1 on
    // failure; a file of exactly 256 MiB still passes.
    if (size < 0 || size > kMaxFileBytes) {
        // A directory or device can claim any length.
        if (!isRegularFile(path)) return Status(StatusCode::NotFound, picture + " is not a file; name a picture file");
        if (size < 0) return Status(StatusCode::IoError, picture + " cannot be read; check the file's permissions");
        return Status(StatusCode::LimitExceeded, picture + " is " + std::to_string(size) + " bytes, more than the " +
                                                     std::to_string(kMaxFileBytes >> 20) +
                                                     " MiB a picture file may have; make it smaller");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // The stream still stands at the end from opening; without this the read would deliver
    // nothing.
    in.seekg(0);
    // An empty file skips the read and returns an empty vector, which decodeImage then reports as
    // "no data". A file that shrank since it was measured fails here.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return Status(StatusCode::IoError, picture + " could not be read to its end; check the disk");
    }
    return bytes;
}

Result<Image> readPicture(const std::string& path, const std::string& shownName) {
    Result<std::vector<uint8_t>> bytes = readFile(path, shownName);
    if (!bytes) return bytes.status();
    Result<Image> image = decodeImage(*bytes);
    // The code is kept, so callers can still tell Malformed from Unsupported. Statuses from
    // readFile already name the picture and pass through unchanged above.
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
    // The dereferenced result is an lvalue, so without the move the whole pixel buffer would be
    // copied.
    return std::move(*image);
}

}  // namespace

Result<Image> readPictureFile(const std::string& path) { return readPicture(path, path); }

Image Image::blank(int width, int height) {
    Image image;
    // A zero or negative side yields an empty 0 x 0 image rather than a huge unsigned size below.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    // The cast comes first so the product is not computed in int: 30000 x 30000 x 4 is 3.6
    // billion, past the int range.
    image.pixels.assign(size_t(width) * height * 4, 0);
    return image;
}

Result<Image> decodeImage(const std::vector<uint8_t>& bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return codec::decodeJpeg(bytes);
    if (bytes.empty()) return malformed("no data (empty file); export the picture again");
    return Status(StatusCode::Unsupported, "not a PNG or JPEG picture (unknown signature); save it as PNG or JPEG");
}

Image loadImage(const std::string& path) {
    if (path.empty()) {
        ENG_LOG_ERROR("image", "cannot load a picture without a file name");
        return {};
    }
    // A path starting with '/' is read directly even when it does not exist, so the error names
    // that path. A relative name that exists from the working directory wins over the search
    // paths.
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
    // Reads the resolved path but reports the name the caller used.
    return decodeFile(full, name);
}

bool savePng(const Image& image, const std::string& path) {
    // The buffer must match the size exactly: a 10 x 10 picture needs 400 bytes.
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) {
        ENG_LOG_ERROR("image", "cannot save '%s': the picture is empty or its pixel buffer has the wrong size",
                      path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    // Encoding finishes in memory before the path is touched, so a failed encode leaves an
    // existing file as it was.
    if (!encodePng(image, bytes)) return false;  // the encoder logged why
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace eng
