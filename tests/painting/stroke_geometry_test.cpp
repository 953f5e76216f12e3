// Brush footprints of a stroke: the circle at the new point first, then with isAuto one strip
// per pixel step from the previous point towards the new one.
#include <gtest/gtest.h>

#include <vector>

#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

class StrokeGeometryTest : public PaintingTest {
protected:
    const std::vector<DrawRect>& decode(eng::Vec2 from, eng::Vec2 to, DRAWTYPE type, int radius, bool isAuto) {
        painter()->setDrawType(type);
        painter()->setRadius(radius);
        painter()->setIsAuto(isAuto);
        painter()->onDecodeDrawImage(from, to);
        return painter()->getDrawRects();
    }
};

TEST_F(StrokeGeometryTest, WithoutAutoOnlyTheCircleAtTheNewPointHoweverFarTheJump) {
    const auto& rects = decode({10, 10}, {300.7f, 200.2f}, DRAW_COPY, 30, false);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (DrawRect{270, 330, 170, 230, 300, 200, true}));
}

TEST_F(StrokeGeometryTest, CircleBoundsTruncateTowardZero) {
    // -0.5 - 10 = -10.5 -> -10; -0.5 -> 0; 9.5 -> 9.
    const auto& rects = decode({0, 0}, {-0.5f, 12.75f}, DRAW_CLEAR, 10, false);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (DrawRect{-10, 9, 2, 22, 0, 12, true}));
}

TEST_F(StrokeGeometryTest, EqualPointsGiveTheCircleAndOneStripThroughThePoint) {
    const auto& rects = decode({40.5f, 20.5f}, {40.5f, 20.5f}, DRAW_COPY, 30, true);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (DrawRect{10, 70, -9, 50, 40, 20, true}));
    // Ties count as vertical motion: a row strip, 11 rows thick for copy.
    EXPECT_EQ(rects[1], (DrawRect{10, 70, 15, 25, 40, 20, false}));
}

TEST_F(StrokeGeometryTest, TenPixelHorizontalStrokeAddsElevenColumnStrips) {
    const auto& rects = decode({20.5f, 40.25f}, {30.5f, 40.25f}, DRAW_CLEAR, 50, true);
    ASSERT_EQ(rects.size(), 12u);
    EXPECT_EQ(rects[0], (DrawRect{-19, 80, -9, 90, 30, 40, true}));
    for (int i = 0; i <= 10; ++i) {
        // Clear strips are one column thick and span the brush's height.
        EXPECT_EQ(rects[1 + i], (DrawRect{20 + i, 20 + i, -9, 90, 20 + i, 40, false})) << "strip " << i;
    }
}

TEST_F(StrokeGeometryTest, StripsRunFromThePreviousPointTowardsTheNewOne) {
    struct Case {
        const char* name;
        eng::Vec2 from, to;
        DRAWTYPE type;
        std::vector<DrawRect> strips;
    };
    const Case cases[] = {
        // Leftwards along x, rising 1 per 2 columns: copy columns are 11 wide.
        {"left", {10, 10}, {6, 12}, DRAW_COPY,
         {{5, 15, 7, 13, 10, 10, false}, {4, 14, 7, 13, 9, 10, false}, {3, 13, 8, 14, 8, 11, false},
          {2, 12, 8, 14, 7, 11, false}, {1, 11, 9, 15, 6, 12, false}}},
        // Downwards along y.
        {"down", {10, 10}, {11, 7}, DRAW_CLEAR,
         {{7, 13, 10, 10, 10, 10, false}, {7, 13, 9, 9, 10, 9, false}, {7, 13, 8, 8, 10, 8, false},
          {8, 14, 7, 7, 11, 7, false}}},
        // A diagonal is a tie, so it steps along y: x = from.x + s / slope.
        {"diagonal", {10, 10}, {7, 7}, DRAW_COVER,
         {{7, 13, 10, 10, 10, 10, false}, {6, 12, 9, 9, 9, 9, false}, {5, 11, 8, 8, 8, 8, false},
          {4, 10, 7, 7, 7, 7, false}}},
    };
    for (const Case& c : cases) {
        freshPainter();
        const auto& rects = decode(c.from, c.to, c.type, 3, true);
        ASSERT_EQ(rects.size(), c.strips.size() + 1) << c.name;
        for (size_t i = 0; i < c.strips.size(); ++i) EXPECT_EQ(rects[1 + i], c.strips[i]) << c.name << " strip " << i;
    }
}

TEST_F(StrokeGeometryTest, APaintedStrokeLeavesNoFootprintsAndRemembersTheWorldPoint) {
    const eng::Image canvas = flatPicture(8, 8, {0, 0, 0, 255});
    const std::string file = writePicture("canvas.png", canvas);
    auto sprite = spriteShowing(canvas);
    sprite->setPosition(100, 50);  // sprite space differs from world space
    painter()->onDrawBegan({100, 50});
    painter()->onDrawImage(sprite.get(), {104, 53}, file, file, DRAW_COPY, 2, true);
    EXPECT_TRUE(painter()->getDrawRects().empty());
    EXPECT_EQ(painter()->getLastPoint(), eng::Vec2(104, 53));
    EXPECT_EQ(painter()->getRadius(), 2);
    EXPECT_EQ(painter()->getDrawType(), DRAW_COPY);
    EXPECT_TRUE(painter()->getIsAuto());
}

}  // namespace
}  // namespace painting_test
