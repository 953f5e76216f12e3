// The retained frame: cached transforms follow every change of a node or its ancestors, the
// cached listener order follows the tree and the listeners, and queued input arrives at the
// start of the next tick, before the frame's updates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class RetainedFrameTest : public testing::EngineTest {
protected:
    // Since each listener claims and swallows, one touch logs exactly one name: that of the
    // listener asked first.
    EventListenerTouchOneByOne* claimer(const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [=, this](Touch*, Event*) {
            log.push_back(name);
            return true;
        };
        return l;
    }
    // Each call also ends its touch, so the next call can start afresh with the same id.
    void touchDown() {
        Touch t;
        t.begin(1, {10, 10});
        director().dispatchTouch(TouchPhase::Began, &t);
        director().dispatchTouch(TouchPhase::Ended, &t);
    }
    std::vector<std::string> log;
};

// A fresh node with the same settings gives the transforms a cached one must match.
AffineTransform uncachedWorld(const std::vector<std::function<void(Node&)>>& chain) {
    // The chain runs from root to leaf and must not be empty, since the last node made is
    // dereferenced at the end. The nodes are owned by the pool and their parents, so no frame may
    // run before the result is read.
    Node* parent = nullptr;
    Node* leaf = nullptr;
    for (const auto& set : chain) {
        leaf = Node::create();
        set(*leaf);
        if (parent) parent->addChild(leaf);
        parent = leaf;
    }
    return leaf->getNodeToWorldTransform();
}

// Compares to within a few units in the last place rather than by a fixed distance, so large
// translations and small scale factors are held to the same relative precision. The text in what
// tells which change failed.
void expectSame(const AffineTransform& a, const AffineTransform& b, const std::string& what) {
    EXPECT_FLOAT_EQ(a.a, b.a) << what;
    EXPECT_FLOAT_EQ(a.b, b.b) << what;
    EXPECT_FLOAT_EQ(a.c, b.c) << what;
    EXPECT_FLOAT_EQ(a.d, b.d) << what;
    EXPECT_FLOAT_EQ(a.tx, b.tx) << what;
    EXPECT_FLOAT_EQ(a.ty, b.ty) << what;
}

// Runs 12 kinds of change on each of 3 levels, 36 cases in all, and reads the leaf every time: a
// change at the root or in the middle has to travel down to it.
TEST_F(RetainedFrameTest, EveryTransformChangeOfANodeOrAnAncestorReachesTheCachedWorldAndItsInverse) {
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> changes = {
        {"position", [](Node& n) { n.setPosition(30, -7); }},
        {"position x", [](Node& n) { n.setPositionX(12); }},
        {"position y", [](Node& n) { n.setPositionY(-3); }},
        {"scale", [](Node& n) { n.setScale(1.5f); }},
        {"scale x", [](Node& n) { n.setScaleX(0.25f); }},
        {"scale y", [](Node& n) { n.setScaleY(3); }},
        {"rotation", [](Node& n) { n.setRotation(33); }},
        {"skew x", [](Node& n) { n.setSkewX(10); }},
        {"skew y", [](Node& n) { n.setSkewY(-12); }},
        {"anchor", [](Node& n) { n.setAnchorPoint({0.5f, 1}); }},
        {"size", [](Node& n) { n.setContentSize({40, 20}); }},
        {"ignore anchor", [](Node& n) { n.setIgnoreAnchorPointForPosition(true); }},
    };
    // Size and anchor are nonzero so that every change in the table shows. With anchor (0.2, 0.3),
    // growing the size from (10, 10) to (40, 20) moves the anchor offset from (2, 3) to (8, 6);
    // with a zero anchor it would move nothing.
    auto base = [](Node& n) {
        n.setPosition(5, 6);
        n.setContentSize({10, 10});
        n.setAnchorPoint({0.2f, 0.3f});
    };
    for (const auto& [name, changeOf] : changes) {
        const auto& change = changeOf;  // a variable: clang before 16 cannot capture a structured binding
        for (int changed = 0; changed < 3; ++changed) {  // the root, the middle or the leaf changes
            Node* nodes[3];
            for (int i = 0; i < 3; ++i) {
                nodes[i] = Node::create();
                base(*nodes[i]);
                if (i > 0) nodes[i - 1]->addChild(nodes[i]);
            }
            const Vec2 probe{17, 4};
            (void)nodes[2]->convertToNodeSpace(probe);  // fills every cache
            // This has to come after the caches are filled; otherwise the leaf would compute its
            // transform for the first time below, and a missed invalidation would go unnoticed.
            change(*nodes[changed]);
            std::vector<std::function<void(Node&)>> chain(3, base);
            // Applies base and then the change, the same order the cached node went through,
            // because a setter such as the one for x overwrites only part of what base set.
            chain[changed] = [&](Node& n) { base(n), change(n); };
            const AffineTransform expected = uncachedWorld(chain);
            const std::string what = name + " of node " + std::to_string(changed);
            expectSame(nodes[2]->getNodeToWorldTransform(), expected, what);
            // The inverse is checked against one computed from the expected transform, so a stale
            // inverse is caught even when the forward transform is right.
            expectSame(nodes[2]->getWorldToNodeTransform(), expected.inverse(), what);
        }
    }
}

