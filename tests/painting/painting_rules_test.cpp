// The three painting rules, pixel by pixel, on small generated canvases.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/painting/painting_fixture.h"
#include "tests/support/row_names.h"

namespace painting_test {
namespace {

using PixelSet = std::set<std::pair<int, int>>;  // sprite-space (x, y)

/// Sprite-space pixels whose bytes differ between the two pictures.
PixelSet changedPixels(const eng::Image& before, const eng::Image& after) {
    // Both pictures must have the same size, since only the first one sets the loop bounds.
    PixelSet changed;
    // Rows run from 1 to height because spritePixel reads picture row height - y: y = 1 is the
    // last picture row, y = height is row 0, and y = 0 would lie past the end.
    for (int y = 1; y <= before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (!std::equal(spritePixel(before, x, y), spritePixel(before, x, y) + 4, spritePixel(after, x, y))) {
                changed.insert({x, y});
            }
        }
    }
    return changed;
}

/// Canvas pixels strictly inside a circle, keeping to columns 0..W-1 and rows 1..H.
PixelSet circleOnCanvas(int width, int height, int cx, int cy, int radius) {
    PixelSet pixels;
    for (int y = 1; y <= height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The strict comparison leaves the rim out: with radius 30 around (50, 50), pixel (79,
            // 50) gives 841 < 900 and counts, while (80, 50) gives 900 and does not.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius) pixels.insert({x, y});
        }
    }
    return pixels;
}

class PaintingRulesTest : public PaintingTest {
protected:
    /// Paints one stroke with a fresh canvas/target pair and returns the canvas afterwards.
    const eng::Image& paint(const eng::Image& canvas, const eng::Image& target, eng::Vec2 from, eng::Vec2 to,
                            DRAWTYPE type, int radius, bool isAuto) {
        // Only the first call in a test writes the files and makes the sprite. Later calls ignore
        // their canvas and target arguments and paint on top of the earlier strokes.
        if (canvasFile_.empty()) {
            canvasFile_ = writePicture("canvas.png", canvas);
            targetFile_ = writePicture("target.png", target);
            sprite_ = spriteShowing(canvas);
        }
        stroke(sprite_.get(), from, to, canvasFile_, targetFile_, type, radius, isAuto);
        // The reference leads to the painter's cached picture, not to a copy, so a value needed
        // from before the next stroke has to be read before paint is called again.
        return *painter()->getInitImageIcon(canvasFile_);
    }

    std::string canvasFile_, targetFile_;
    eng::RefPtr<eng::Sprite> sprite_;
};

// The two colours differ in all four bytes, so a painted pixel always shows up in changedPixels.
const eng::Color4B kBlank{0, 0, 0, 0};
const eng::Color4B kPaint{10, 20, 30, 40};

TEST_F(PaintingRulesTest, CopyRadius30ChangesExactlyThePixelsInsideTheCircle) {
    const eng::Image canvas = flatPicture(100, 100, kBlank), target = flatPicture(100, 100, kPaint);
    const eng::Image& painted = paint(canvas, target, {0, 0}, {50, 50}, DRAW_COPY, 30, false);
    EXPECT_EQ(changedPixels(canvas, painted), circleOnCanvas(100, 100, 50, 50, 30));
    EXPECT_TRUE(painter()->isChanged());
    const uint8_t* centre = spritePixel(painted, 50, 50);
    EXPECT_EQ(std::vector<uint8_t>(centre, centre + 4), (std::vector<uint8_t>{10, 20, 30, 40}));  // alpha too
}

TEST_F(PaintingRulesTest, CopyWithAutoAlsoPaintsEachStripsElevenBySixtyOneBand) {
    const eng::Image canvas = flatPicture(100, 100, kBlank), target = flatPicture(100, 100, kPaint);
    const eng::Image& painted = paint(canvas, target, {40, 50}, {50, 50}, DRAW_COPY, 30, true);
    PixelSet expected = circleOnCanvas(100, 100, 50, 50, 30);
    // One strip per column step from 40 to 50, each 11 columns wide, covers columns 35 to 55.
    // Unlike the circle, a strip includes its bounds: (50, 80) is 30 away from the centre, so only
    // the strip paints it.
    for (int s = 40; s <= 50; ++s) {
        for (int x = s - 5; x <= s + 5; ++x) {
            for (int y = 20; y <= 80; ++y) expected.insert({x, y});
        }
    }
    EXPECT_EQ(changedPixels(canvas, painted), expected);
}

struct EdgeCase {
    const char* name;
    eng::Vec2 at;
    // The circle's centre after the fraction of the point is cut off: 37.5 gives column 37 and
    // 29.5 gives row 29.
    int cx, cy;
};

class BrushOverEdgesTest : public PaintingRulesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BrushOverEdgesTest, WritesOnlyCanvasPixelsAndDropsRowZero) {
    const EdgeCase& c = GetParam();
    const eng::Image canvas = flatPicture(40, 30, kBlank), target = flatPicture(40, 30, kPaint);
    const eng::Image& painted = paint(canvas, target, {0, 0}, c.at, DRAW_COPY, 8, false);
    const PixelSet changed = changedPixels(canvas, painted);
    // For rightEdge the brush reaches column 44 of a canvas that ends at column 39. Written
    // without clipping, that pixel would land in column 4 of the neighbouring picture row, which
    // this comparison would report as an extra pixel.
    EXPECT_EQ(changed, circleOnCanvas(40, 30, c.cx, c.cy, 8));
    // Only the brush's own columns change: nothing wraps into the next or previous row.
    for (const auto& [x, y] : changed) EXPECT_LT(std::abs(x - c.cx), 8);
}

