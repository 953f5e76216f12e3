// Bitmap fonts: reading the text form and placing glyphs in label space.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/bmfont.h"

namespace eng {
namespace {

// 'A' and 'V' kern together; 'g' hangs below the baseline; there is no '?'.
const char* const kFont = R"(info face="Score Digits" size=32 bold=0 italic=0 charset="" unicode=1 padding=1,2,3,4 spacing=1,2
common lineHeight=40 base=30 scaleW=256 scaleH=128 pages=2 packed=0
page id=0 file="score_0.png"
page id=1 file="sub/score_1.png"
chars count=4
char id=65   x=0  y=0 width=20 height=25 xoffset=1 yoffset=5  xadvance=22 page=0 chnl=15
char id=86   x=20 y=0 width=18 height=25 xoffset=0 yoffset=5  xadvance=19 page=0 chnl=15
char id=32   x=0  y=0 width=0  height=0  xoffset=0 yoffset=0  xadvance=10 page=0 chnl=15
char id=103  x=40 y=3 width=15 height=30 xoffset=1 yoffset=12 xadvance=16 page=1 chnl=15
kernings count=1
kerning first=65 second=86 amount=-3
)";

// Parses kFont afresh for each caller. EXPECT is used because gtest's ASSERT macros return without
// a value, which a function with a result cannot do. If parsing fails, the parser's message is
// printed and the caller gets an empty BMFontData.
BMFontData font() {
    Result<BMFontData> f = parseBMFont(kFont, "/assets/fonts/score.fnt");
    EXPECT_TRUE(f) << f.status().message();
    return f.valueOr(BMFontData{});
}

TEST(BMFontTest, ReadsInfoCommonPagesGlyphsAndKernings) {
    const BMFontData f = font();
    EXPECT_EQ(f.face, "Score Digits");
    EXPECT_EQ(f.size, 32);
    // The first of the four padding numbers goes to up and the fourth to left; the second spacing
    // number goes to spacingY.
    EXPECT_EQ(f.paddingUp, 1);
    EXPECT_EQ(f.paddingLeft, 4);
    EXPECT_EQ(f.spacingY, 2);
    EXPECT_EQ(f.lineHeight, 40);
    EXPECT_EQ(f.base, 30);
    EXPECT_EQ(f.scaleW, 256);
    EXPECT_EQ(f.scaleH, 128);
    EXPECT_EQ(f.pageCount, 2);
    // Page names are resolved against the folder of the .fnt path given to the parser, keeping any
    // subfolder in the name.
    EXPECT_EQ(f.pages.at(0), "/assets/fonts/score_0.png");
    EXPECT_EQ(f.pages.at(1), "/assets/fonts/sub/score_1.png");
    ASSERT_EQ(f.glyphs.size(), 4u);
    const BMFontGlyph* g = f.findGlyph(U'g');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->y, 3);
    EXPECT_EQ(g->yoffset, 12);
    EXPECT_EQ(g->page, 1);
    EXPECT_EQ(f.findGlyph(U'?'), nullptr);
    // Kerning depends on the order of the pair: only 65 followed by 86 is listed, so the swapped
    // pair gives 0.
    EXPECT_EQ(f.kerning(U'A', U'V'), -3);
    EXPECT_EQ(f.kerning(U'V', U'A'), 0);
}

TEST(BMFontTest, PlacesGlyphsFromTheTopOfEachLineWithKerning) {
    // The pen starts at 0. 'A' lands at 0+1 and moves it to 22, 'V' lands at 22-3 and moves it to
    // 38, the space moves it to 48, and 'g' lands at 48+1 and moves it to 64, the width of the
    // block.
    const BMFontLayout layout = layoutText(font(), std::string("AV g"));
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.lineCount, 1);
    // y = line top (40) - yoffset - height.
    EXPECT_EQ(layout.quads[0].dest, Rect(1, 10, 20, 25));
    EXPECT_EQ(layout.quads[1].dest, Rect(19, 10, 18, 25)) << "pen 22, kerned back by 3";
    // A space still gets a quad, though an empty one, which is why four are expected above.
    EXPECT_EQ(layout.quads[2].dest.size, Size(0, 0));
    EXPECT_EQ(layout.quads[3].dest, Rect(49, -2, 15, 30)) << "descender reaches below the block";
    EXPECT_EQ(layout.quads[3].source, Rect(40, 3, 15, 30));
    EXPECT_EQ(layout.quads[3].page, 1);
    EXPECT_EQ(layout.size, Size(64, 40));
}

