// What the sprite shows after painting: the canvas, through one texture per canvas that later
// strokes update only where they wrote.
#include <gtest/gtest.h>

#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

class SpriteTextureTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        canvasFile_ = writePicture("lips.png", flatPicture(20, 20, {0, 0, 0, 255}));
        targetFile_ = writePicture("lips_red.png", flatPicture(20, 20, {255, 0, 0, 255}));
        // The sprite starts out blue, a colour found in neither file, so the tests can tell its
        // own picture from the canvas.
        sprite_ = spriteShowing(flatPicture(20, 20, {0, 0, 255, 255}));
    }
    // Without a sprite argument the stroke goes to the fixture's own sprite.
    void paintAt(eng::Vec2 at, eng::Sprite* sprite = nullptr) {
        stroke(sprite ? sprite : sprite_.get(), at, at, canvasFile_, targetFile_, DRAW_COPY, 3, false);
    }
    const eng::Image& canvas() { return *painter()->getInitImageIcon(canvasFile_); }

    std::string canvasFile_, targetFile_;
    eng::RefPtr<eng::Sprite> sprite_;
};

TEST_F(SpriteTextureTest, FirstStrokeGivesTheSpriteATextureOfTheCanvas) {
    eng::Texture2D* before = sprite_->getTexture();
    paintAt({10, 10});
    ASSERT_NE(sprite_->getTexture(), before);
    // The whole picture has to match, not just the circle: any blue pixel left over would fail
    // here.
    EXPECT_EQ(sprite_->getTexture()->getImage().pixels, canvas().pixels);
    EXPECT_EQ(sprite_->getContentSize(), eng::Size(20, 20));
}

TEST_F(SpriteTextureTest, LaterStrokesUpdateOnlyTheRectangleTheyWrote) {
    paintAt({10, 10});
    eng::Texture2D* texture = sprite_->getTexture();
    // Forgets what was marked so far, so that the rectangle read below belongs to the next stroke
    // alone.
    texture->clearDirtyRect();
    // Radius 3 at (5, 14): columns 3..7, sprite rows 12..16, picture rows 20 - 16 .. 20 - 12.
    paintAt({5, 14});
    EXPECT_EQ(sprite_->getTexture(), texture);
    // The rectangle counts rows from the top: sprite rows 12 to 16 become picture rows 4 to 8,
    // hence y = 4 and height 5.
    const eng::PixelRect dirty = texture->getDirtyRect();
    EXPECT_EQ((std::vector<int>{dirty.x, dirty.y, dirty.width, dirty.height}), (std::vector<int>{3, 4, 5, 5}));
    EXPECT_EQ(texture->getImage().pixels, canvas().pixels);
}

TEST_F(SpriteTextureTest, AStrokeThatWritesNothingLeavesTheSpriteAlone) {
    eng::Texture2D* before = sprite_->getTexture();
    // The circle lies wholly off the canvas, so even a first stroke does not swap the sprite's
    // texture.
    paintAt({-50, -50});
    EXPECT_EQ(sprite_->getTexture(), before);
}

TEST_F(SpriteTextureTest, SpritesResetByTheCallerGetTheCanvasBackOnTheirNextStroke) {
    paintAt({10, 10});
    // Holding a reference keeps the texture alive while the sprite shows another one, so the
    // address comparisons below stay meaningful.
    eng::RefPtr<eng::Texture2D> canvasTexture = sprite_->getTexture();
    sprite_->setTexture(canvasFile_);  // the caller shows the untouched picture again
    ASSERT_NE(sprite_->getTexture(), canvasTexture.get());
    paintAt({4, 4});
    EXPECT_EQ(sprite_->getTexture(), canvasTexture.get());
    // The texture holds both strokes, the one from before the reset and the one after it.
    EXPECT_EQ(canvasTexture->getImage().pixels, canvas().pixels);

    // A second sprite of the same canvas shows the same, complete canvas.
    auto other = spriteShowing(flatPicture(20, 20, {9, 9, 9, 9}));
    // This stroke writes only around (15, 15), yet the second sprite must also show the paint at
    // (10, 10) and (4, 4), which it gets by sharing the texture.
    paintAt({15, 15}, other.get());
    EXPECT_EQ(other->getTexture(), canvasTexture.get());
    EXPECT_EQ(other->getTexture()->getImage().pixels, canvas().pixels);
}

}  // namespace
}  // namespace painting_test
