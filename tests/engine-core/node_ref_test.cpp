#include <gtest/gtest.h>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class NodeRefTest : public testing::EngineTest {};

TEST_F(NodeRefTest, AHandleReadsNullOnceItsNodeIsFreedAndNeverKeepsItAlive) {
    NodeRef<Node> held;
    {
        Node* child = Node::create();
        stage()->addChild(child);
        held = child;
        NodeRef<Node> copy = held;
        EXPECT_EQ(held.get(), child);
        EXPECT_EQ(child->getReferenceCount(), 1u + 1u);  // the parent and this frame's pool
        frames(1);
        EXPECT_EQ(child->getReferenceCount(), 1u) << "handles must not retain";
        child->removeFromParent();
        EXPECT_FALSE(copy) << "every copy sees the node go";
    }
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_FALSE(held);
}

TEST_F(NodeRefTest, AHandleSeesItsNodeDeadWhileTheNodeTearsDown) {
    // A child's exit hook that looks back at its dying parent through a handle must find null.
    struct Watcher : Node {
        NodeRef<Node> parentRef;
        bool sawParent = true;
        void onExit() override {
            sawParent = parentRef.get() != nullptr;
            Node::onExit();
        }
    };
    Node* parent = Node::create();
    auto* watcher = make<Watcher>();
    watcher->retain();
    watcher->parentRef = parent;
    parent->addChild(watcher);
    stage()->addChild(parent);
    frames(1);
    parent->removeFromParent();
    EXPECT_TRUE(watcher->sawParent) << "exit runs while the parent is still alive and attached";
    EXPECT_EQ(watcher->parentRef.get(), nullptr);
    watcher->release();
}

TEST_F(NodeRefTest, ResettingAndReassigningFollowTheNewTarget) {
    Node* a = Node::create();
    Node* b = Node::create();
    NodeRef<Node> ref(a);
    ref = b;
    EXPECT_EQ(ref.get(), b);
    ref.reset();
    EXPECT_EQ(ref.get(), nullptr);
    NodeRef<Node> fromDerived = NodeRef<Scene>(stage());
    EXPECT_EQ(fromDerived.get(), stage());
}

TEST_F(NodeRefTest, ANodeFreedUnderHeldHandlesReadsNullEverywhereAndNothingRunsOnIt) {
    Node* doomed = Node::create();
    Node* survivor = Node::create();
    stage()->addChild(doomed);
    stage()->addChild(survivor);
    struct Holder {
        NodeRef<Node> kept;  // a field naming a node it does not own
    } holder{doomed};
    int ranOnDoomed = 0, ticks = 0, sawAlive = 0, sawGone = 0;
    // Its own timed callback and schedule: cancelled with it.
    doomed->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++ranOnDoomed; })}));
    doomed->schedule([&](float) { ++ticks; }, "tick", 0.1f);
    // Another node's callback that captured a handle to it: runs, and finds it gone.
    survivor->runAction(Sequence::create({
        DelayTime::create(0.5f),
        CallFunc::create([ref = NodeRef<Node>(doomed), &sawAlive, &sawGone] { ++(ref ? sawAlive : sawGone); }),
    }));
    advance(0.2);
    ASSERT_TRUE(holder.kept);
    const int ticksBefore = ticks;

    doomed->removeFromParent();  // nothing else owns it: freed here
    EXPECT_FALSE(holder.kept);
    advance(1.0);
    EXPECT_EQ(ranOnDoomed, 0) << "the dead node's own sequence was cancelled";
    EXPECT_EQ(ticks, ticksBefore) << "its schedule stopped";
    EXPECT_EQ(sawAlive, 0);
    EXPECT_EQ(sawGone, 1) << "the captured handle read null";
}

}  // namespace
}  // namespace eng
