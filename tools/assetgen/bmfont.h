// Bitmap fonts in the AngelCode BMFont text form: glyphs rendered with Cairo into one page picture.
#pragma once

#include "tools/assetgen/palette.h"

#include <string>

namespace assetgen {

class Package;

/// How a bitmap font looks and which characters it holds.
struct FontSpec {
    std::string path;        ///< ".fnt" path in the package; the page is written beside it as NAME_0.png
    std::string face = "Tessaluna Label";
    double size = 32;        ///< nominal size in pixels
    std::string characters;  ///< characters to render (ASCII)
    Rgb top = palette::cream;     ///< glyph fill at the top of a line
    Rgb bottom = palette::cream;  ///< glyph fill at the baseline
    Rgb ink = palette::plum;      ///< outline colour
    double outline = 4;      ///< outline width in pixels
};

/// Printable ASCII, 32 to 126.
std::string printableAscii();

/// Render the font's page and write the page picture and the ".fnt" file.
void writeBitmapFont(Package& pkg, const FontSpec& spec);

}  // namespace assetgen
