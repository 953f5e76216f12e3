/*
 * Checks which listeners hear a touch, in what order, and which of them keep hearing it until it
 * ends. Most tests register recorder() listeners on nodes or at fixed priorities, send one touch
 * through its three phases with tap(), and compare the shared log with an exact sequence. The log
 * is not cleared between taps, so a test that taps twice expects both runs in one list. The
 * remaining tests cover the clamping of touch locations, the removal of listeners along with their
 * node, and key releases.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class EventsTest : public testing::EngineTest {
protected:
    // A listener that records its name on every phase and claims the touch when asked to.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim, bool swallow) {
        // The listener is not registered yet: the test decides whether it gets a node or a fixed
        // priority.
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Name and claim are captured by value because the callback runs long after recorder() has
        // returned; the log is reached through the fixture. The returned claim decides whether the
        // moved and ended callbacks below are ever called.
        l->onTouchBegan = [=, this](Touch*, Event*) { log.push_back(name + ":began"); return claim; };
        l->onTouchMoved = [=, this](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { log.push_back(name + ":ended"); };
        return l;
    }
    Node* child(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // Dispatches directly instead of queueing, so the log is complete on return and no frame has
    // to run.
    void tap() {
        Touch t;
        t.begin(1, {10, 10});
        director().dispatchTouch(TouchPhase::Began, &t);
        t.moveTo({12, 12});
        director().dispatchTouch(TouchPhase::Moved, &t);
        director().dispatchTouch(TouchPhase::Ended, &t);
    }
    EventDispatcher& events() { return director().getEventDispatcher(); }
    std::vector<std::string> log;
};

// 3e38 still fits in a float but exceeds kMaxCoordinate, so large finite values are clamped just
// as infinities are, with their sign kept. NaN has no side to clamp to and becomes 0, on its own
// axis only: the 12.5 beside it survives.
TEST(TouchTest, LocationsAHostCannotMeanAreClampedOrZeroed) {
    Touch touch;
    touch.begin(0, {3e38f, -std::numeric_limits<float>::infinity()});
    EXPECT_EQ(touch.getLocation(), Vec2(Touch::kMaxCoordinate, -Touch::kMaxCoordinate));
    EXPECT_EQ(touch.getStartLocation(), touch.getLocation());
    touch.moveTo({std::numeric_limits<float>::quiet_NaN(), 12.5f});
    EXPECT_EQ(touch.getLocation(), Vec2(0, 12.5f));
    EXPECT_EQ(touch.getPreviousLocation(), Vec2(Touch::kMaxCoordinate, -Touch::kMaxCoordinate));
}

// Equal z puts the later sibling on top, and z -1 draws a child behind its own parent, hence top,
// bottom, under. Nobody claims the touch, so all three are asked and none gets a move or an end.
TEST_F(EventsTest, NodesDrawnOnTopAreAskedFirst) {
    Node* bottom = child(stage());
    Node* top = child(stage());
    Node* underBottom = child(bottom, -1);
    events().addEventListenerWithSceneGraphPriority(recorder("bottom", false, false), bottom);
    events().addEventListenerWithSceneGraphPriority(recorder("under", false, false), underBottom);
    events().addEventListenerWithSceneGraphPriority(recorder("top", false, false), top);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "under:began"}));
}

// Registration order is deliberately mixed, so only the priorities can produce -4, -3, scene
// graph, 1.
TEST_F(EventsTest, NegativeFixedPrioritiesComeBeforeTheSceneGraphAndPositiveAfter) {
    Node* n = child(stage());
    events().addEventListenerWithFixedPriority(recorder("plus1", false, false), 1);
    events().addEventListenerWithSceneGraphPriority(recorder("graph", false, false), n);
    events().addEventListenerWithFixedPriority(recorder("minus3", false, false), -3);
    events().addEventListenerWithFixedPriority(recorder("minus4", false, false), -4);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"minus4:began", "minus3:began", "graph:began", "plus1:began"}));
}

// The bottom listener would claim too, but it is never asked: it lacks even a began entry.
TEST_F(EventsTest, ASwallowingClaimHidesTheTouchFromListenersBelow) {
    Node* bottom = child(stage());
    Node* top = child(stage());
    events().addEventListenerWithSceneGraphPriority(recorder("bottom", true, false), bottom);
    events().addEventListenerWithSceneGraphPriority(recorder("top", true, true), top);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

// Both claims stand, and each phase goes to every claimant, top first, before the next phase
// starts.
TEST_F(EventsTest, ANonSwallowingClaimSharesTheTouch) {
    Node* bottom = child(stage());
    Node* top = child(stage());
    events().addEventListenerWithSceneGraphPriority(recorder("bottom", true, false), bottom);
    events().addEventListenerWithSceneGraphPriority(recorder("top", true, false), top);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended",
                                             "bottom:ended"}));
}

TEST_F(EventsTest, OnlyTheClaimingListenerSeesMovesAndEnd) {
    Node* a = child(stage());
    Node* b = child(stage());
    events().addEventListenerWithSceneGraphPriority(recorder("a", true, false), a);
    events().addEventListenerWithSceneGraphPriority(recorder("b", false, false), b);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "a:moved", "a:ended"}));
}

// The node inHidden is itself visible and is skipped because of its parent. Either skipped
// listener would leave a began entry if it were asked.
TEST_F(EventsTest, HiddenOrOffStageListenersAreSkipped) {
    Node* hiddenParent = child(stage());
    Node* inHidden = child(hiddenParent);
    hiddenParent->setVisible(false);
    Node* offStage = Node::create();
    // No parent owns this node, so the test holds a reference of its own and gives it back at the
    // end.
    offStage->retain();
    Node* shown = child(stage());
    events().addEventListenerWithSceneGraphPriority(recorder("inHidden", true, true), inHidden);
    events().addEventListenerWithSceneGraphPriority(recorder("offStage", true, true), offStage);
    events().addEventListenerWithSceneGraphPriority(recorder("shown", false, false), shown);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"shown:began"}));
    offStage->release();
}

// In the first tap, self runs, removes itself and adds late; late misses that tap, and a is still
// asked. The second tap asks late first, because -1 precedes the scene graph, and then a.
TEST_F(EventsTest, ListenersAddedOrRemovedDuringDispatchAreSafe) {
    Node* a = child(stage());
    Node* b = child(stage());
    auto* late = recorder("late", false, false);
    auto* self = EventListenerTouchOneByOne::create();
    self->onTouchBegan = [&](Touch*, Event*) {
        log.emplace_back("self:began");
        // The callback goes on using its captures after this call, so the listener must stay alive
        // until the callback returns, although it is already unregistered.
        events().removeEventListener(self);
        events().addEventListenerWithFixedPriority(late, -1);
        return false;
    };
    events().addEventListenerWithSceneGraphPriority(self, b);
    events().addEventListenerWithSceneGraphPriority(recorder("a", false, false), a);
    tap();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"self:began", "a:began", "late:began", "a:began"}));
}

TEST_F(EventsTest, RemovingTheNodeRemovesItsListeners) {
    Node* n = child(stage());
    events().addEventListenerWithSceneGraphPriority(recorder("n", true, true), n);
    EXPECT_EQ(events().listenerCount(), 1u);
    n->removeFromParent();
    // The pool still holds the reference from create(); draining it frees the node now instead of
    // at the end of a frame.
    AutoreleasePool::current()->drain();
    EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(EventsTest, KeyReleaseReachesKeyboardListeners) {
    Node* n = child(stage());
    auto* keys = EventListenerKeyboard::create();
    std::vector<int> released;
    keys->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(int(k)); };
    events().addEventListenerWithSceneGraphPriority(keys, n);
    // No press handler is set, so the press must pass without a trace and only the release is
    // recorded.
    director().dispatchKey(KeyCode::Back, true);
    director().dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(released, (std::vector<int>{6}));
}

}  // namespace
}  // namespace eng
