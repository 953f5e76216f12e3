#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class SchedulerTest : public testing::EngineTest {};

TEST_F(SchedulerTest, IntervalsFireOnWholeFramesAtAnExactRate) {
    Node* n = Node::create();
    stage()->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick", 0.05f);
    frames(3);
    EXPECT_EQ(ticks, 1);  // 3 frames of 1/60 make 0.05 s
    advance(0.45);
    EXPECT_EQ(ticks, 10);
    advance(10);
    EXPECT_EQ(ticks, 210);
}

TEST_F(SchedulerTest, ATickIsToldTheTimeSinceItsPreviousCall) {
    // 0.02 s does not divide into 1/60-s frames: calls come one or two frames apart, and what
    // they are told must add up to the time that passed (a physics step counts on it).
    Node* n = Node::create();
    stage()->addChild(n);
    double told = 0;
    int ticks = 0;
    n->schedule([&](float dt) { told += dt; ++ticks; }, "tick", 0.02f);
    advance(1);
    EXPECT_EQ(ticks, 50);
    EXPECT_NEAR(told, 1.0, 1e-4);
}

TEST_F(SchedulerTest, RepeatAndDelayCountCalls) {
    Node* n = Node::create();
    stage()->addChild(n);
    std::vector<uint64_t> at;
    n->schedule([&](float) { at.push_back(director().getTotalFrames()); }, "r", 0.1f, 2, 0.5f);
    advance(2);
    // First call after the delay, then repeat=2 more calls one interval apart.
    EXPECT_EQ(at, (std::vector<uint64_t>{30, 36, 42}));
    EXPECT_FALSE(n->isScheduled("r"));
}

TEST_F(SchedulerTest, EveryFrameUpdateAndOnce) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* c = make<Counter>();
    stage()->addChild(c);
    c->scheduleUpdate();
    int once = 0;
    c->scheduleOnce([&](float) { ++once; }, "once", 0.2f);
    advance(1);
    EXPECT_EQ(c->updates, 60);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, LeavingTheStagePausesAndReturningResumes) {
    Node* n = Node::create();
    n->retain();
    stage()->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick", 0);
    frames(5);
    n->removeFromParentAndCleanup(false);
    frames(5);
    EXPECT_EQ(ticks, 5);
    stage()->addChild(n);
    frames(5);
    EXPECT_EQ(ticks, 10);
    n->pause();
    frames(5);
    n->resume();
    frames(1);
    EXPECT_EQ(ticks, 11);
    n->release();
}

TEST_F(SchedulerTest, RemovalWithCleanupStopsSchedulesForGood) {
    Node* n = Node::create();
    n->retain();
    stage()->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick", 0);
    n->removeFromParent();
    stage()->addChild(n);
    frames(5);
    EXPECT_EQ(ticks, 0);
    n->release();
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheUpdate) {
    Node* n = Node::create();
    stage()->addChild(n);
    int a = 0, b = 0;
    n->schedule([&](float) {
        ++a;
        n->unschedule("a");
        n->schedule([&](float) { ++b; }, "b", 0);
    }, "a", 0);
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);  // added during frame 1, first called on frame 2
}

}  // namespace
}  // namespace eng
