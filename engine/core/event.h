// Touch and key events. Listeners are either tied to a node (scene-graph priority: nodes
// drawn on top are asked first) or given a fixed priority (lower numbers first; negative
// ones before every scene-graph listener, positive ones after). A one-by-one touch listener
// claims a touch by returning true from onTouchBegan; a swallowing one then hides it from
// the listeners below. Listeners of nodes that are hidden or not on stage are skipped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Node;

/// One finger. Locations are world points (origin bottom-left, y up).
class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    /// Sets the touch for a new contact.
    void begin(int id, Vec2 location) { id_ = id; location_ = previous_ = start_ = sane(location); }
    /// Moves the touch, keeping the last location as the previous one.
    void moveTo(Vec2 location) { previous_ = location_; location_ = sane(location); }

    /// No screen is larger: locations beyond this many points either way are clamped to it.
    static constexpr float kMaxCoordinate = 1e6f;

private:
    // A host may hand over any float: keep what game code computes from touches (pixel and
    // grid positions) within range; a coordinate that is not a number reads as 0.
    static float sane(float v) { return v == v ? std::clamp(v, -kMaxCoordinate, kMaxCoordinate) : 0.0f; }
    static Vec2 sane(Vec2 p) { return {sane(p.x), sane(p.y)}; }

    int id_ = 0;
    Vec2 location_, previous_, start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Key codes the engine delivers. Back is the platform back key (Android back, Escape).
enum class KeyCode : int { None = 0, Back = 6, Enter = 35, Space = 59, Unknown = 1000 };

class Event {
public:
    /// Stops the event from reaching further listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

class EventListener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    /// The node a scene-graph listener belongs to (null for fixed priority).
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() { return make<EventListenerTouchOneByOne>(); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// When set, a claimed touch is not offered to the listeners below.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    /// Ids of the touches this listener has claimed and not yet seen end.
    const std::vector<int>& claimedIds() const { return claimed_; }

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<int> claimed_;  // ids of the touches this listener took
};

/// A swallowing one-by-one listener that hands every phase to the owner's onTouchBegan,
/// onTouchMoved, onTouchEnded and onTouchCancelled (virtual overrides included); null when it
/// cannot be allocated. The owner is held through a handle: once it is gone, touches pass by.
template <class Owner>
EventListenerTouchOneByOne* makeTouchForwarder(Owner* owner) {
    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    listener->setSwallowTouches(true);
    const NodeRef<Owner> ref(owner);
    listener->onTouchBegan = [ref](Touch* t, Event* e) { return ref && ref->onTouchBegan(t, e); };
    listener->onTouchMoved = [ref](Touch* t, Event* e) { if (ref) ref->onTouchMoved(t, e); };
    listener->onTouchEnded = [ref](Touch* t, Event* e) { if (ref) ref->onTouchEnded(t, e); };
    listener->onTouchCancelled = [ref](Touch* t, Event* e) { if (ref) ref->onTouchCancelled(t, e); };
    return listener;
}

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() { return make<EventListenerKeyboard>(); }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers a listener tied to a node (retained until removed).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers a listener with a fixed priority (not 0, which belongs to the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    /// Removes every listener of the node (and of its descendants when recursive).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    /// Delivers one touch phase. The scene root decides the scene-graph order.
    void dispatchTouch(TouchPhase phase, Touch* touch, Node* sceneRoot);
    /// Delivers a key press or release.
    void dispatchKey(KeyCode key, bool pressed, Node* sceneRoot);
    /// Cancels every touch a listener holds: its onTouchCancelled runs once, at the touch's last
    /// location, and the rest of that touch reaches nobody (a screen change cuts a drag short).
    void cancelTouches();

    /// Registered listeners (for tests and dumps).
    size_t listenerCount() const;

private:
    void sortListeners(Node* sceneRoot);
    /// A copy of the dispatch order for the dispatch about to start, to walk while handlers
    /// add or remove listeners.
    std::vector<EventListener*>& dispatchOrder();
    /// Keeps the touch's state while it lasts, for cancelTouches.
    void rememberTouch(TouchPhase phase, const Touch& touch);
    bool isActive(const EventListener* l) const;
    void flushPending();

    std::vector<EventListener*> listeners_;  // retained
    std::vector<EventListener*> pending_;    // added during a dispatch
    std::vector<EventListener*> ordered_;    // dispatch order of the current event
    std::deque<std::vector<EventListener*>> orderCopies_;     // dispatchOrder's, one per depth
    std::vector<std::pair<const Node*, int>> drawOrder_;      // nodes and their drawing ranks
    struct SortKey {
        int band, place;
        size_t index;  // in listeners_
        bool operator<(const SortKey& o) const {
            return band != o.band ? band < o.band : place != o.place ? place < o.place : index < o.index;
        }
    };
    std::vector<SortKey> sortKeys_;
    std::vector<Touch> lastTouches_;         // the last state of every touch some listener holds
    int dispatching_ = 0;
    // What ordered_ was sorted for; it is reused while none of these change.
    struct OrderKey {
        const Node* root = nullptr;
        uint64_t treeRevision = 0, listenersRevision = 0;
        bool operator==(const OrderKey&) const = default;
    };
    OrderKey orderKey_;
    bool orderValid_ = false;
    uint64_t listenersRevision_ = 0;
};

}  // namespace eng
