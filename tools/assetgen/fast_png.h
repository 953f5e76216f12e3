// Large pictures are stored without PNG row filters: undoing the Paeth filter Cairo's encoder
// picks is about half of a full-screen picture's decoding time in the game (the loading cover is
// decoded before the first frame can be shown), and unfiltered rows cost only a few percent more
// bytes. The pixels are exactly the ones Cairo wrote.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

/// Pictures with at least this many pixels are stored unfiltered.
inline constexpr int kUnfilteredFromPixels = 256 * 256;

/// The same picture re-encoded with no row filters (same colour type and pixels); the input
/// itself when it cannot be read.
std::vector<uint8_t> unfilteredPng(const std::vector<uint8_t>& png);

/// PNG file bytes of straight-alpha RGBA pixels (rows from the top, no gaps), stored unfiltered.
std::vector<uint8_t> unfilteredRgbaPng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace assetgen
