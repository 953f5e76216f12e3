// Canvas and target caches: each file loaded once, canvases reloaded or replaced in place,
// and pictures that cannot be loaded paint nothing.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

class PictureCacheTest : public PaintingTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it creates the folder that writePicture saves
        // into.
        PaintingTest::SetUp();
        // Red tells the pictures apart in the tests below: 50 is the untouched canvas, 250 is
        // paint taken from the target.
        original_ = flatPicture(16, 16, {50, 60, 70, 255});
        canvasFile_ = writePicture("face.png", original_);
        targetFile_ = writePicture("face_done.png", flatPicture(16, 16, {250, 0, 0, 255}));
        sprite_ = spriteShowing(original_);
    }
    // Starts and ends at the same point without isAuto, so just one circle is painted; with radius
    // 3 it covers two pixels to each side of its centre.
    void paintAt(eng::Vec2 at) { stroke(sprite_.get(), at, at, canvasFile_, targetFile_, DRAW_COPY, 3, false); }
    // Asks the cache on each call, which also loads the canvas if it is not there yet.
    const eng::Image& canvas() { return *painter()->getInitImageIcon(canvasFile_); }

    eng::Image original_;
    std::string canvasFile_, targetFile_;
    eng::RefPtr<eng::Sprite> sprite_;
};

TEST_F(PictureCacheTest, EachFileIsLoadedOncePerCache) {
    eng::Image* canvas = painter()->getInitImageIcon(canvasFile_);
    // The same address means the second request was answered from the cache, not by loading the
    // file again.
    EXPECT_EQ(painter()->getInitImageIcon(canvasFile_), canvas);
    // The same file as a target is a separate picture: painting the canvas never changes it.
    eng::Image* target = painter()->getDrawImageIcon(canvasFile_);
    EXPECT_NE(target, canvas);
    EXPECT_EQ(painter()->getDrawImageIcon(canvasFile_), target);
    EXPECT_EQ(painter()->getInitIcons().size(), 1u);
    EXPECT_EQ(painter()->getDrawIcons().size(), 1u);
    EXPECT_EQ(painter()->getInitIcons()[0].fileName, canvasFile_);
}

// The circles cover columns 2 to 6 and 10 to 14 and do not overlap. If the second drag started
// from the file again, (4, 4) would be back at 50.
TEST_F(PictureCacheTest, PaintingStaysOnTheCanvasAcrossDrags) {
    paintAt({4, 4});
    paintAt({12, 12});
    EXPECT_EQ(spritePixel(canvas(), 4, 4)[0], 250);
    EXPECT_EQ(spritePixel(canvas(), 12, 12)[0], 250);
    EXPECT_EQ(painter()->getInitIcons().size(), 1u);
}

TEST_F(PictureCacheTest, ClearingAFileThatWasNeverACanvasChangesNothing) {
    paintAt({8, 8});
    // A copy is needed here, since canvas() returns a reference to the very picture that the calls
    // below might change.
    const eng::Image painted = canvas();
    painter()->onClearDrawImage(pathOf("never_used.png"));
    painter()->onClearDrawImage(targetFile_);  // cached, but only as a target
    EXPECT_EQ(canvas().pixels, painted.pixels);
    EXPECT_EQ(painter()->getInitIcons().size(), 1u);
    EXPECT_EQ(painter()->getDrawIcons().size(), 1u);
}

TEST_F(PictureCacheTest, ClearingACanvasReloadsItInPlaceAndTheSpriteCatchesUpOnItsNextStroke) {
    paintAt({4, 4});
    eng::Image* before = painter()->getInitImageIcon(canvasFile_);
    const std::vector<uint8_t> shown = sprite_->getTexture()->getImage().pixels;

    painter()->onClearDrawImage(canvasFile_);
    // The picture object survives the reload, so pointers handed out earlier stay usable and show
    // the new content.
    EXPECT_EQ(painter()->getInitImageIcon(canvasFile_), before);
    EXPECT_EQ(canvas().pixels, original_.pixels);
    EXPECT_EQ(sprite_->getTexture()->getImage().pixels, shown);  // untouched until the next stroke

    paintAt({12, 12});
    const eng::Image& now = sprite_->getTexture()->getImage();
    // The second stroke wrote only around (12, 12). Updating just that rectangle would leave the
    // old paint at (4, 4) on the sprite, so after a reload the whole canvas has to reach the
    // texture.
    EXPECT_EQ(now.pixels, canvas().pixels);
    EXPECT_EQ(spritePixel(now, 4, 4)[0], 50);  // the first stroke is gone
    EXPECT_EQ(spritePixel(now, 12, 12)[0], 250);
}

