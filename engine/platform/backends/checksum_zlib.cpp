// The native build's checksum: zlib's.
#include <zlib.h>

#include "engine/platform/checksum.h"

namespace eng {

uint32_t crc32Of(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    return static_cast<uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace eng