TEST_F(RetainedFrameTest, MovingANodeToAnotherParentGivesItTheNewParentsWorld) {
    Node* left = Node::create();
    left->setPosition(100, 0);
    Node* right = Node::create();
    right->setPosition(0, 200);
    Node* child = Node::create();
    stage()->addChild(left);
    stage()->addChild(right);
    left->addChild(child);
    // Besides checking the start, this read fills the child's cache with left's world, which the
    // move must then discard.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{100, 0}));
    // Holds the child while it has no parent, so the move does not depend on the pool still owning
    // it.
    child->retain();
    child->removeFromParent();
    right->addChild(child);
    child->release();
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{0, 200}));
    EXPECT_EQ(child->convertToNodeSpace({0, 200}), (Vec2{0, 0}));
}

// With equal z the later sibling b is asked first. Raising a to 5 puts it ahead, c at 10 goes
// above both, and once c has left, a is first again. A touch after each step makes sure an order
// was already cached before the next change.
TEST_F(RetainedFrameTest, TheListenerOrderFollowsZOrderChangesNewChildrenAndNewListeners) {
    Node* a = Node::create();
    Node* b = Node::create();
    stage()->addChild(a);
    stage()->addChild(b);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(claimer("a"), a);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(claimer("b"), b);
    touchDown();
    a->setLocalZOrder(5);  // a now draws on top
    touchDown();
    Node* c = Node::create();
    stage()->addChild(c, 10);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(claimer("c"), c);
    touchDown();
    c->removeFromParent();
    touchDown();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c", "a"}));
}

// The first frame delivers began and moved ahead of its update, and the second delivers the end
// ahead of its own.
TEST_F(RetainedFrameTest, QueuedInputArrivesAtTheNextTickBeforeItsUpdatesWithTheTouchAsQueued) {
    std::vector<std::string> order;
    Node* n = Node::create();
    stage()->addChild(n);
    n->schedule([&](float) { order.emplace_back("update"); }, "tick");
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        order.push_back("began " + std::to_string(int(t->getLocation().x)));
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { order.push_back("moved " + std::to_string(int(t->getLocation().x))); };
    l->onTouchEnded = [&](Touch* t, Event*) { order.push_back("ended " + std::to_string(int(t->getLocation().x))); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
    // Lets one frame pass and then forgets it, so the expected list starts with the queued input.
    frames(1);
    order.clear();

    Touch touch;
    touch.begin(0, {1, 1});
    director().queueTouch(TouchPhase::Began, &touch);
    // The same Touch moves on while its began is still waiting. The queue must therefore keep the
    // state at the time of queueing: began has to report 1, not 2.
    touch.moveTo({2, 2});
    director().queueTouch(TouchPhase::Moved, &touch);
    EXPECT_TRUE(order.empty()) << "nothing arrives before the tick";
    frames(1);
    touch.moveTo({3, 3});
    director().queueTouch(TouchPhase::Ended, &touch);
    // Draining by hand and then running a frame must still log the end just once, before that
    // frame's update.
    director().drainInput();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"began 1", "moved 2", "update", "ended 3", "update"}));
}

}  // namespace
}  // namespace eng
