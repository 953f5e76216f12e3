// The paged tool bar: swipes between pages, the start-up slide, the page dots and the page
// hook, how a drag out of the bar stops the strip following the finger, and a swipe the system
// takes back.
#include <gtest/gtest.h>

#include <vector>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/media/sprite.h"
#include "toolkit/move_tool_view.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace tessaluna::testing {
namespace {

class TestPagedBar : public MoveToolView {
public:
    static TestPagedBar* create() { return eng::make<TestPagedBar>(); }
    void onRun() override {
        setUINode(MivoReaderManager::getNodeFromStudio("pages.csb", ALIGN_NONE, SCALE_NONE));
        addChild(getUINode());
        setMaxPage(3);
        onInitPage(false);
    }
    void onDecodePage() override { decoded.push_back(getCurrentPage()); }
    bool onToolDropBegan(eng::Touch* touch) override {
        setDropNode(getClickNode());
        onDropBegin(touch, "", false, false);
        return true;
    }
    void onToolDropEnded(eng::Touch* touch) override { onDropEnd(touch); }
    void onToolClick(eng::Touch*) override { ++clicks; }
    float stripX() { return getUINode()->getChildByName("tool")->getPositionX(); }

    std::vector<int> decoded;
    int clicks = 0;
};

class PagedBarTest : public ToolkitTest {
protected:
    static constexpr eng::Vec2 kTool{200, 100};        // the tool of the page shown
    static constexpr eng::Vec2 kBackground{600, 40};  // bar background, no tool

    void SetUp() override {
        ToolkitTest::SetUp();
        setWindow(700, 1024);  // a swipe must pass 100
        writePicture("tools/tool.png", 80, 80);
        writePicture("tools/bg.png", 768, 200);
        writePicture("common/page_c.png", 20, 20);
        writePicture("common/page_n.png", 20, 20);
        std::string pages;
        const char* tools[] = {"ximiannai", "pentou", "maojin"};
        for (int n = 1; n <= 3; ++n) {
            if (n > 1) pages += ",";
            pages += node("tool" + std::to_string(n), (n - 1) * 768.f, 0, sprite(tools[n - 1], 1, "tools/tool.png", 200, 100));
        }
        writeScene("pages.csb", sprite("bg", -1, "tools/bg.png", 384, 100) + "," + node("tool", 0, 0, pages));
    }

    /// A bar on stage that has finished its start-up slide.
    TestPagedBar* settledBar() {
        TestPagedBar* bar = show(TestPagedBar::create());
        advance(0.7);
        return bar;
    }
    void swipe(eng::Vec2 from, float dx) {
        press(from);
        drag(from + eng::Vec2(dx / 2, 0));
        lift(from + eng::Vec2(dx, 0));
        advance(0.25);
    }
};

TEST_F(PagedBarTest, StartUpSlidesFromTheLastPageInMaxPageTimesPointTwoSeconds) {
    TestPagedBar* bar = show(TestPagedBar::create());
    EXPECT_FLOAT_EQ(bar->stripX(), -1536);
    advance(0.55);
    EXPECT_LT(bar->stripX(), -1);
    advance(0.07);
    EXPECT_FLOAT_EQ(bar->stripX(), 0);
    EXPECT_TRUE(bar->decoded.empty());  // never at start-up

    eng::Node* dots = bar->getPageDots();
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->getChildrenCount(), 3u);
    const float scale = 700.f / 768;
    EXPECT_EQ(static_cast<eng::Sprite*>(dots->getChildren()[0])->getTextureFile(), "common/page_c.png");
    EXPECT_EQ(static_cast<eng::Sprite*>(dots->getChildren()[1])->getTextureFile(), "common/page_n.png");
    const float step = 1.5f * 20 * scale;
    EXPECT_NEAR(dots->getChildren()[0]->getPositionX(), (700 - 3 * step) / 2, 1e-3);
    EXPECT_NEAR(dots->getChildren()[2]->getPositionX(), 2 * step + (700 - 3 * step) / 2, 1e-3);
    EXPECT_NEAR(dots->getChildren()[1]->getPositionY(), 0.75f * 20 * scale, 1e-3);
}

