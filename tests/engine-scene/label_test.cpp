/*
 * Checks how labels measure, draw and share bitmap fonts. The fixture writes a small font and its
 * page picture under the asset root, and the tests build labels from it by path. Drawing is
 * checked by visiting a label with a renderer that stores vertices instead of drawing them, so
 * positions, colours and texture coordinates compare as plain numbers. Parsed fonts stay in the
 * engine's font cache, so a rewritten font file shows only after that cache is cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/texture.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

using testing::LogCapture;

/// Keeps every drawn quad.
class QuadRecorder final : public Renderer {
public:
    struct Quad {
        const Texture2D* texture;
        std::vector<Vertex> corners;
    };
    void beginFrame(Size, Color4B, bool) override {}
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count, const uint16_t*, size_t,
                       BlendFunc) override {
        // The vertices are copied so that they can be read after visit() returns. One call becomes
        // one entry and the indices are ignored, so the tests count on a separate call for each
        // glyph.
        quads.push_back({texture, std::vector<Vertex>(vertices, vertices + count)});
    }
    void endFrame() override {}
    std::vector<Quad> quads;
};

// A font whose "A" is 8 x 10 at (16, 0) of a 64 x 32 page, advancing 9; space advances 5.
std::string fontText(int lineHeight) {
    return "info face=\"T\" size=10\n"
           "common lineHeight=" + std::to_string(lineHeight) + " base=8 scaleW=64 scaleH=32 pages=1\n"
           "page id=0 file=\"page.png\"\n"
           "chars count=2\n"
           "char id=65 x=16 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=9 page=0\n"
           "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n";
}

class LabelTest : public testing::AssetTest {
protected:
    void SetUp() override {
        // The base goes first: it sets root_, from which both writers below build their paths.
        AssetTest::SetUp();
        writePicture("fonts/page.png", 64, 32);
        writeFile("fonts/t.fnt", fontText(12));
    }
};

TEST_F(LabelTest, TakesItsSizeFromTheLaidOutText) {
    Label* label = Label::createWithBMFont("fonts/t.fnt", "AA A");
    EXPECT_STREQ(label->getTypeName(), "label");
    // The advances add up to 9 + 9 + 5 + 9 = 32, and a single line is 12 high.
    EXPECT_EQ(label->getContentSize(), Size(32, 12));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("A\nAA");
    EXPECT_EQ(label->getString(), "A\nAA");
    // The widest line decides the width, 9 + 9 = 18, and two lines of 12 make 24.
    EXPECT_EQ(label->getContentSize(), Size(18, 24));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, DrawsOneQuadPerVisibleGlyphInTheLabelsColour) {
    Label* label = Label::createWithBMFont("fonts/t.fnt", "A A");
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 50);
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    QuadRecorder recorder;
    label->visit(recorder, DrawState{});

    ASSERT_EQ(recorder.quads.size(), 2u) << "the space has no quad";
    const auto& second = recorder.quads[1];
    ASSERT_NE(second.texture, nullptr);
    EXPECT_EQ(second.texture->getPixelsWide(), 64);
    ASSERT_EQ(second.corners.size(), 4u);
    // The second "A" starts after 9 + 5 points; its top is the line's top (12 high).
    EXPECT_EQ(second.corners[0].position, Vec2(114, 52));
    // Corner 0 is bottom left and corner 3 top right. The line's top is 50 + 12 = 62, the glyph
    // hangs 10 down from it to 52, and 114 + 8 = 122.
    EXPECT_EQ(second.corners[3].position, Vec2(122, 62));
    // Opacity ends up as the vertex alpha; red stays 255 and is not multiplied by it.
    EXPECT_EQ(second.corners[0].color, (Color4B{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(second.corners[0].uv.x, 16.0f / 64);
    // v runs down from the page's top, so the bottom corner has the larger value.
    EXPECT_FLOAT_EQ(second.corners[0].uv.y, 10.0f / 32);
    EXPECT_FLOAT_EQ(second.corners[3].uv.x, 24.0f / 64);
    EXPECT_FLOAT_EQ(second.corners[3].uv.y, 0.0f);
}

TEST_F(LabelTest, AMissingFontIsReportedOnceAndTheLabelKeepsItsText) {
    LogCapture log;
    Label* a = Label::createWithBMFont("fonts/none.fnt", "12");
    Label* b = Label::createWithBMFont("fonts/none.fnt", "34");
    // Reading the lines ends the capture, so it covers just the two creations.
    const auto errors = log.errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fonts/none.fnt"), std::string::npos);
    EXPECT_FALSE(a->hasFont());
    b->setString("56");
    EXPECT_EQ(b->getString(), "56");
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    QuadRecorder recorder;
    b->visit(recorder, DrawState{});
    EXPECT_TRUE(recorder.quads.empty());
}

TEST_F(LabelTest, AFontIsParsedOnceForEveryLabel) {
    Label::createWithBMFont("fonts/t.fnt", "A");
    writeFile("fonts/t.fnt", fontText(40));
    // Still 12 although the file now says 40: the second label uses the font parsed for the first.
    EXPECT_EQ(Label::createWithBMFont("fonts/t.fnt", "A")->getContentSize().height, 12);
    Engine::current()->fonts().clear();
    EXPECT_EQ(Label::createWithBMFont("fonts/t.fnt", "A")->getContentSize().height, 40);
}

}  // namespace
}  // namespace eng