TEST(BMFontTest, LinesStackDownwardsAndMissingGlyphsTakeNoRoom) {
    const BMFontLayout layout = layoutText(font(), std::string("A\nV?V\n"));
    EXPECT_EQ(layout.lineCount, 3);
    ASSERT_EQ(layout.quads.size(), 3u);
    EXPECT_EQ(layout.quads[0].dest.origin, Vec2(1, 80 + 10)) << "top line of three";
    EXPECT_EQ(layout.quads[1].dest.origin, Vec2(0, 40 + 10));
    EXPECT_EQ(layout.quads[1].line, 1);
    EXPECT_EQ(layout.quads[2].dest.origin, Vec2(19, 50)) << "'?' skipped with no advance";
    // The index counts every character of the text, newlines and skipped ones included: A=0,
    // newline=1, V=2, ?=3, V=4.
    EXPECT_EQ(layout.quads[2].index, 4u);
    // The width is where the pen ends, 19+19=38, not the right edge of the last glyph, 19+18=37.
    EXPECT_EQ(layout.size, Size(38, 120)) << "widest line, three line heights";

    EXPECT_EQ(layoutText(font(), std::string()).size, Size(0, 0));
    EXPECT_EQ(layoutText(font(), std::u32string(U"A\u00e9A")).quads[1].dest.origin.x, 23) << "unknown 'é' skipped";
}

TEST(BMFontTest, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u32string(U"A\u00e9\u20ac\U0001F600"));
    // The literal is split because a hex escape takes in every hex digit after it, and 'A' is one.
    EXPECT_EQ(decodeUtf8("\xFF" "A"), std::u32string(U"\uFFFDA"));
    EXPECT_EQ(decodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD")) << "cut short";
    // These two bytes would spell '/' in a longer form than needed, which UTF-8 forbids; each byte
    // is replaced on its own.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD")) << "overlong form";
}

TEST(BMFontTest, RejectsTextsThatAreNotUsableFonts) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no common line", "info face=\"x\" size=3\nchar id=65 x=0\n"},
        {"zero line height", "common lineHeight=0 base=1\n"},
        {"bad number", "common lineHeight=40\nchar id=65 x=abc\n"},
        {"unclosed quote", "info face=\"x size=3\ncommon lineHeight=40\n"},
        {"binary form", std::string("BMF\x03\x01", 5)},
        {"page id past int", "common lineHeight=40\npage id=2147483647 file=\"a.png\"\n"},
        {"page id of a huge table", "common lineHeight=40\npage id=1000000000 file=\"a.png\"\n"},
        {"negative page id", "common lineHeight=40\npage id=-1 file=\"a.png\"\n"},
        {"char id past Unicode", "common lineHeight=40\nchar id=1114112 x=0\n"},
        {"negative char id", "common lineHeight=40\nchar id=-5 x=0\n"},
    };
    for (const auto& [name, text] : cases) {
        Result<BMFontData> parsed = parseBMFont(text, "f.fnt");
        EXPECT_FALSE(parsed) << name;
        EXPECT_FALSE(parsed.status().message().empty()) << name;
    }
    // The accepted side of the id limits: 1114111 is the last Unicode code point, one below the
    // rejected case. Page 15 is fine even with no pages before it.
    EXPECT_TRUE(parseBMFont("common lineHeight=40\npage id=15 file=\"a.png\"\nchar id=1114111\n", "f.fnt"));
    // Unknown lines and keys are no reason to fail; Windows line ends are fine.
    EXPECT_TRUE(parseBMFont("common lineHeight=40 base=30 extra=\"a b\"\r\nfancy stuff=1\r\n", "f.fnt"));
}

}  // namespace
}  // namespace eng
