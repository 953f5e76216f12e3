// Bitmap fonts in the AngelCode BMFont text form (".fnt"): the font description and the
// placement of a string's glyphs, which a bitmap-font label turns into textured quads.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/status.h"

namespace eng {

class FileUtils;

/// Page ids a font may use (0 up to this minus one): a page is a texture kept per label.
constexpr int kMaxBMFontPages = 16;
/// The largest char id: the last Unicode code point.
constexpr int kMaxBMFontCharId = 0x10FFFF;

/// One glyph: where it sits in its page picture and how it is placed on the line.
struct BMFontGlyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< rectangle in the page, origin top-left
    int xoffset = 0, yoffset = 0;             ///< from the pen at the line's top to the glyph's top-left
    int xadvance = 0;                         ///< pen step after the glyph
    int page = 0;
};

struct BMFontData {
    // info
    std::string face;
    int size = 0;
    int paddingUp = 0, paddingRight = 0, paddingDown = 0, paddingLeft = 0;
    int spacingX = 0, spacingY = 0;
    // common
    int lineHeight = 0;  ///< distance between lines
    int base = 0;        ///< from a line's top to the baseline
    int scaleW = 0, scaleH = 0;  ///< page picture size
    int pageCount = 0;
    /// Page id -> picture path, resolved against the .fnt file's folder.
    std::map<int, std::string> pages;
    std::unordered_map<char32_t, BMFontGlyph> glyphs;
    /// (first, second) -> extra advance added between the two.
    std::map<std::pair<char32_t, char32_t>, int> kernings;

    /// The glyph for a code point, or null when the font lacks it.
    const BMFontGlyph* findGlyph(char32_t c) const;
    /// Extra advance between two code points (0 when the pair has none).
    int kerning(char32_t first, char32_t second) const;
};

/// Parses the text of a .fnt file; fntPath names the file so page pictures can be found beside it.
/// Requires a "common" line with a positive lineHeight; unknown lines and keys are ignored.
/// Page ids beyond kMaxBMFontPages and char ids beyond Unicode refuse the file.
/// A Malformed status saying why when the text is not a usable font.
Result<BMFontData> parseBMFont(const std::string& text, const std::string& fntPath);
/// Finds a .fnt file through the search paths, reads and parses it (same failure rules; NotFound
/// when there is no such file).
Result<BMFontData> loadBMFont(const FileUtils& files, const std::string& name);

/// One placed glyph of a laid-out text.
struct BMFontQuad {
    char32_t codepoint = 0;
    int page = 0;
    Rect source;         ///< glyph rectangle in the page picture, pixels, origin top-left
    Rect dest;           ///< where it is drawn in label space, origin bottom-left, y up
    size_t index = 0;    ///< position of the character in the text (in code points)
    int line = 0;        ///< line number, 0 for the top line
};

struct BMFontLayout {
    std::vector<BMFontQuad> quads;  ///< in text order; glyphs of size 0 (spaces) included
    Size size;                      ///< widest line x (lines * lineHeight)
    int lineCount = 0;
};

/// Places the glyphs of a text. Lines are separated by '\n' ('\r' is ignored). The text block's
/// bottom-left corner is the origin and y points up: with H = lineCount * lineHeight, line i
/// has its top at H - i * lineHeight, and a glyph's rectangle spans x = pen + xoffset and
/// y = (line top - yoffset - height) upwards for its height. The pen starts each line at 0,
/// adds the kerning of the previous pair before a glyph and its xadvance after it. A line's
/// width is where the pen ends or a glyph's right edge, whichever is further. Characters the
/// font lacks are skipped (advance 0). An empty text has no lines and size 0 x 0.
BMFontLayout layoutText(const BMFontData& font, std::u32string_view text);
/// The same into a layout kept from an earlier text, whose storage it reuses.
void layoutText(const BMFontData& font, std::u32string_view text, BMFontLayout& layout);
/// The same for UTF-8 text (malformed bytes count as U+FFFD, usually a missing glyph).
BMFontLayout layoutText(const BMFontData& font, std::string_view utf8);

/// Decodes UTF-8 into code points; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
/// The same into a kept string, whose storage it reuses.
void decodeUtf8(std::string_view utf8, std::u32string& out);

}  // namespace eng
