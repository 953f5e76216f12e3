// The dragged copy: it blocks other touches while it is on screen, flies back in 0.3 s, leaves
// the source as asked, and its optional streak lives for one drag. A landed copy is kept and
// follows the finger again, looking and flying as a new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "tests/support/row_names.h"
#include "tests/toolkit/tool_bar_fixture.h"
#include "toolkit/mivo_drop_view.h"

namespace tessaluna::testing {
namespace {

/// A full-window view that takes every touch that reaches it.
class TouchProbe : public MivoBaseView {
public:
    static TouchProbe* create() { return eng::make<TouchProbe>(); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

/// A drop view driven directly, with its streak in view.
class TestDropView : public MivoDropView {
public:
    static TestDropView* create() { return eng::make<TestDropView>(); }
    // Opens the inherited streak to the tests, which can then tell a dropped pointer from a node
    // still left on the layer.
    eng::MotionStreak* getStreak() const { return streak.get(); }
};

// Counts by type on the effect layer itself, so a streak the view no longer points to would still
// be found.
size_t streaksOnLayer() {
    size_t n = 0;
    for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren())
        if (std::string(child->getTypeName()) == "motion-streak") ++n;
    return n;
}

TEST_F(ToolBarTest, TouchesAreSwallowedWhileTheCopyIsOnScreen) {
    TouchProbe* probe = show(TouchProbe::create());
    TestToolBar* bar = newBar();
    bar->acceptDrops = true;
    // A separate touch with its own id, so that it does not disturb the first finger, which is
    // holding the tool. Each tap would raise began by one if it got through: the count goes to 1,
    // stays there during the drag and the flight, then reaches 2.
    eng::Touch second;
    auto secondFinger = [&] {
        second.begin(2, kNothing);
        director().dispatchTouch(eng::TouchPhase::Began, &second);
        director().dispatchTouch(eng::TouchPhase::Ended, &second);
    };

    secondFinger();
    EXPECT_EQ(probe->began, 1);  // nothing dragged: touches reach the views

    press(kMeiBi);
    drag(kMeiBi + eng::Vec2(0, 100));
    ASSERT_NE(dropViewOnLayer(), nullptr);
    secondFinger();
    EXPECT_EQ(probe->began, 1);

    lift();
    // 10 frames are about 0.17 s of the 0.3 s flight, so the copy is still on screen although the
    // finger has gone.
    frames(10);  // flying back
    secondFinger();
    EXPECT_EQ(probe->began, 1);

    advance(0.3);
    EXPECT_EQ(dropViewOnLayer(), nullptr);
    secondFinger();
    EXPECT_EQ(probe->began, 2);
}

struct LandingCase {
    const char* name;
    int visible;
    bool sourceShown, shadowShown;
};

class LandingTest : public ToolBarTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, TheSourceIsShownHiddenOrKeptWhenTheCopyLands) {
    const LandingCase& c = GetParam();
    TestToolBar* bar = newBar();
    eng::Node* meibi = bar->tool("meibi");
    bar->setDropNode(meibi);
    press(kMeiBi);
    bar->onDropBegin(&finger(), "tools/flag.png", false, false);
    auto* copy = bar->getDropingView();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTextureFile(), "tools/flag.png");
    bar->onRemoveDropView(c.visible);
    advance(0.35);
    EXPECT_EQ(bar->getDropingView(), nullptr);
    EXPECT_EQ(bar->getDropNode(), nullptr);
    EXPECT_EQ(meibi->isVisible(), c.sourceShown);
    EXPECT_EQ(bar->getYingZi(meibi)->isVisible(), c.shadowShown);
    lift();
}

INSTANTIATE_TEST_SUITE_P(Landings, LandingTest,
                         ::testing::Values(LandingCase{"show", DROP_NODE_SHOW, true, true},
                                           LandingCase{"hide", DROP_NODE_HIDE, false, false},
                                           LandingCase{"keep", DROP_NODE_KEEP, false, false}),
                         tessaluna::testing::RowName());

TEST_F(ToolBarTest, ALandingCopyLeavesADragBegunDuringItsFlightAlone) {
    TestToolBar* bar = newBar();
    eng::Node* meibi = bar->tool("meibi");
    eng::Node* kouhong = bar->tool("kouhong");
    bar->setDropNode(meibi);
    press(kMeiBi);
    bar->onDropBegin(&finger(), "", false, false);
    bar->onRemoveDropView(DROP_NODE_SHOW);
    // 5 of the flight's 18 frames, so the second drag starts while the first copy is in the air.
    frames(5);

    bar->setDropNode(kouhong);
    bar->onDropBegin(&finger(), "", false, false);
    eng::Sprite* secondCopy = bar->getDropingView();
    advance(0.3);  // the first copy lands
    EXPECT_TRUE(meibi->isVisible());
    EXPECT_FALSE(kouhong->isVisible());
    // When the first copy lands it shows its own source, but the bar's drop node and copy now
    // belong to the second drag. Clearing them at that moment would cut that drag off from its
    // copy.
    EXPECT_EQ(bar->getDropNode(), kouhong);
    EXPECT_EQ(bar->getDropingView(), secondCopy);
    EXPECT_EQ(dropViewOnLayer(), secondCopy);
}

TEST_F(ToolBarTest, AStreakLivesForOneDrag) {
    writePicture("common/streak.png", 8, 8);
    TestDropView* view = show(TestDropView::create());
    eng::Sprite* source = eng::Sprite::create("tools/tool.png");
    stage()->addChild(source);
    view->setDropNode(source);
    press(kMeiBi);

    view->onDropBegin(&finger(), "", true, true);
    ASSERT_NE(view->getStreak(), nullptr);
    EXPECT_EQ(view->getStreak()->getParent(), MivoEffectLayer::getInstance());
    EXPECT_EQ(view->getStreak()->getPosition(), view->getDropingView()->getPosition());
    drag(eng::Vec2(300, 300));
    view->onDropMove(&finger());
    EXPECT_EQ(view->getStreak()->getPosition(), eng::Vec2(300, 300));

    // There is no onDropEnd() in between, so onDropBegin() has to remove the old streak itself,
    // also when the new drag asks for none.
    view->onDropBegin(&finger(), "", true, true);  // the next drag gets a new streak
    EXPECT_EQ(streaksOnLayer(), 1u);
    view->onDropBegin(&finger(), "", true, false);
    EXPECT_EQ(view->getStreak(), nullptr);
    EXPECT_EQ(streaksOnLayer(), 0u);

    view->onDropBegin(&finger(), "", true, true);
    // The streak goes as soon as the drag ends, without waiting for the copy to fly back.
    view->onDropEnd(&finger());
    EXPECT_EQ(view->getStreak(), nullptr);
    EXPECT_EQ(streaksOnLayer(), 0u);
    EXPECT_TRUE(source->isVisible());  // kept visible throughout
}

/// What the player sees of a copy and where it sits in the tree.
struct CopyLook {
    const eng::Texture2D* texture;
    std::string file;
    eng::Rect rect;
    eng::Vec2 position;
    float rotation, scaleX, scaleY;
    bool visible;
    uint8_t opacity;
    size_t children, actions;
    const eng::Node* parent;
    std::string name;
    int z;
    bool operator==(const CopyLook&) const = default;
};

CopyLook lookOf(const eng::Sprite* copy) {
    return {copy->getTexture(),  copy->getTextureFile(),  copy->getTextureRect(), copy->getPosition(),
            copy->getRotation(), copy->getScaleX(),       copy->getScaleY(),      copy->isVisible(),
            copy->getOpacity(),  copy->getChildrenCount(), copy->getNumberOfRunningActions(),
            copy->getParent(),   copy->getName(),          copy->getLocalZOrder()};
}

/// What a drag's users do to their copy: the salon turns it and puts a flag on it, the spa's
/// tweezers snap (another picture, an action), a list hides it as it lets go.
void wearOut(eng::Sprite* copy) {
    copy->setRotation(45);
    copy->addChild(eng::Sprite::create("tools/box.png"));
    copy->setTexture("tools/box.png");
    copy->runAction(eng::ScaleTo::create(5, 3));
    copy->setVisible(false);
}

struct PictureCase {
    const char* name;
    const char* file;  // "" drags the tool's own picture
};

class KeptCopyTest : public ToolBarTest, public ::testing::WithParamInterface<PictureCase> {
protected:
    /// Picks meibi up, the copy under the finger at `at`.
    eng::Sprite* pickUp(TestToolBar* bar, eng::Vec2 at) {
        bar->setDropNode(bar->tool("meibi"));
        press(at);
        bar->onDropBegin(&finger(), GetParam().file, false, false);
        return bar->getDropingView();
    }
    /// Lets go at `at`: the copy flies back to meibi.
    void letGo(TestToolBar* bar, eng::Vec2 at) {
        drag(at);
        bar->onDropMove(&finger());
        lift();
        bar->onRemoveDropView(DROP_NODE_SHOW);
    }
    /// A first drag: a new copy, worn out by its users, let go and flown back to meibi.
    struct FirstFlight {
        eng::Sprite* copy = nullptr;
        CopyLook freshLook{};
        std::vector<eng::Vec2> flight;
    };
    void flyFirst(TestToolBar* bar, FirstFlight* first) {
        first->copy = pickUp(bar, kMeiBi);
        ASSERT_NE(first->copy, nullptr);
        first->freshLook = lookOf(first->copy);
        wearOut(first->copy);
        letGo(bar, {400, 500});
        first->flight = flightOf(first->copy);
    }
    /// Where the copy is, frame by frame, until it leaves the effect layer (two seconds at most).
    static std::vector<eng::Vec2> flightOf(const eng::Sprite* copy) {
        std::vector<eng::Vec2> path;
        for (int i = 0; i < 120 && copy->getParent(); ++i) {
            frames(1);
            path.push_back(copy->getPosition());
        }
        return path;
    }
};

TEST_P(KeptCopyTest, ALandedCopyFollowsTheNextDragLookingAndFlyingAsANewOne) {
    TestToolBar* bar = newBar();
    eng::Node* meibi = bar->tool("meibi");
    FirstFlight first;
    ASSERT_NO_FATAL_FAILURE(flyFirst(bar, &first));
    eng::Sprite* fresh = first.copy;
    ASSERT_EQ(fresh->getParent(), nullptr) << "landed";
    EXPECT_TRUE(meibi->isVisible());
    EXPECT_EQ(bar->getDropNode(), nullptr);

    eng::Sprite* kept = pickUp(bar, kMeiBi);
    EXPECT_EQ(kept, fresh) << "the landed copy is the next one";
    EXPECT_EQ(lookOf(kept), first.freshLook) << "looks as the new one did";
    EXPECT_FALSE(meibi->isVisible());
    letGo(bar, {400, 500});
    EXPECT_EQ(flightOf(kept), first.flight) << "flies as the new one did";
    EXPECT_TRUE(meibi->isVisible());
    EXPECT_TRUE(bar->getYingZi(meibi)->isVisible());
    EXPECT_EQ(bar->getDropingView(), nullptr);
    EXPECT_EQ(bar->getDropNode(), nullptr);
    EXPECT_EQ(kept->getTexture(), nullptr) << "a resting copy holds no picture";
}

TEST_P(KeptCopyTest, ADragAfterAFlightCutOffMidWayStartsCleanly) {
    TestToolBar* bar = newBar();
    FirstFlight first;
    ASSERT_NO_FATAL_FAILURE(flyFirst(bar, &first));

    // Flights cut off mid-way, twice: the effect layer cleared under the flying copy (as a
    // screen switch does), which frees it, and a drag begun while the copy still flies back.
    eng::NodeRef<eng::Sprite> cut = pickUp(bar, kMeiBi);
    wearOut(cut.get());
    letGo(bar, {400, 500});
    frames(8);
    cut->getParent()->removeAllChildren();  // the effect layer
    EXPECT_FALSE(cut) << "the layer owned the flying copy alone";
    eng::NodeRef<eng::Sprite> flying = pickUp(bar, kMeiBi);
    letGo(bar, {400, 500});
    frames(8);
    eng::Sprite* during = pickUp(bar, kMeiBi);
    ASSERT_NE(during, nullptr);
    EXPECT_NE(during, flying.get()) << "a copy still flying back is not taken";
    EXPECT_EQ(lookOf(during), first.freshLook);
    advance(0.3);  // the earlier copy lands, leaving the drag under way alone
    EXPECT_EQ(bar->getDropingView(), during);
    EXPECT_EQ(bar->getDropNode(), bar->tool("meibi"));
    EXPECT_FALSE(bar->tool("meibi")->isVisible());

    letGo(bar, {400, 500});
    EXPECT_EQ(flightOf(during), first.flight);
    EXPECT_TRUE(bar->tool("meibi")->isVisible());
    EXPECT_EQ(bar->getDropNode(), nullptr);
    EXPECT_EQ(pickUp(bar, kMeiBi), flying.get()) << "landed copies follow later drags";
}

TEST_P(KeptCopyTest, ACancelledDragPutsItsCopyAwayForTheNext) {
    TestToolBar* bar = newBar();
    eng::Sprite* copy = pickUp(bar, kMeiBi);
    ASSERT_NE(copy, nullptr);
    const CopyLook freshLook = lookOf(copy);
    wearOut(copy);
    bar->cancelDrop();
    lift();
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getChildrenCount(), 0u) << "what the drag put on it goes with it";
    EXPECT_EQ(pickUp(bar, kMeiBi), copy);
    EXPECT_EQ(lookOf(copy), freshLook);
}

TEST_F(ToolBarTest, ACopyWhoseBarIsGoneMidFlightStillLeavesTheLayer) {
    eng::NodeRef<TestToolBar> bar = newBar();
    bar->setDropNode(bar->tool("meibi"));
    press(kMeiBi);
    bar->onDropBegin(&finger(), "", false, false);
    eng::NodeRef<eng::Sprite> copy = bar->getDropingView();
    bar->onRemoveDropView(DROP_NODE_SHOW);
    lift();
    frames(5);
    bar->removeFromParent();
    EXPECT_FALSE(bar) << "its flight does not keep the bar";
    ASSERT_TRUE(copy) << "the copy flies on";
    advance(0.3);
    EXPECT_FALSE(copy) << "and leaves the layer, freed, when it arrives";
    EXPECT_EQ(dropViewOnLayer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pictures, KeptCopyTest,
                         ::testing::Values(PictureCase{"ownPicture", ""}, PictureCase{"file", "tools/flag.png"}),
                         tessaluna::testing::RowName());

}  // namespace
}  // namespace tessaluna::testing
