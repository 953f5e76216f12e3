// The draggable tool bar: what a touch picks, when it becomes a drag, when it stays a click,
// locked tools, and the tool animations with their shadows.
#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "tests/toolkit/tool_bar_fixture.h"

namespace tessaluna::testing {
namespace {

// Runs whole finger gestures against a small tool bar and reads back what its hooks recorded. A
// press picks a tool as the click node. An upward pull then asks the bar for a drag: a yes turns
// the pick into the drop node and puts a copy on the effect layer, while a no leaves it a click
// that the release still judges by distance. The last tests start the hop animations instead and
// check position, shadow and boxes. Tests that count on an exact scale set the window before they
// make the bar.
TEST_F(ToolBarTest, UpwardPullOfSixtyTimesSmallScaleStartsDragSidewaysNever) {
    setWindow(540, 960);  // small scale 0.703125: the pull is exactly 42.1875
    TestToolBar* bar = newBar();
    struct Case {
        eng::Vec2 move;
        bool asks;
    };
    // 540 / 768 is 0.703125, and 60 times that is 42.1875. The pull is reached at exactly that
    // height, while 42.18 falls short even with 300 units of sideways travel added.
    const Case cases[] = {
        {{0, 42.1875f}, true}, {{0, 42.18f}, false}, {{-400, 0}, false},
        {{400, 0}, false},     {{300, 42.18f}, false}, {{0, -200}, false},
    };
    for (const Case& c : cases) {
        // One bar serves all the cases, so the count starts from zero each time. With acceptDrops
        // still false an ask is refused, and no drag is left over for the next press.
        bar->dropAsks = 0;
        press(kMeiBi);
        drag(kMeiBi + c.move);
        EXPECT_EQ(bar->dropAsks, c.asks ? 1 : 0) << c.move.x << ", " << c.move.y;
        lift();
    }

    // Accepted: the copy pops, the click sound plays and the pick becomes a drag.
    bar->acceptDrops = true;
    audio().clearCalls();
    press(kMeiBi);
    drag(kMeiBi + eng::Vec2(0, 42.1875f));
    EXPECT_EQ(bar->getClickNode(), nullptr);
    EXPECT_EQ(bar->getDropNode(), bar->tool("meibi"));
    ASSERT_NE(dropViewOnLayer(), nullptr);
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1);
    drag(kMeiBi + eng::Vec2(200, 300));
    // The move that started the drag went to the ask, so only the second one reaches the move
    // hook.
    EXPECT_EQ(bar->dropMoves, 1);
}

TEST_F(ToolBarTest, RefusedDragIsAskedAgainAndStaysAClick) {
    TestToolBar* bar = newBar();
    press(kMeiBi);
    drag(kMeiBi + eng::Vec2(0, 61));
    drag(kMeiBi + eng::Vec2(0, 45));  // under the pull again: not asked
    drag(kMeiBi + eng::Vec2(0, 62));
    EXPECT_EQ(bar->dropAsks, 2);
    // The finger had been 62 units up, but the release point is what counts: 50 is within the
    // click tolerance, and a refused drag leaves the pick in place.
    lift(kMeiBi + eng::Vec2(0, 50));
    EXPECT_EQ(bar->clicks, std::vector<std::string>{"meibi"});
}

TEST_F(ToolBarTest, ClickToleranceIsFiftyWholeUnits) {
    TestToolBar* bar = newBar();
    struct Case {
        eng::Vec2 offset;
        bool click;
    };
    // Each axis is cut to whole units and judged by itself: 50.9 counts as 50 and passes, 51
    // fails, and (50, -50) passes although the finger is about 70.7 units away.
    const Case cases[] = {
        {{50.9f, 0}, true},  {{-50.9f, 0}, true}, {{0, 50.9f}, true},   {{0, -50.9f}, true},
        {{50, -50}, true},   {{51, 0}, false},    {{0, -51}, false},    {{-51, 10}, false},
    };
    for (const Case& c : cases) {
        bar->clicks.clear();
        press(kMeiBi);
        lift(kMeiBi + c.offset);
        EXPECT_EQ(bar->clicks.size(), c.click ? 1u : 0u) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(ToolBarTest, LockedToolNeverDragsAndATapOffersTheUnlock) {
    MivoData::getInstance()->setRewardVideoSuccess(true);  // the offer is the video
    TestToolBar* bar = newBar();
    bar->acceptDrops = true;
    eng::Node* locked = bar->tool("icon_prince_toufa");

    press(kLocked);
    // These heights are past the pull of an ordinary tool and the bar would say yes, so zero asks
    // shows that the lock stops the drag before the hook is reached.
    for (float dy : {61.f, 200.f, 600.f}) drag(kLocked + eng::Vec2(0, dy));
    EXPECT_EQ(bar->dropAsks, 0);
    EXPECT_EQ(dropViewOnLayer(), nullptr);
    // The finger comes up 600 units from the press, far outside the click tolerance, so no unlock
    // is offered either.
    lift();
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), nullptr);

    audio().clearCalls();
    tap(kLocked);
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1);
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), locked);
    EXPECT_EQ(host().count("showRewardVideoJNI"), 1);
    EXPECT_TRUE(bar->clicks.empty());
}

