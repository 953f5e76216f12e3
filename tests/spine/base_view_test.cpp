// The base view: hit tests, touch passing, the sound throttle, the dim layer and the flash.
#include <gtest/gtest.h>

#include "toolkit/mivo_base_view.h"
#include "engine/core/event.h"
#include "engine/media/sprite.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Puts views straight onto the main layer of a launched app and judges them from outside: hit
// tests are asked with plain points, taps go through the normal dispatch, and sounds and colours
// are read back afterwards. GreedyView serves as the view that takes touches, and its counters
// tell whether a tap got as far as it. The 3 s in the setup matter to the tests that count touches
// or sounds, since a later switch of screen could disturb the count.
class BaseViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        advance(3.0);  // home is up, its cover gone; nothing switches on its own from here
    }
};

// The area's box runs from 50 to 150 on both axes. The point at x = 160 is therefore 10 points
// past the right edge, a gap that a square of 30 bridges and one of 10 does not.
TEST_F(BaseViewTest, HitTestsSkipTransparentNodesAndNodesUnderHiddenContainers) {
    MivoBaseView* view = GreedyView::create();
    eng::Node* container = eng::Node::create();
    eng::Node* area = eng::Node::create();
    area->setContentSize({100, 100});
    area->setPosition(50, 50);
    container->addChild(area);
    view->addChild(container);
    MivoMainLayer::getInstance()->addChild(view);

    EXPECT_TRUE(view->getIsClickNode(area, {100, 100}));
    EXPECT_FALSE(view->getIsClickNode(area, {160, 100}));
    EXPECT_TRUE(view->getIsClickNodeRect(area, {160, 100}, 30)) << "the square reaches the box";
    EXPECT_FALSE(view->getIsClickNodeRect(area, {160, 100}, 10));

    area->setOpacity(0);
    EXPECT_FALSE(view->getIsClickNode(area, {100, 100})) << "opacity 0 marks an invisible hit area";
    EXPECT_FALSE(view->getIsClickNodeRect(area, {100, 100}, 10));
    area->setOpacity(1);
    EXPECT_TRUE(view->getIsClickNode(area, {100, 100})) << "opacity 1 stays touchable";

    // Hiding the container leaves the area's own flag on, so this false can come only from looking
    // at the parents. The container is shown again before the area is hidden, to give each failure
    // a single cause.
    container->setVisible(false);
    EXPECT_FALSE(view->getIsClickNode(area, {100, 100}));
    container->setVisible(true);
    area->setVisible(false);
    EXPECT_FALSE(view->getIsClickNode(area, {100, 100}));
    EXPECT_FALSE(view->getIsClickNode(nullptr, {100, 100}));
}

TEST_F(BaseViewTest, AViewThatKeepsTheDefaultHooksLetsTouchesThroughToTheViewBelow) {
    GreedyView* below = GreedyView::create();
    MivoBaseView* above = eng::make<MivoBaseView>();
    MivoMainLayer::getInstance()->addChild(below);
    MivoMainLayer::getInstance()->addChild(above);
    tapAtOnce({10, 10});
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(below->ended, 1);

    // The count of 1 on the lower view is left over from the first tap; had the second tap reached
    // it as well, it would read 2.
    GreedyView* top = GreedyView::create();
    MivoMainLayer::getInstance()->addChild(top);
    tapAtOnce({10, 10});
    EXPECT_EQ(top->began, 1);
    EXPECT_EQ(below->began, 1) << "a view that takes the touch hides it from the views below";
}

TEST_F(BaseViewTest, DragSoundPlaysAtMostTwiceASecondAndNotInTheFirstHalfSecond) {
    MivoBaseView* view = eng::make<MivoBaseView>();
    MivoMainLayer::getInstance()->addChild(view);
    audio().clearCalls();
    double firstPlay = -1;
    // At 60 frames a second, 170 frames are 2.83 s. The fifth play falls near frame 150 and a
    // sixth would need frame 180, so a play that slips by a frame does not change the total.
    for (int frame = 1; frame <= 170; ++frame) {  // nearly three seconds of dragging
        frames(1);
        view->onPlayEffect("tumo.mp3");
        if (firstPlay < 0 && audio().countEffectsPlayed("tumo.mp3") == 1) firstPlay = frame / 60.0;
    }
    EXPECT_NEAR(firstPlay, 0.5, kFrameTolerance);
    EXPECT_EQ(audio().countEffectsPlayed("tumo.mp3"), 5) << "at 0.5, 1.0, 1.5, 2.0 and 2.5 s";
}

TEST_F(BaseViewTest, GreyLayerCoversTheWindowAndTheFlashTintsChildrenBackToWhite) {
    setWindow(600, 900);
    MivoBaseView* view = eng::make<MivoBaseView>();
    view->addGrayLayer();
    ASSERT_EQ(view->getChildrenCount(), 1u);
    const eng::Rect grey = view->getChildren().front()->getBoundingBox();
    EXPECT_NEAR(grey.size.width, 600, 0.01);
    EXPECT_NEAR(grey.size.height, 900, 0.01);
    EXPECT_NEAR(grey.getMinX(), 0, 0.01);

    // Three levels are built so that the reach of the flash shows: the node and its part turn grey
    // at once, before a frame has run, while the level below keeps its colour.
    eng::Node* tool = eng::Node::create();
    eng::Node* part = eng::Node::create();
    eng::Node* grandchild = eng::Node::create();
    tool->addChild(part);
    part->addChild(grandchild);
    view->addChild(tool);
    MivoMainLayer::getInstance()->addChild(view);
    view->changeGRAYNodeToWhite(tool);
    EXPECT_EQ(tool->getColor(), (eng::Color3B{166, 166, 166}));
    EXPECT_EQ(part->getColor(), (eng::Color3B{166, 166, 166}));
    EXPECT_EQ(grandchild->getColor(), eng::Color3B::white()) << "only direct children flash";
    advance(0.6);
    EXPECT_EQ(tool->getColor(), eng::Color3B::white());
    EXPECT_EQ(part->getColor(), eng::Color3B::white());
}

}  // namespace
}  // namespace tessaluna::testing
