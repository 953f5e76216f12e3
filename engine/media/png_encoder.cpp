// PNG encoding for every build through stb_image_write: one encoder, so a screenshot or a kept
// photo is the same bytes natively and in the browser.
#include <cstring>

#include "engine/media/image.h"
#include "engine/platform/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

bool encodePng(const Image& image, std::vector<uint8_t>& out) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return false;
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(image.pixels.data(), image.width * 4, image.width, image.height, 4, &length);
    if (!png) {
        ENG_LOG_ERROR("image", "PNG encoding of a %d x %d picture failed: out of memory", image.width, image.height);
        return false;
    }
    out.assign(png, png + length);
    STBIW_FREE(png);
    return true;
}

}  // namespace eng
