/*
 * Judges the size a picture claims by arithmetic alone, first against the fixed limits, then
 * against the bytes of its file.
 */
#include "engine/media/picture_limits.h"

#include <string>

namespace eng {

Status checkPictureSize(size_t width, size_t height, size_t fileBytes) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // The sides are tested first, so the product is at most 8192 * 8192 and cannot overflow.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        return {StatusCode::LimitExceeded, size + " is larger than " + std::to_string(kMaxPictureSide) +
                                               " pixels on a side or more than " + std::to_string(kMaxPicturePixels) +
                                               " pixels; scale the picture down"};
    }
    const size_t decoded = width * height * 4;
    // A 2048 x 2048 picture decodes to 16777216 bytes, so its file needs at least 2048.
    if (decoded > kFreeDecodedBytes && decoded / kMaxDecodedBytesPerFileByte > fileBytes) {
        return {StatusCode::Malformed, "a " + size + " picture cannot fit in " + std::to_string(fileBytes) +
                                           " bytes (damaged header)"};
    }
    return Status::ok();
}

}  // namespace eng