TEST_F(ToolBarTest, PicksTheTopmostToolAndNeverShadowsOrDecoration) {
    TestToolBar* bar = newBar();
    // The two tools are 80 wide and cover x 60 to 140 and 110 to 190, so 125 lies on both; kouhong
    // is the later sibling and wins.
    tap(kOverlap);
    EXPECT_EQ(bar->clicks, std::vector<std::string>{"kouhong"});

    for (eng::Vec2 at : {kShadowOnly, kDecoration, kNothing}) {
        press(at);
        EXPECT_EQ(bar->getClickNode(), nullptr) << at.x << ", " << at.y;
        lift();
    }
    EXPECT_EQ(bar->clicks.size(), 1u);
}

TEST_F(ToolBarTest, DraggedToolWobblesAndComesBackWithItsShadowWhenTheCopyLands) {
    setWindow(540, 960);
    TestToolBar* bar = newBar();
    bar->acceptDrops = true;
    eng::Node* meibi = bar->tool("meibi");
    // Both shadows are named "yingzi", so the name alone cannot tell them apart; the right one
    // carries the tool's own tag.
    eng::Node* shadow = bar->getYingZi(meibi);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getTag(), 1);

    press(kMeiBi);
    drag(kMeiBi + eng::Vec2(0, 100));
    EXPECT_FALSE(meibi->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    // The copy shows the tool's own picture at the screen's small scale.
    auto* copy = dynamic_cast<eng::Sprite*>(dropViewOnLayer());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), static_cast<eng::Sprite*>(meibi)->getTexture());
    EXPECT_FLOAT_EQ(copy->getScale(), 0.703125f);

    advance(0.3);
    EXPECT_FLOAT_EQ(meibi->getPositionY(), 130);  // lifted by 30 in 0.2 s
    EXPECT_NE(meibi->getRotation(), 0);

    lift(eng::Vec2(400, 700));
    EXPECT_EQ(bar->dropEnds, 1);
    // The tool is back in its place, with the wobble stopped, as soon as the finger lifts, while
    // it is still hidden.
    EXPECT_EQ(meibi->getPosition(), kMeiBi);
    EXPECT_EQ(meibi->getRotation(), 0);
    EXPECT_EQ(meibi->getNumberOfRunningActions(), 0u);

    frames(17);  // the copy is still flying back: tool and shadow stay hidden
    EXPECT_FALSE(meibi->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    ASSERT_NE(dropViewOnLayer(), nullptr);
    // The copy lands within these two frames, and its landing brings tool and shadow back
    // together.
    frames(2);
    EXPECT_TRUE(meibi->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(dropViewOnLayer(), nullptr);
    EXPECT_EQ(bar->getDropNode(), nullptr);
}

TEST_F(ToolBarTest, ClickJumpHidesTheShadowForTheHop) {
    TestToolBar* bar = newBar();
    bar->jumpOnClick = true;
    eng::Node* meibi = bar->tool("meibi");
    eng::Node* shadow = bar->getYingZi(meibi);
    tap(kMeiBi);
    frames(1);
    EXPECT_FALSE(shadow->isVisible());
    advance(0.25);
    EXPECT_GT(meibi->getPositionY(), kMeiBi.y);
    advance(0.3);
    EXPECT_EQ(meibi->getPosition(), kMeiBi);
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(ToolBarTest, ForeverJumpShowsTheChosenColourOnTheFlag) {
    struct Case {
        int stored;
        const char* picture;
        int storedAfter;
    };
    const Case cases[] = {
        {3, "2/3/meibi_j3.png", 3},
        {0, "2/3/meibi_j2.png", 2},  // none chosen yet: the default colour, which is stored
        {-1, "tools/flag.png", -1},  // left as it is
    };
    for (const Case& c : cases) {
        MivoData::getInstance()->setMeiMao1(c.stored);
        TestToolBar* bar = newBar();
        eng::Node* meibi = bar->tool("meibi");
        bar->onForeverJumpTool("meibi");
        auto* flag = static_cast<eng::Sprite*>(meibi->getChildByName("flag"));
        EXPECT_EQ(flag->getTextureFile(), c.picture) << c.stored;
        EXPECT_EQ(MivoData::getInstance()->getMeiMao1(), c.storedAfter) << c.stored;
        EXPECT_FALSE(bar->getYingZi(meibi)->isVisible());
        // A hop takes 0.5 s. After a whole number of hops the tool would stand in its place again
        // and the height check would fail, so the wait ends halfway through the fifth.
        advance(2.25);  // 4.5 hops: still in the air
        EXPECT_GT(meibi->getPositionY(), kMeiBi.y);
        bar->removeFromParent();
    }
}

TEST_F(ToolBarTest, ForeverJumpOfAnUnknownToolOnlyResetsTheBar) {
    TestToolBar* bar = newBar();
    eng::Node* meibi = bar->tool("meibi");
    bar->onForeverJumpTool("meibi");
    // This leaves meibi in mid-hop, so the checks below hold only if the unknown name stops and
    // resets a jump that is already running.
    advance(0.25);
    bar->onForeverJumpTool("no-such-tool");
    EXPECT_EQ(meibi->getPosition(), kMeiBi);
    EXPECT_EQ(meibi->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(bar->getYingZi(meibi)->isVisible());
    EXPECT_TRUE(bar->tool("heziguan")->isVisible());  // every box shows closed
    EXPECT_FALSE(bar->tool("hezikai")->isVisible());
}

}  // namespace
}  // namespace tessaluna::testing
