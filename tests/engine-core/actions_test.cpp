/*
 * Runs actions on a node and checks its state after a counted number of frames, so timing is exact
 * and does not depend on the clock. The engine fixture supplies the stage and the director; a
 * frame lasts 1/60 s, so 0.5 s is 30 frames. Tests start an action, step the frames, then compare
 * position, scale, rotation or opacity and the number of actions still running, which must fall to
 * 0 when an action ends. One parameterized test puts the easing curves through the same move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/row_names.h"

namespace eng {
namespace {

class ActionsTest : public testing::EngineTest {
protected:
    // Creates the node on first use and puts it on the stage, because actions do not advance on a
    // node that is off it. Later calls in the same test return the same node.
    Node* node() {
        if (!node_) {
            node_ = Node::create();
            stage()->addChild(node_);
        }
        return node_;
    }
    Node* node_ = nullptr;
};

TEST_F(ActionsTest, MoveToArrivesAfterItsDurationInWholeFrames) {
    node()->runAction(MoveTo::create(0.5f, {100, 0}));
    frames(15);
    EXPECT_NEAR(node()->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
    frames(15);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 100);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceOfWaitThenCallFiresOnTheFrameTheWaitEnds) {
    int calledAtFrame = -1, frame = 0;
    node()->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { calledAtFrame = frame; })}));
    // The callback holds frame by reference, so it records the number of the tick it fires in: 0.5
    // s * 60 = tick 30. Ten more ticks follow, so a late call would show its own number.
    for (frame = 1; frame <= 40; ++frame) director().tick();
    EXPECT_EQ(calledAtFrame, 30);
}

TEST_F(ActionsTest, SequenceOfInstantActionsCompletesInOneFrame) {
    std::vector<int> order;
    node()->runAction(Sequence::create({CallFunc::create([&] { order.push_back(1); }), Hide::create(),
                                        Place::create({7, 8}), CallFunc::create([&] { order.push_back(2); })}));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(node()->isVisible());
    EXPECT_EQ(node()->getPosition(), (Vec2{7, 8}));
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ToActionsReadTheirStartWhenTheyStart) {
    // The second MoveTo starts after the first, from wherever the node is then.
    node()->runAction(Sequence::create({MoveTo::create(0.25f, {60, 0}), CallFunc::create([this] { node()->setPosition(0, 0); }),
                                        MoveTo::create(0.25f, {0, 60})}));
    // 15 frames finish the first move and the call puts the node back at 0, 0. The second move is
    // then 8 frames into its 15, at y = 60 * 8 / 15 = 32. Had it taken its start before the call,
    // x would not be 0.
    frames(15 + 8);
    EXPECT_NEAR(node()->getPositionX(), 0, 1e-3);
    EXPECT_GT(node()->getPositionY(), 25);
    EXPECT_LT(node()->getPositionY(), 40);
}

TEST_F(ActionsTest, SpawnLastsAsLongAsItsLongestPart) {
    node()->runAction(Spawn::create({MoveTo::create(0.2f, {10, 0}), ScaleTo::create(0.5f, 2)}));
    frames(12);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 10);
    EXPECT_LT(node()->getScale(), 2);
    frames(18);
    EXPECT_FLOAT_EQ(node()->getScale(), 2);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsAnExactPeriod) {
    int ticks = 0;
    // The call comes before the wait, so each round fires at its start. Time left over at the end
    // of a round has to carry into the next, or the rounds would drift and the count would come
    // out lower.
    node()->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++ticks; }), DelayTime::create(0.1f)})));
    advance(1.0);
    // Calls at 0, 0.1, ..., 0.9 s and the one starting the 11th round at exactly 1.0 s.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    node()->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
    // Three rounds take 0.3 s and move 3 * 10 = 30; the spare 0.2 s would show a fourth round as
    // 40.
    advance(0.5);
    EXPECT_NEAR(node()->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, JumpLandsOnItsTargetAndPeaksHalfWay) {
    node()->runAction(JumpTo::create(0.5f, {0, 0}, 50, 1));
    // Start and target are both at y = 0, so the height seen here comes from the jump alone.
    frames(15);
    EXPECT_NEAR(node()->getPositionY(), 50, 1e-3);
    frames(15);
    EXPECT_FLOAT_EQ(node()->getPositionY(), 0);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndFadeTruncates) {
    node()->setRotation(180);
    // From 180 to 360 is half a turn, equally long both ways; the checks settle on the rising one,
    // through 270, and on ending at 360 rather than 0.
    node()->runAction(RotateTo::create(0.5f, 360));
    node()->setOpacity(255);
    node()->runAction(FadeTo::create(0.5f, 0));
    frames(15);
    EXPECT_NEAR(node()->getRotation(), 270, 1e-3);
    EXPECT_EQ(node()->getOpacity(), 127);  // 255 - 127.5, truncated
    frames(15);
    EXPECT_FLOAT_EQ(node()->getRotation(), 360);
    EXPECT_EQ(node()->getOpacity(), 0);
}

// One row of the easing tests. The wrap function gives the curves one common signature, though
// some create() calls also take a rate; lambdas without captures convert to this plain pointer.
struct Ease {
    const char* name;
    ActionInterval* (*wrap)(ActionInterval*);
};

class EaseTest : public ActionsTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EaseTest, EndsExactlyOnTheTarget) {
    node()->runAction(GetParam().wrap(MoveTo::create(0.3f, {100, 40})));
    frames(18);
    // Compared without a tolerance: a curve that overshoots or swings must still land on the
    // target itself after 0.3 s, or 18 frames.
    EXPECT_EQ(node()->getPosition(), (Vec2{100, 40}));
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(Ease{"BackIn", [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); }},
                      Ease{"BackOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }},
                      Ease{"BackInOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); }},
                      Ease{"ElasticOut", [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); }},
                      Ease{"SineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }},
                      Ease{"In", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }},
                      Ease{"Out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }},
                      Ease{"InOut", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3); }}),
    tessaluna::testing::RowName());

TEST_F(ActionsTest, BackOutOvershootsBeforeSettling) {
    node()->runAction(EaseBackOut::create(MoveTo::create(0.5f, {100, 0})));
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        director().tick();
        // The overshoot lies between start and end, so the highest x is gathered on every tick;
        // the last position alone would not show it.
        peak = std::max(peak, node()->getPositionX());
    }
    EXPECT_GT(peak, 105);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 100);
}

TEST_F(ActionsTest, StoppingMidWayFreezesTheNode) {
    node()->runAction(MoveTo::create(1.0f, {60, 0}));
    frames(30);
    node()->stopAllActions();
    // Long enough for the rest of the move, so an action that had survived the stop would carry x
    // from 30 to 60.
    frames(60);
    EXPECT_NEAR(node()->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ACallThatStopsAllActionsEndsItsOwnSequence) {
    bool after = false;
    // The first call removes the very sequence that is running it. Both calls are instant and
    // would otherwise run in the same frame, so the sequence has to notice the stop before its
    // next step.
    node()->runAction(Sequence::create({CallFunc::create([this] { node()->stopAllActions(); }),
                                        CallFunc::create([&] { after = true; })}));
    frames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RemoveSelfDetachesTheNodeSafelyInMidStep) {
    // Keeps the node alive once its parent lets go of it, so that getParent() can still be asked;
    // the release at the end balances it. The empty call gives the sequence one more step after
    // the removal.
    node()->retain();
    node()->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([] {})}));
    advance(0.2);
    EXPECT_EQ(node()->getParent(), nullptr);
    node()->release();
}

TEST_F(ActionsTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* loose = Node::create();
    loose->retain();
    loose->runAction(MoveTo::create(0.1f, {10, 0}));
    // Five times the move's length passes off stage without counting; once the node is added, the
    // move still needs its full 0.1 s.
    advance(0.5);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    stage()->addChild(loose);
    advance(0.1);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 10);
    loose->release();
}

TEST_F(ActionsTest, SpeedScalesTime) {
    // At speed 2 the move of 1 s is over in 0.5 s.
    node()->runAction(Speed::create(MoveTo::create(1.0f, {100, 0}), 2));
    advance(0.5);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 100);
}

}  // namespace
}  // namespace eng
