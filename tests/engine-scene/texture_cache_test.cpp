// The texture cache keeps pictures no one shows any more only within its byte budget, the least
// recently asked for going first, and never drops one still shown; one purge frees what only a
// cached sprite frame held, whichever cache was built first.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

constexpr size_t kPictureBytes = 10 * 10 * 4;

class TextureCacheTest : public testing::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) writePicture(name, 10, 10);
    }
    static TextureCache& cache() { return Engine::current()->textures(); }
    /// Ends the frame: textures nothing retained are left to the cache alone.
    static void endFrame() { Engine::current()->autoreleasePool().drain(); }
    static bool held(const char* name) { return cache().getTextureForKey(name) != nullptr; }
};

TEST_F(TextureCacheTest, UnusedPicturesPastTheBudgetGoLeastRecentlyAskedFirst) {
    cache().setByteBudget(3 * kPictureBytes);
    for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_NE(cache().addImage(name), nullptr);
    endFrame();
    EXPECT_EQ(cache().bytes(), 3 * kPictureBytes);
    EXPECT_EQ(cache().unusedBytes(), 3 * kPictureBytes);
    cache().addImage("a.png");  // asked again: now the most recent
    ASSERT_NE(cache().addImage("d.png"), nullptr);
    EXPECT_FALSE(held("b.png")) << "the least recently asked for goes";
    EXPECT_TRUE(held("a.png"));
    EXPECT_TRUE(held("c.png"));
    EXPECT_TRUE(held("d.png")) << "the new picture is in use this frame";
    EXPECT_EQ(cache().bytes(), 3 * kPictureBytes);
}

TEST_F(TextureCacheTest, APictureStillShownStaysWhateverTheBudget) {
    Sprite* shown = Sprite::create("a.png");
    ASSERT_NE(shown, nullptr);
    stage()->addChild(shown);
    cache().addImage("b.png");
    endFrame();
    cache().setByteBudget(0);
    EXPECT_TRUE(held("a.png"));
    EXPECT_FALSE(held("b.png"));
    EXPECT_EQ(cache().bytes(), kPictureBytes);
    EXPECT_EQ(cache().unusedBytes(), 0u);
}

TEST_F(TextureCacheTest, OnePurgeFreesAPictureOnlyACachedSpriteFrameHeld) {
    // The frame cache first, so a purge in building order would see the texture still held.
    SpriteFrameCache& frames = Engine::current()->spriteFrames();
    ASSERT_NE(frames.getSpriteFrameByName("a.png"), nullptr);
    endFrame();
    director().purgeCachedData();
    EXPECT_FALSE(held("a.png"));
}

}  // namespace
}  // namespace eng
