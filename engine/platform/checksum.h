// The CRC-32 (ISO 3309, as zlib and PNG compute it) that guards the store file, from the
// platform's zlib natively and a table of our own in the web build, which has no zlib
// (backends/checksum_*.cpp).
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

/// CRC-32 of the bytes.
uint32_t crc32Of(std::string_view bytes);

}  // namespace eng
