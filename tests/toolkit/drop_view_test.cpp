// The dragged copy: it blocks other touches while it is on screen, flies back in 0.3 s, leaves
// the source as asked, and its optional streak lives for one drag.
#include <gtest/gtest.h>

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
    eng::MotionStreak* getStreak() const { return streak.get(); }
};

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
    frames(5);

    bar->setDropNode(kouhong);
    bar->onDropBegin(&finger(), "", false, false);
    eng::Sprite* secondCopy = bar->getDropingView();
    advance(0.3);  // the first copy lands
    EXPECT_TRUE(meibi->isVisible());
    EXPECT_FALSE(kouhong->isVisible());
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

    view->onDropBegin(&finger(), "", true, true);  // the next drag gets a new streak
    EXPECT_EQ(streaksOnLayer(), 1u);
    view->onDropBegin(&finger(), "", true, false);
    EXPECT_EQ(view->getStreak(), nullptr);
    EXPECT_EQ(streaksOnLayer(), 0u);

    view->onDropBegin(&finger(), "", true, true);
    view->onDropEnd(&finger());
    EXPECT_EQ(view->getStreak(), nullptr);
    EXPECT_EQ(streaksOnLayer(), 0u);
    EXPECT_TRUE(source->isVisible());  // kept visible throughout
}

}  // namespace
}  // namespace tessaluna::testing
