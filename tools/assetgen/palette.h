// The package's pastel palette: every picture is painted from these named colours and their tints.
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

/// A colour with channels 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;

    /// Colour from a 0xRRGGBB literal.
    static constexpr Rgb hex(uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    /// Blend towards another colour by t (0 = this, 1 = other).
    constexpr Rgb mix(Rgb o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    /// Tint towards white by t.
    constexpr Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
    /// Shade towards the palette's ink by t, so shadows stay warm instead of grey.
    constexpr Rgb darker(double t) const;
    /// Channels as 0..255 integers, for scene files and particle colours.
    constexpr int r8() const { return to8(r); }
    constexpr int g8() const { return to8(g); }
    constexpr int b8() const { return to8(b); }

private:
    static constexpr int to8(double c) { return int(std::clamp(c, 0.0, 1.0) * 255.0 + 0.5); }
};

/// The ten named colours of the package.
namespace palette {
inline constexpr Rgb cream = Rgb::hex(0xFFF6E9);    ///< paper: backgrounds, button faces
inline constexpr Rgb blush = Rgb::hex(0xF9C6D3);    ///< soft pink: main accent
inline constexpr Rgb rose = Rgb::hex(0xE9879F);     ///< deep pink: current/selected, hearts
inline constexpr Rgb peach = Rgb::hex(0xFFCBA4);    ///< warm orange: skin shadow, balloons
inline constexpr Rgb butter = Rgb::hex(0xFFE08A);   ///< yellow: stars, coins
inline constexpr Rgb mint = Rgb::hex(0xA9E5C9);     ///< green: spa, cucumbers, mask
inline constexpr Rgb sky = Rgb::hex(0xA6D6F2);      ///< blue: water, bubbles
inline constexpr Rgb lavender = Rgb::hex(0xC7B5EA); ///< violet: frames, other/idle
inline constexpr Rgb skin = Rgb::hex(0xFFE4D2);     ///< the girl's skin
inline constexpr Rgb plum = Rgb::hex(0x6E4F73);     ///< ink: outlines and text
}  // namespace palette

constexpr Rgb Rgb::darker(double t) const { return mix(palette::plum, t); }

}  // namespace assetgen
