// Programmer errors in the node tree, the actions, the listeners and the input queue: a test program stops where
// one happens; a release build logs it and refuses the call, leaving everything as it was.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/actions_interval.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"
#include "engine/render/render_texture.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class ProgrammerErrorTest : public testing::EngineTest {
protected:
    /// Runs a call in release mode and answers how many checks failed during it.
    static unsigned failedChecks(const std::function<void()>& call) {
        setAssertMode(AssertMode::Lenient);
        const unsigned before = getAssertFailureCount();
        call();
        setAssertMode(AssertMode::Strict);
        return getAssertFailureCount() - before;
    }
};

// What the refused calls aim at: a parent with a child and a touch listener on stage, a node
// off stage running an action, a picture to draw into; and the director.
struct World {
    Director* director;
    Node* parent;
    Node* child;
    Node* stranger;
    MoveBy* move;
    EventListenerTouchOneByOne* listener;
    RenderTexture* capture;
};

struct RefusedCall {
    const char* name;
    void (*call)(World&);
};

class RefusedCallTest : public ProgrammerErrorTest, public ::testing::WithParamInterface<RefusedCall> {
protected:
    World build() {
        World w{&director(), Node::create(), Node::create(), Node::create(), MoveBy::create(1, {10, 0}),
                EventListenerTouchOneByOne::create(), RenderTexture::create(8, 8)};
        stage()->addChild(w.parent);
        w.parent->addChild(w.child);
        w.stranger->runAction(w.move);
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(w.listener, w.parent);
        return w;
    }
};

TEST_P(RefusedCallTest, ReleaseBuildsRefuseTheCallAndChangeNothing) {
    World w = build();
    ASSERT_NE(w.capture, nullptr);
    EXPECT_EQ(failedChecks([&] { GetParam().call(w); }), 1u);

    EXPECT_EQ(w.parent->getChildrenCount(), 1u);
    EXPECT_EQ(w.child->getParent(), w.parent);
    EXPECT_EQ(w.stranger->getNumberOfRunningActions(), 1u);
    frames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedCallTest,
    ::testing::Values(
        RefusedCall{"NullChild", [](World& w) { w.parent->addChild(nullptr); }},
        RefusedCall{"NullChildWithATag", [](World& w) { w.parent->addChild(nullptr, 0, 7); }},
        RefusedCall{"NodeAsItsOwnChild", [](World& w) { w.parent->addChild(w.parent); }},
        RefusedCall{"ChildThatHasAParent", [](World& w) { w.child->getParent()->getParent()->addChild(w.child); }},
        RefusedCall{"NullAction", [](World& w) { w.parent->runAction(nullptr); }},
        RefusedCall{"ActionAddedTwice", [](World& w) { w.stranger->runAction(w.move); }},
        RefusedCall{"NullListener", [](World& w) { w.director->getEventDispatcher().addEventListenerWithFixedPriority(nullptr, 1); }},
        RefusedCall{"ListenerRegisteredTwice",
                    [](World& w) { w.director->getEventDispatcher().addEventListenerWithSceneGraphPriority(w.listener, w.child); }},
        RefusedCall{"NullTouch", [](World& w) { w.director->queueTouch(TouchPhase::Began, nullptr); }},
        RefusedCall{"PictureDrawnOutsideBeginAndEnd", [](World& w) { w.capture->visit(w.child); }},
        RefusedCall{"PictureOfNoNode",
                    [](World& w) {
                        w.capture->begin();
                        w.capture->visit(nullptr);
                        w.capture->end();
                    }}),
    [](const ::testing::TestParamInfo<RefusedCall>& row) { return std::string(row.param.name); });

TEST_F(ProgrammerErrorTest, TestProgramsStopWhereTheErrorHappens) {
    EXPECT_DEATH(Node::create()->addChild(nullptr), "the child is null");
}

}  // namespace
}  // namespace eng