// With radius 8, leftEdge reaches down to column -5, bottomRow keeps only rows 1 to 7 of its
// circle, and outside misses the canvas altogether, so its expected set is empty.
INSTANTIATE_TEST_SUITE_P(Edges, BrushOverEdgesTest,
                         ::testing::Values(EdgeCase{"rightEdge", {37.5f, 15}, 37, 15}, EdgeCase{"leftEdge", {2, 15}, 2, 15},
                                           EdgeCase{"bottomRow", {20, 0}, 20, 0}, EdgeCase{"topRow", {20, 29.5f}, 20, 29},
                                           EdgeCase{"corner", {39, 30}, 39, 30}, EdgeCase{"outside", {60, -20}, 60, -20}),
                         tessaluna::testing::RowName());

// Each pass closes 40% of the remaining gap to the target: 200 - 0.4 * 100 = 160, then 160 - 0.4 *
// 60 = 136. The second call continues from the first one's result because the fixture keeps the
// canvas.
TEST_F(PaintingRulesTest, ClearMovesFortyPercentOfTheWayOnEveryPass) {
    const eng::Image canvas = flatPicture(20, 20, {200, 200, 200, 200}), target = flatPicture(20, 20, {100, 100, 100, 100});
    EXPECT_EQ(spritePixel(paint(canvas, target, {0, 0}, {10, 10}, DRAW_CLEAR, 5, false), 10, 10)[0], 160);
    const eng::Image& twice = paint(canvas, target, {0, 0}, {10, 10}, DRAW_CLEAR, 5, false);
    EXPECT_EQ(std::vector<uint8_t>(spritePixel(twice, 10, 10), spritePixel(twice, 10, 10) + 4),
              (std::vector<uint8_t>{136, 136, 136, 136}));
}

// Copying twice gives the same bytes as copying once, but a second clear moves the pixel further,
// so this rule reveals how many footprints covered it.
TEST_F(PaintingRulesTest, ClearPaintsOverlappingFootprintsOncePerFootprint) {
    const eng::Image canvas = flatPicture(20, 20, {200, 200, 200, 200}), target = flatPicture(20, 20, {100, 100, 100, 100});
    // Equal points: the circle, then a one-row strip from x = 5 to 15 through the point.
    const eng::Image& painted = paint(canvas, target, {10, 10}, {10, 10}, DRAW_CLEAR, 5, true);
    EXPECT_EQ(spritePixel(painted, 10, 10)[0], 136);  // circle and strip
    EXPECT_EQ(spritePixel(painted, 10, 11)[0], 160);  // circle only
    EXPECT_EQ(spritePixel(painted, 5, 10)[0], 160);   // strip only: on the circle's rim
    EXPECT_EQ(spritePixel(painted, 16, 10)[0], 200);  // neither
}

// The weight is k = (radius - d) / radius, with d the distance cut to a whole number. Colour and
// alpha are blended alike: at d = 5, k is 0.5, so colour goes from 0 to 100 and alpha from 100 to
// 150. The centre (20.5, 20.5) counts as pixel (20, 20).
TEST_F(PaintingRulesTest, CoverWeightIsFullAtTheCentreAndFallsLinearlyToTheEdge) {
    const eng::Image canvas = flatPicture(40, 40, {0, 0, 0, 100}), target = flatPicture(40, 40, {200, 200, 200, 200});
    const eng::Image& painted = paint(canvas, target, {0, 0}, {20.5f, 20.5f}, DRAW_COVER, 10, false);
    struct Case {
        int x, y;
        uint8_t colour, alpha;
    };
    const Case cases[] = {
        {20, 20, 200, 200},  // centre, k = 1
        {25, 20, 100, 150},  // same row, d = 5, k = 0.5
        {20, 15, 100, 150},  // same column
        {23, 24, 100, 150},  // d = trunc(sqrt(25)) = 5
        {29, 20, 20, 110},   // d = 9, k = 0.1
        {26, 27, 20, 110},   // d = trunc(sqrt(85)) = 9
        {30, 20, 0, 100},    // on the circle: untouched
    };
    for (const Case& c : cases) {
        const uint8_t* p = spritePixel(painted, c.x, c.y);
        EXPECT_EQ(p[0], c.colour) << c.x << "," << c.y;
        EXPECT_EQ(p[3], c.alpha) << c.x << "," << c.y;
    }
}

TEST_F(PaintingRulesTest, UnknownRulePaintsNothing) {
    const eng::Image canvas = flatPicture(20, 20, kBlank), target = flatPicture(20, 20, kPaint);
    paint(canvas, target, {0, 0}, {10, 10}, DRAW_COPY, 4, false);
    // The point (3, 3) lies away from the first circle, so anything this stroke wrote there would
    // add pixels to the changed set.
    const eng::Image& painted = paint(canvas, target, {0, 0}, {3, 3}, DRAWTYPE(7), 4, true);
    EXPECT_EQ(changedPixels(canvas, painted), circleOnCanvas(20, 20, 10, 10, 4));
    // The flag speaks for the latest stroke only; the copy stroke before it did change the canvas.
    EXPECT_FALSE(painter()->isChanged());
}

}  // namespace
}  // namespace painting_test
