// MP3 encoding of synthesised sounds with libmp3lame.
#pragma once

#include "tools/assetgen/synth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Package;

/// Encode mono samples as a constant-bit-rate MP3 stream (no tags, so the output is repeatable).
std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps = 96);
/// Encode and write an MP3 file.
void writeMp3(Package& pkg, const std::string& path, const Pcm& pcm, int kbps = 96);

}  // namespace assetgen
