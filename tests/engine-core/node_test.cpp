/*
 * Pins down the geometry, child order, opacity and lifetime of nodes. Each test builds a small
 * tree, on the fixture's stage where entering, leaving or frames matter, and reads the results
 * back through the public calls. Geometry involving rotation is compared with a tolerance,
 * everything else exactly. The lifetime tests rely on two kinds of owner: the autorelease pool,
 * which lets go when a frame ends, and a parent, which lets go when the child is removed.
 */
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class NodeTest : public testing::EngineTest {};

// The tolerance absorbs float rounding from the sines and cosines of a rotation.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

// World y grows upwards, so the clockwise quarter turn sends outer's +x towards -y: inner's
// position (10, 0), doubled by outer's scale, lands at y = 50 - 20 = 30.
TEST_F(NodeTest, SpaceConversionsThroughNestedScaleAndRotation) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    outer->setRotation(90);  // clockwise: +x of the node points down on screen
    Node* inner = Node::create();
    inner->setContentSize({10, 20});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(10, 0);
    inner->setScale(0.5f, 1);
    outer->addChild(inner);
    stage()->addChild(outer);

    // inner's anchor (5, 10) sits at outer (10, 0), which is 20 points below outer's origin.
    expectNear(inner->convertToWorldSpace({5, 10}), {100, 30});
    expectNear(inner->convertToNodeSpace({100, 30}), {5, 10});
    // One unit along inner's x: scaled 0.5 then 2, turned to point down.
    expectNear(inner->convertToWorldSpace({6, 10}), {100, 29});
    // The AR variant measures from the anchor instead of the lower left corner, so the point that
    // was (5, 10) above is (0, 0) here.
    expectNear(inner->convertToNodeSpaceAR({100, 30}), {0, 0});
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, -7}, Vec2{123, 45}})
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
}

// Unrotated, the box starts at 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. A quarter turn about the
// centered anchor swaps width and height, which gives 100 - 10 = 90 and 100 - 20 = 80.
TEST_F(NodeTest, BoundingBoxIsInTheParentsSpaceAndAxisAligned) {
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    EXPECT_EQ(n->getBoundingBox(), (Rect{80, 90, 40, 20}));
    n->setRotation(90);
    Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.origin.x, 90, 1e-3);
    EXPECT_NEAR(r.origin.y, 80, 1e-3);
    EXPECT_NEAR(r.size.width, 20, 1e-3);
    EXPECT_NEAR(r.size.height, 40, 1e-3);
}

// The layer is as large as the window, so counting any nonzero anchor would move its origin
// visibly away from (10, 20).
TEST_F(NodeTest, LayersIgnoreTheirAnchorForPosition) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    stage()->addChild(layer);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    EXPECT_EQ(layer->getContentSize(), director().getWinSize());
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -2);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    // A changed z counts as a new arrival: b lands behind a and c, although it was added before c.
    b->setLocalZOrder(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, a, c, b}));
}

TEST_F(NodeTest, LookupByNameAndTagFindsTheFirstDirectChild) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 0, "step");
    parent->addChild(second, 0, "step");
    first->setTag(4);
    second->setTag(4);
    EXPECT_EQ(parent->getChildByName("step"), first);
    EXPECT_EQ(parent->getChildByTag(4), first);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Both opacities were set earlier, so switching the cascade on must refresh the child by
    // itself. 128 is about half of 255, and half of the child's 128 is 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    struct Probe : Node {
        int entered = 0, exited = 0;
        void onEnter() override { Node::onEnter(); ++entered; }
        void onExit() override { Node::onExit(); ++exited; }
    };
    Node* parent = Node::create();
    auto* probe = make<Probe>();
    parent->addChild(probe);
    EXPECT_EQ(probe->entered, 0);
    stage()->addChild(parent);
    EXPECT_EQ(probe->entered, 1);
    EXPECT_TRUE(probe->isRunning());
    // Removing the parent may free the whole subtree; this reference keeps the counters readable.
    probe->retain();
    parent->removeFromParent();
    EXPECT_EQ(probe->exited, 1);
    EXPECT_FALSE(probe->isRunning());
    probe->release();
}

TEST_F(NodeTest, AutoreleasedNodesLiveUntilTheFrameEndsUnlessOwned) {
    // The flag lives outside the node, so it can be read after the destructor has run.
    struct Tracked : Node {
        bool* alive;
        explicit Tracked(bool* a) : alive(a) { *alive = true; }
        ~Tracked() override { *alive = false; }
    };
    bool loose = false, owned = false;
    make<Tracked>(&loose);
    stage()->addChild(make<Tracked>(&owned));
    EXPECT_TRUE(loose);
    frames(1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(owned);
    // The pool let go at the end of the frame, so the stage is the last owner and removal destroys
    // the node at once.
    stage()->removeAllChildren();
    EXPECT_FALSE(owned);
}

TEST_F(NodeTest, AFailedInitYieldsNull) {
    struct Refuses : Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(make<Refuses>(), nullptr);
}

}  // namespace
}  // namespace eng
