// The loading bar shows the left part of its picture as the percent says, and keeps its size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/software_renderer.h"
#include "engine/ui/loading_bar.h"
#include "tests/engine-ui/ui_fixture.h"

namespace eng {
namespace {

class LoadingBarTest : public testing::UiTest {
protected:
    /// The red of the screen pixel at (x, y) in world points (y up) after drawing the scene on a
    /// transparent black screen (the bar's picture is white).
    int redAt(int x, int y) {
        const Size win = director().getWinSize();
        SoftwareRenderer renderer(int(win.width), int(win.height));
        director().drawScene(renderer, Color4B{0, 0, 0, 0});
        const Image& s = renderer.surface();
        return s.pixels[(size_t(s.height - 1 - y) * s.width + x) * 4];
    }
};

TEST_F(LoadingBarTest, FillsFromTheLeftAndKeepsItsWholeSize) {
    writePicture("bar.png", 100, 20);
    LoadingBar* bar = LoadingBar::create("bar.png", 40);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->getTypeName(), "loading-bar");
    bar->setAnchorPoint({0, 0});
    bar->setPosition(10, 10);
    stage()->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
    EXPECT_EQ(redAt(10 + 38, 20), 255);
    EXPECT_EQ(redAt(10 + 42, 20), 0) << "beyond 40 % nothing is drawn";
    bar->setPercent(100);
    EXPECT_EQ(redAt(10 + 98, 20), 255);
    bar->setPercent(0);
    EXPECT_EQ(redAt(10 + 2, 20), 0);
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
}

TEST_F(LoadingBarTest, PercentIsClampedToTheBar) {
    LoadingBar* bar = LoadingBar::create("", 50);
    ASSERT_NE(bar, nullptr);
    const std::pair<float, float> cases[] = {{-5, 0}, {150, 100}, {std::nanf(""), 0}, {37.5f, 37.5f}, {250.0f, 100}};
    for (const auto& [given, shown] : cases) {
        bar->setPercent(given);
        EXPECT_EQ(bar->getPercent(), shown) << given;
    }
}

}  // namespace
}  // namespace eng
