/*
 * Captures nodes into render textures and reads the pixels back, checking placement, clearing,
 * sharing, lifetime and saving; a last test follows the points of a motion streak. Captures run
 * from begin or beginWithClear through visit to end, while clear works by itself. The lifetime
 * tests drain the autorelease pool before they look at what is left, because objects fresh from
 * create are still held by it. Pixels are addressed from the bottom, as world positions are, and
 * turned into image rows by a helper.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/actions_instant.h"
#include "engine/core/engine.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_texture.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class RenderTextureTest : public testing::EngineTest {
protected:
    static Sprite* solid(Color4B c, int w, int h) {
        Image img = Image::blank(w, h);
        // Copies four bytes starting at r, which needs Color4B to keep r, g, b and a next to each
        // other in that order, as the picture's texels do.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) std::copy_n(&c.r, 4, img.at(x, y));
        return Sprite::createWithTexture(Texture2D::createWithImage(img));
    }
    static Color4B pixel(const Image& img, int x, int yFromBottom) {
        // Row 0 of an image is its top: in a picture 30 high, yFromBottom 0 reads row 29 and 9
        // reads row 20.
        const uint8_t* p = img.at(x, img.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(RenderTextureTest, CapturesNodesWhereTheyAreInTheWorld) {
    RenderTexture* rt = RenderTexture::create(40, 30);
    Sprite* red = solid({255, 0, 0, 255}, 10, 10);
    red->setPosition(25, 5);  // covers x 20..29, y 0..9
    stage()->addChild(red);
    rt->beginWithClear({0, 0, 255, 255});
    rt->visit(red);
    rt->end();
    const Image& img = rt->getImage();
    EXPECT_EQ(pixel(img, 20, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(img, 29, 9), (Color4B{255, 0, 0, 255}));
    // This pixel and the next lie one step outside the sprite's left and top edges, so a capture
    // shifted or enlarged by a pixel fails.
    EXPECT_EQ(pixel(img, 19, 0), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixel(img, 20, 10), (Color4B{0, 0, 255, 255}));
    // The sprite that shows the capture shows the capture's own pixels, not a copy of them.
    EXPECT_EQ(rt->getTexture()->getImage().pixels.data(), img.pixels.data());
    EXPECT_FALSE(rt->getTexture()->getDirtyRect().empty()) << "the screen's copy is told to update";
}

TEST_F(RenderTextureTest, ATextureShownElsewhereKeepsTheLastCaptureWhenItsRenderTextureGoes) {
    RefPtr<Texture2D> kept;
    {
        RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
        rt->clear({10, 20, 30, 255});
        kept = rt->getTexture();
    }
    director().engine().autoreleasePool().drain();
    // A count of exactly one means that only kept holds the texture, so its pixels must outlive
    // the render texture that drew them.
    ASSERT_EQ(kept->getReferenceCount(), 1u) << "the render texture is gone";
    EXPECT_EQ(pixel(kept->getImage(), 1, 1), (Color4B{10, 20, 30, 255}));
}

TEST_F(RenderTextureTest, ASharingRenderTextureShowsTheSourcesPictureAndKeepsItAlive) {
    RefPtr<RenderTexture> sharer;
    // Watches without keeping alive: it turns false once the node is gone, so it can tell whether
    // the sharer alone holds the source.
    NodeRef<RenderTexture> source;
    {
        RenderTexture* rt = RenderTexture::create(4, 4);
        rt->clear({10, 20, 30, 255});
        source = rt;
        sharer = RenderTexture::createSharing(rt);
    }
    director().engine().autoreleasePool().drain();
    ASSERT_TRUE(source) << "the sharer keeps its source";
    EXPECT_EQ(sharer->getTexture(), source->getTexture()) << "one picture, shown by both";
    EXPECT_EQ(sharer->getContentSize(), Size(4, 4));
    sharer->clear({40, 50, 60, 255});
    EXPECT_EQ(pixel(source->getImage(), 1, 1), (Color4B{40, 50, 60, 255})) << "drawing into either shows in both";
    EXPECT_EQ(sharer->getImage().pixels.data(), source->getTexture()->getImage().pixels.data());
    sharer = {};
    director().engine().autoreleasePool().drain();
    EXPECT_FALSE(source) << "the source goes with its last sharer";
    EXPECT_EQ(RenderTexture::createSharing(nullptr), nullptr);
}

TEST_F(RenderTextureTest, BeginWithoutClearKeepsEarlierDrawing) {
    RenderTexture* rt = RenderTexture::create(20, 10);
    Sprite* left = solid({0, 255, 0, 255}, 10, 10);
    left->setPosition(5, 5);
    Sprite* right = solid({255, 255, 0, 255}, 10, 10);
    right->setPosition(15, 5);
    stage()->addChild(left);
    stage()->addChild(right);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visit(left);
    rt->end();
    // A plain begin leaves the picture as it is. If it cleared, the green half drawn in the first
    // pass would be lost.
    rt->begin();
    rt->visit(right);
    rt->end();
    EXPECT_EQ(pixel(rt->getImage(), 2, 2), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixel(rt->getImage(), 17, 2), (Color4B{255, 255, 0, 255}));
}

TEST_F(RenderTextureTest, SavingHappensAfterTheNextFrame) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tessaluna-rt-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    director().getFileUtils().setWritablePath(dir.string());
    RenderTexture* rt = RenderTexture::create(8, 8);
    stage()->addChild(rt);
    rt->clear({10, 20, 30, 255});
    bool saved = false;
    std::string path;
    // The callback writes to locals by reference, so it has to run while this test is still
    // active; frames(1) brings it about.
    rt->saveToFile("capture.png", [&](bool ok, const std::string& p) { saved = ok; path = p; });
    EXPECT_FALSE(saved);
    frames(1);
    ASSERT_TRUE(saved);
    Image back = loadImage(path);
    ASSERT_EQ(back.width, 8);
    EXPECT_EQ(pixel(back, 3, 3), (Color4B{10, 20, 30, 255}));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderTextureTest, MotionStreakRecordsAndFadesItsTrail) {
    MotionStreakDef def;
    def.fadeSeconds = 0.5f;
    def.minSegment = 2;
    MotionStreak* streak = MotionStreak::create(def);
    stage()->addChild(streak);
    // Steps of 5 exceed the minimum segment of 2, so all ten positions from 0 to 45 are recorded,
    // one per frame.
    for (int i = 0; i < 10; ++i) {
        streak->setPosition(float(i * 5), 0);
        frames(1);
    }
    EXPECT_EQ(streak->getPointCount(), 10u);
    advance(1);
    EXPECT_EQ(streak->getPointCount(), 1u);  // only the resting head remains
}

}  // namespace
}  // namespace eng
