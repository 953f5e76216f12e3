// Decoded pictures: RGBA8 pixel buffers, rows from the top down, no padding between rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/status.h"

namespace eng {

class FileUtils;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, straight alpha

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    size_t byteLength() const { return pixels.size(); }
    /// Address of pixel (x, y), y counted from the top row.
    uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    /// A zero-filled (transparent) picture of the given size.
    static Image blank(int width, int height);
};

/// Decodes PNG or JPEG bytes (recognised by their signature). On failure the status says why:
/// Malformed for damaged or truncated data, Unsupported for bytes of another format,
/// LimitExceeded for a picture larger than the decoder accepts.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes);
/// Reads and decodes a picture file: an absolute path or one that exists as given is read
/// directly, any other name is looked up in the director's search paths.
/// An unreadable or undecodable file logs one error line and yields an empty picture.
Image loadImage(const std::string& path);
/// Reads and decodes a picture found through the given search paths (same failure rules).
Image loadImage(const FileUtils& files, const std::string& name);
/// Reads and decodes a picture file by its path as given, without logging or touching the
/// director, so worker threads may call it. On failure the status names the file and says why
/// (NotFound when it cannot be opened, LimitExceeded past the file size limit, IoError when the
/// read fails, or the decoder's status).
Result<Image> readPictureFile(const std::string& path);
/// Encodes a picture as PNG bytes.
bool encodePng(const Image& image, std::vector<uint8_t>& out);
/// Writes a picture to a PNG file (atomically: temporary file, then rename).
bool savePng(const Image& image, const std::string& path);

}  // namespace eng