TEST_F(PagedBarTest, ASwipeTurnsOnePageOnlyPastOneSeventhOfTheWindowAndNeverPastTheEnds) {
    TestPagedBar* bar = settledBar();
    struct Case {
        eng::Vec2 from;
        float dx;
        int page;
    };
    const Case cases[] = {
        {kBackground, -100, 1},  // exactly one seventh
        {kBackground, -100.5f, 2},
        {kBackground, 100, 2},
        {kBackground, 300, 1},
        {kBackground, 300, 1},  // no page before the first
        {kTool, -150, 2},       // a swipe may start on a tool
        {kBackground, -400, 3},
        {kBackground, -400, 3},  // none after the last
    };
    std::vector<int> expectedDecodes;
    for (const Case& c : cases) {
        if (c.page != bar->getCurrentPage()) expectedDecodes.push_back(c.page);
        swipe(c.from, c.dx);
        EXPECT_EQ(bar->getCurrentPage(), c.page) << c.dx;
        EXPECT_EQ(bar->getLastPage(), c.page);
        EXPECT_FLOAT_EQ(bar->stripX(), (1 - c.page) * 768.f) << c.dx;
    }
    EXPECT_EQ(bar->decoded, expectedDecodes);
    EXPECT_EQ(bar->clicks, 0);
}

// The dots stay as the pages turn: the same three, the current one moving with the page.
TEST_F(PagedBarTest, ThePageDotsStayAndTheCurrentOneFollowsThePage) {
    TestPagedBar* bar = settledBar();
    eng::Node* dots = bar->getPageDots();
    ASSERT_NE(dots, nullptr);
    const std::vector<eng::Node*> first = dots->getChildren();
    ASSERT_EQ(first.size(), 3u);
    for (int page : {2, 3}) {
        swipe(kBackground, -150);
        ASSERT_EQ(bar->getCurrentPage(), page);
        EXPECT_EQ(dots->getChildren(), first);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<eng::Sprite*>(first[size_t(i)])->getTextureFile(),
                      i + 1 == page ? "common/page_c.png" : "common/page_n.png")
                << "page " << page << ", dot " << i + 1;
        }
    }
}

TEST_F(PagedBarTest, TheStripFollowsTheFingerUntilADragStarts) {
    TestPagedBar* bar = settledBar();
    swipe(kBackground, -150);  // page 2
    press(kTool);
    drag(kTool + eng::Vec2(-40, 0));
    EXPECT_FLOAT_EQ(bar->stripX(), -768 - 40);
    drag(kTool + eng::Vec2(-40, 80));  // pulled up out of the bar: the drag starts
    ASSERT_NE(dropViewOnLayer(), nullptr);
    drag(kTool + eng::Vec2(-300, 300));
    advance(0.2);
    EXPECT_FLOAT_EQ(bar->stripX(), -768);
    lift();
    EXPECT_EQ(bar->getCurrentPage(), 2);  // a drag turns no page
    EXPECT_EQ(bar->decoded, std::vector<int>{2});
}

TEST_F(PagedBarTest, ASwipeDuringTheStartUpSlideTakesOverTheStrip) {
    TestPagedBar* bar = show(TestPagedBar::create());
    advance(0.2);  // the bar is still sliding in from its last page
    press(kBackground);
    drag(kBackground + eng::Vec2(-60, 0));
    advance(1.0 / 60);
    EXPECT_FLOAT_EQ(bar->stripX(), -60);  // the finger has the strip, not the slide
    lift(kBackground + eng::Vec2(-150, 0));
    advance(1);
    EXPECT_EQ(bar->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(bar->stripX(), -768);  // it rests on the page the dots show
}

TEST_F(PagedBarTest, ATapOnTheBackgroundIsNoClickAndTurnsNoPage) {
    TestPagedBar* bar = settledBar();
    tap(kBackground);
    advance(0.25);
    EXPECT_EQ(bar->clicks, 0);
    EXPECT_EQ(bar->getCurrentPage(), 1);
    tap(kTool);
    EXPECT_EQ(bar->clicks, 1);
}

TEST_F(PagedBarTest, ASwipeTheSystemTakesBackTurnsNoPageAndTheStripGoesBack) {
    TestPagedBar* bar = settledBar();
    for (eng::Vec2 from : {kBackground, kTool}) {
        press(from);
        drag(from + eng::Vec2(-200, 0));
        ASSERT_FLOAT_EQ(bar->stripX(), -200);
        director().getEventDispatcher().cancelTouches();
        advance(0.25);
        EXPECT_EQ(bar->getCurrentPage(), 1);
        EXPECT_FLOAT_EQ(bar->stripX(), 0) << "the strip rests on its page";
    }
    EXPECT_TRUE(bar->decoded.empty());
    EXPECT_EQ(bar->clicks, 0);
}

}  // namespace
}  // namespace tessaluna::testing
