#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "support/engine_fixture.h"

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

}  // namespace
}  // namespace eng
