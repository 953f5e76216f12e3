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

TEST_F(ProgrammerErrorTest, ReleaseBuildsRefuseTheCallAndChangeNothing) {
    Node* parent = Node::create();
    Node* child = Node::create();
    stage()->addChild(parent);
    parent->addChild(child);
    Node* stranger = Node::create();
    MoveBy* move = MoveBy::create(1, {10, 0});
    stranger->runAction(move);
    auto* listener = EventListenerTouchOneByOne::create();
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, parent);
    RenderTexture* capture = RenderTexture::create(8, 8);
    ASSERT_NE(capture, nullptr);

    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"a null child", [&] { parent->addChild(nullptr); }},
        {"a null child with a tag", [&] { parent->addChild(nullptr, 0, 7); }},
        {"a node as its own child", [&] { parent->addChild(parent); }},
        {"a child that has a parent", [&] { stage()->addChild(child); }},
        {"a null action", [&] { parent->runAction(nullptr); }},
        {"an action added twice", [&] { stranger->runAction(move); }},
        {"a null listener", [&] { director().getEventDispatcher().addEventListenerWithFixedPriority(nullptr, 1); }},
        {"a listener registered twice",
         [&] { director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, child); }},
        {"a null touch", [&] { director().queueTouch(TouchPhase::Began, nullptr); }},
        {"a picture drawn outside begin and end", [&] { capture->visit(child); }},
        {"a picture of no node", [&] { capture->begin(); capture->visit(nullptr); capture->end(); }},
    };
    for (const Case& c : cases) EXPECT_EQ(failedChecks(c.call), 1u) << c.what;

    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(stranger->getNumberOfRunningActions(), 1u);
    frames(1);
}

TEST_F(ProgrammerErrorTest, TestProgramsStopWhereTheErrorHappens) {
    EXPECT_DEATH(Node::create()->addChild(nullptr), "the child is null");
}

}  // namespace
}  // namespace eng
