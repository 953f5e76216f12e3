// The makeup colours, one set of twelve per feature (item 1 first), shared by the tools' flags, the
// colour lists' icons and the coloured face pictures, so a colour looks the same everywhere.
#pragma once

#include "tools/assetgen/palette.h"

#include <array>

namespace assetgen::makeup {

using namespace palette;

inline constexpr int kColourCount = 12;
using Colours = std::array<Rgb, kColourCount>;

/// Eyebrow pencil: blondes to browns, then greys
inline constexpr Colours kBrow = {Rgb::hex(0xE2C08F), Rgb::hex(0xCFA574), Rgb::hex(0xBA8A5C), Rgb::hex(0xA47248), Rgb::hex(0x8C5C38),
    Rgb::hex(0x74482C), Rgb::hex(0x5E3A24), Rgb::hex(0x4A2E20), Rgb::hex(0xB8B0B4), Rgb::hex(0x918991),
    Rgb::hex(0x6A646E), Rgb::hex(0x423C48)};
/// Eyeliner pencil: soft darks to deep inks
inline constexpr Colours kLiner = {Rgb::hex(0x8E7A9E), Rgb::hex(0x2E2A33), Rgb::hex(0x5A3A28), Rgb::hex(0x6B3F7A), Rgb::hex(0x3B4A6B),
    Rgb::hex(0x2F5A7A), Rgb::hex(0x2E6B5E), Rgb::hex(0x3E6B3A), Rgb::hex(0x8A6A3A), Rgb::hex(0x7A2E4A),
    Rgb::hex(0x5E5E66), Rgb::hex(0x1E4E8C)};
/// Mascara: blacks and browns, then blues and jewel tones
inline constexpr Colours kLash = {Rgb::hex(0x2A262E), Rgb::hex(0x4A4452), Rgb::hex(0x4B3326), Rgb::hex(0x6A4530), Rgb::hex(0x8A5E3E),
    Rgb::hex(0x2C3A66), Rgb::hex(0x3560A8), Rgb::hex(0x2F7FA8), Rgb::hex(0x2F6A55), Rgb::hex(0x5A3F8A),
    Rgb::hex(0x7A3F6A), Rgb::hex(0x1E2850)};
/// Eye shadow: the package's pastels, then richer earth and violet
inline constexpr Colours kShadow = {blush, peach, butter, Rgb::hex(0xC9E8B5), mint, sky, Rgb::hex(0xB7C2F0), lavender, Rgb::hex(0xE2B0E4),
    Rgb::hex(0xD8B89A), Rgb::hex(0xB4875A), Rgb::hex(0x9C87C2)};
/// Blush: pinks, peaches and corals, then berry
inline constexpr Colours kBlush = {Rgb::hex(0xFAD0D6), blush, Rgb::hex(0xF5A8B8), Rgb::hex(0xF090A6), rose, peach, Rgb::hex(0xFBB08E),
    Rgb::hex(0xF79A7E), Rgb::hex(0xE88A8A), Rgb::hex(0xE6A4C4), Rgb::hex(0xC98AC0), Rgb::hex(0xD87090)};
/// Lipstick: a natural baby pink first, then candy pinks, corals and reds to berry and wine
inline constexpr Colours kLip = {Rgb::hex(0xF7B8C4), Rgb::hex(0xF4869F), Rgb::hex(0xE0315A), Rgb::hex(0xF2705E),
    Rgb::hex(0xFF9470), Rgb::hex(0xE83A3A), Rgb::hex(0xC81E3C), Rgb::hex(0xA8143A), Rgb::hex(0xD4508A),
    Rgb::hex(0xB03A7A), Rgb::hex(0x8A2457), Rgb::hex(0x641530)};
/// Contact lenses: natural brown first, then hazel, greens, blues, greys and fantasy shades.
inline constexpr Colours kLens = {Rgb::hex(0x8A5A3C), Rgb::hex(0xA8793A), Rgb::hex(0x5FA86E), Rgb::hex(0x3E8F8A),
    Rgb::hex(0x5EA8E0), Rgb::hex(0x3B62B8), Rgb::hex(0x9AA4B4), Rgb::hex(0x8C6CC8), Rgb::hex(0xE07AA8),
    Rgb::hex(0xE0A040), Rgb::hex(0xC04050), Rgb::hex(0x2E2A40)};

}  // namespace assetgen::makeup
