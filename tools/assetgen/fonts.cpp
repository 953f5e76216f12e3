// Bitmap fonts: "fonts/label.fnt" for every text label, "fonts/digits.fnt" for big coin counts and scores.
#include "tools/assetgen/bmfont.h"
#include "tools/assetgen/parts.h"

namespace assetgen {

// Both fonts go through the same writer and differ just in their specs, so a new look or size is a
// change of values here. Labels ask for the whole printable ASCII range.
void generateFonts(Package& pkg) {
    writeBitmapFont(pkg, FontSpec{.path = "fonts/label.fnt",
                                  .face = "Tessaluna Label",
                                  .size = 30,
                                  .characters = printableAscii(),
                                  .top = palette::cream,
                                  .bottom = palette::cream.mix(palette::blush, 0.35),
                                  .ink = palette::plum,
                                  .outline = 4});
    // The characters are listed by hand: a number format that needs another sign, such as a comma,
    // must have it added to this string.
    writeBitmapFont(pkg, FontSpec{.path = "fonts/digits.fnt",
                                  .face = "Tessaluna Digits",
                                  .size = 56,
                                  .characters = " 0123456789+-x:/.%",
                                  .top = palette::butter.lighter(0.5),
                                  .bottom = palette::peach,
                                  .ink = palette::plum,
                                  .outline = 6});
}

}  // namespace assetgen