TEST_F(PictureCacheTest, DrawImageAllReplacesTheCanvasInPlaceUnderItsOwnName) {
    paintAt({4, 4});
    eng::Image* before = painter()->getInitImageIcon(canvasFile_);
    painter()->onDrawImageAll(canvasFile_, targetFile_);
    EXPECT_EQ(painter()->getInitImageIcon(canvasFile_), before);
    ASSERT_EQ(painter()->getInitIcons().size(), 1u);
    // The entry keeps the canvas's name although its pixels now come from the target; under
    // another name the next request for the canvas would load the unpainted file.
    EXPECT_EQ(painter()->getInitIcons()[0].fileName, canvasFile_);
    EXPECT_EQ(canvas().pixels, eng::loadImage(targetFile_).pixels);
    // A canvas that was never cached gets no entry from this call.
    painter()->onDrawImageAll(pathOf("never_used.png"), targetFile_);
    EXPECT_EQ(painter()->getInitIcons().size(), 1u);
}

TEST_F(PictureCacheTest, PicturesThatCannotBeLoadedPaintNothing) {
    eng::Texture2D* shown = sprite_->getTexture();
    const std::vector<uint8_t> shownPixels = shown->getImage().pixels;
    const std::string wrongSize = writePicture("small.png", flatPicture(8, 8, {1, 2, 3, 4}));
    const std::string brokenFile = pathOf("broken.png");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // painter opens the file.
    std::ofstream(brokenFile) << "not a picture";
    struct Case {
        const char* name;
        std::string canvas, target;
    };
    // Each row spoils one thing: the canvas file, the target file, the match of their sizes, or
    // the content of a file that does exist.
    const Case cases[] = {
        {"missing canvas", pathOf("missing.png"), targetFile_},
        {"missing target", canvasFile_, pathOf("missing_done.png")},
        {"target of another size", canvasFile_, wrongSize},
        {"broken file", brokenFile, targetFile_},
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
            // The points differ and isAuto is on, so a stroke with good pictures would have
            // several footprints; here none may be left behind.
            stroke(sprite_.get(), {2, 2}, {8, 8}, c.canvas, c.target, type, 5, true);
            EXPECT_FALSE(painter()->isChanged()) << c.name;
            EXPECT_TRUE(painter()->getDrawRects().empty()) << c.name;
        }
        EXPECT_EQ(canvas().pixels, original_.pixels) << c.name;
        EXPECT_EQ(sprite_->getTexture(), shown) << c.name;
    }
    // Four cases under three rules make twelve strokes, yet four lines are expected, so a failure
    // has to be remembered after its first report.
    const std::string log = ::testing::internal::GetCapturedStderr();
    // One line per bad file or pair, however many strokes meet it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
    EXPECT_NE(log.find("missing.png"), std::string::npos) << log;
    EXPECT_NE(log.find("same size"), std::string::npos) << log;
    // A failed load still yields a picture object, an empty one, and not a null pointer.
    EXPECT_TRUE(painter()->getInitImageIcon(pathOf("missing.png"))->empty());
    EXPECT_EQ(shown->getImage().pixels, shownPixels);
}

TEST_F(PictureCacheTest, NullSpriteDoesNothing) {
    painter()->onDrawBegan({1, 1});
    painter()->onDrawImage(nullptr, {8, 8}, canvasFile_, targetFile_, DRAW_COPY, 3, true);
    // The last point stays where onDrawBegan put it and does not move on to (8, 8).
    EXPECT_EQ(painter()->getLastPoint(), eng::Vec2(1, 1));
    // Looks at the list itself, because getInitImageIcon would load the file and add the entry
    // whose absence is checked.
    EXPECT_TRUE(painter()->getInitIcons().empty());
}

}  // namespace
}  // namespace painting_test
