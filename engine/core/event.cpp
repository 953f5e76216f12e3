/*
 * Routes touches and keys to registered listeners in a cached order. Each dispatch sorts if the
 * cache is stale, walks its own copy of the order with dispatching_ raised, and lets flushPending
 * settle the list once the outermost dispatch ends. Until then a removal only clears registered_
 * and an addition waits in pending_, so handlers may do both freely. Touches are also tied
 * together by claims: the listener that accepts Began records the id, and later phases go by that
 * record.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"

namespace eng {
namespace {

bool isEffectivelyVisible(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Numbers every node in drawing order: children with negative z, the node, then the rest.
void numberInDrawOrder(Node* node, std::vector<std::pair<const Node*, int>>& order) {
    // Relies on the children being sorted by z already, as the first loop stops at the first child
    // that is not negative. A node with leaf children at z -1, 0 and 2 gives the ranks 0 for the
    // first child, 1 for itself, then 2 and 3.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    order.emplace_back(node, int(order.size()));
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

bool claims(const EventListenerTouchOneByOne* l, int id) {
    return std::find(l->claimedIds().begin(), l->claimedIds().end(), id) != l->claimedIds().end();
}
}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENG_FAIL_IF(!listener, "addEventListener: the listener is null");
    ENG_FAIL_IF(!node, "addEventListener: the node is null");
    ENG_FAIL_IF(listener->registered_, "addEventListener: the listener is registered already");
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // A listener added before its node is on stage starts paused and hears nothing until
    // resumeEventListenersForTarget is called for that node.
    listener->paused_ = !node->isRunning();
    listener->retain();
    (dispatching_ ? pending_ : listeners_).push_back(listener);
    ++listenersRevision_;
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    ENG_FAIL_IF(!listener, "addEventListener: the listener is null");
    ENG_FAIL_IF(listener->registered_, "addEventListener: the listener is registered already");
    listener->node_ = nullptr;
    // Zero would mean scene-graph priority, so it becomes 1 and the listener runs after the node
    // listeners.
    listener->fixedPriority_ = priority == 0 ? 1 : priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->retain();
    (dispatching_ ? pending_ : listeners_).push_back(listener);
    ++listenersRevision_;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Enough to silence the listener at once, even in the middle of a dispatch; the reference is
    // given up later, in flushPending.
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (!dispatching_) flushPending();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (auto* list : {&listeners_, &pending_})
        for (EventListener* l : *list)
            if (l->registered_ && l->node_ == node) {
                l->registered_ = false;
                // The node may be about to die, and these entries can outlive this call during a
                // dispatch, so the pointer must not stay behind.
                l->node_ = nullptr;
            }
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    if (!dispatching_) flushPending();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (auto* list : {&listeners_, &pending_})
        for (EventListener* l : *list)
            if (l->node_ == node) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (auto* list : {&listeners_, &pending_})
        for (EventListener* l : *list)
            if (l->node_ == node) l->paused_ = false;
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &pending_})
        for (EventListener* l : *list) l->registered_ = false;
    if (!dispatching_) flushPending();
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (auto* list : {&listeners_, &pending_})
        for (const EventListener* l : *list) n += l->registered_ ? 1 : 0;
    return n;
}

void EventDispatcher::flushPending() {
    // The cached order names these listeners; whatever changes here, it is rebuilt.
    ++listenersRevision_;
    // Newcomers go to the end and the partition below is stable, so index order in listeners_
    // remains registration order, which sortListeners uses to break ties.
    for (EventListener* l : pending_) listeners_.push_back(l);
    pending_.clear();
    auto dead = std::stable_partition(listeners_.begin(), listeners_.end(), [](EventListener* l) { return l->registered_; });
    // Taken out of listeners_ before any release: freeing a listener frees what its handlers
    // captured, and that may call back into this dispatcher and change the list.
    std::vector<EventListener*> released(dead, listeners_.end());
    listeners_.erase(dead, listeners_.end());
    for (EventListener* l : released) l->release();
}

bool EventDispatcher::isActive(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    // Visibility is asked at delivery, not stored in the sort, so hiding a parent takes effect
    // without a new order.
    return l->node_->isRunning() && isEffectivelyVisible(l->node_);
}

void EventDispatcher::sortListeners(Node* sceneRoot) {
    // The order only changes with the tree's shape, z-orders or the listeners themselves.
    const OrderKey key{sceneRoot, sceneRoot ? sceneRoot->engine().treeRevision() : 0, listenersRevision_};
    if (orderValid_ && key == orderKey_) return;
    orderKey_ = key;
    orderValid_ = true;
    // Kept from sort to sort (a busy scene adds and removes nodes every few frames), sorted by
    // node for lookups: no allocation once it has grown to the tree's size.
    drawOrder_.clear();
    if (sceneRoot) numberInDrawOrder(sceneRoot, drawOrder_);
    std::sort(drawOrder_.begin(), drawOrder_.end());
    auto rank = [&](const EventListener* l) -> int {
        // Ranks start at 0, so searching with -1 lands on the node's own entry if it has one. A
        // node outside this scene's tree gets rank -1.
        auto it = std::lower_bound(drawOrder_.begin(), drawOrder_.end(), std::pair<const Node*, int>(l->node_, -1));
        return it == drawOrder_.end() || it->first != l->node_ ? -1 : it->second;
    };
    // Negative fixed priorities, then the scene graph (top-most first), then positive ones;
    // ties keep the order of registration. (A plain sort on keys: std::stable_sort would
    // allocate a buffer every time.)
    sortKeys_.clear();
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const EventListener* l = listeners_[i];
        const int band = l->node_ ? 1 : (l->fixedPriority_ < 0 ? 0 : 2);
        // Negating the rank puts the top-most node first: ranks 5 and 2 become places -5 and -2. A
        // node outside the tree gets place 1, behind all ranked ones.
        sortKeys_.push_back({band, l->node_ ? -rank(l) : l->fixedPriority_, i});
    }
    std::sort(sortKeys_.begin(), sortKeys_.end());
    ordered_.clear();
    for (const SortKey& k : sortKeys_) ordered_.push_back(listeners_[k.index]);
}

// The depth selects the copy, so call this before raising dispatching_. The copies live in a deque
// because growing it at the end keeps references to its elements valid, and an outer dispatch is
// still walking one.
std::vector<EventListener*>& EventDispatcher::dispatchOrder() {
    // A handler may dispatch again: each depth of dispatch walks its own copy of the order.
    if (orderCopies_.size() <= size_t(dispatching_)) orderCopies_.emplace_back();
    std::vector<EventListener*>& order = orderCopies_[size_t(dispatching_)];
    order.assign(ordered_.begin(), ordered_.end());
    return order;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch, Node* sceneRoot) {
    ENG_FAIL_IF(!touch, "dispatchTouch needs a touch");
    sortListeners(sceneRoot);
    std::vector<EventListener*>& order = dispatchOrder();
    for (EventListener* l : order) l->retain();
    ++dispatching_;
    Event event;
    // Read once up front, so the claims stay consistent even if a handler alters the touch.
    const int id = touch->getId();
    rememberTouch(phase, *touch);
    for (EventListener* base : order) {
        auto* l = dynamic_cast<EventListenerTouchOneByOne*>(base);
        if (!l || event.isStopped()) continue;
        if (phase == TouchPhase::Began) {
            if (!isActive(l) || !l->onTouchBegan) continue;
            if (!l->onTouchBegan(touch, &event)) continue;
            // The handler may have removed its own listener; then no claim is recorded, though the
            // touch still counts as taken for the swallow check below.
            if (l->registered_) l->claimed_.push_back(id);
        } else {
            if (!claims(l, id)) continue;
            // The claim is dropped before the handler runs and even if the listener is paused, so
            // an ended id does not linger and match a later touch that reuses it.
            if (phase != TouchPhase::Moved) l->claimed_.erase(std::find(l->claimed_.begin(), l->claimed_.end(), id));
            // Enabled state and visibility are not asked here: a listener that claimed a touch
            // keeps receiving it after its node is hidden. A paused one is passed over and does
            // not swallow.
            if (!l->registered_ || l->paused_) continue;
            const auto& handler = phase == TouchPhase::Moved ? l->onTouchMoved
                                  : phase == TouchPhase::Ended ? l->onTouchEnded
                                                               : l->onTouchCancelled;
            if (handler) handler(touch, &event);
        }
        // Reached only by a listener that took this touch. If the one at rank 5 swallows Began,
        // the one at rank 2 is never asked, holds no claim and so skips the later phases too.
        if (l->swallow_) break;
    }
    --dispatching_;
    for (EventListener* l : order) l->release();
    if (!dispatching_) flushPending();
}

void EventDispatcher::rememberTouch(TouchPhase phase, const Touch& touch) {
    auto same = [&](const Touch& t) { return t.getId() == touch.getId(); };
    // Removing the old entry first keeps at most one state per id; Ended and Cancelled add nothing
    // back, which forgets the touch.
    lastTouches_.erase(std::remove_if(lastTouches_.begin(), lastTouches_.end(), same), lastTouches_.end());
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) lastTouches_.push_back(touch);
}

void EventDispatcher::cancelTouches() {
    std::vector<EventListener*> holding;
    for (EventListener* base : listeners_) {
        auto* l = dynamic_cast<EventListenerTouchOneByOne*>(base);
        if (l && !l->claimed_.empty()) holding.push_back(l);
    }
    // Moved out before any handler runs, so a touch begun by a handler is remembered afresh and
    // not mixed with those being cancelled.
    const std::vector<Touch> touches = std::move(lastTouches_);
    lastTouches_.clear();
    for (EventListener* l : holding) l->retain();
    ++dispatching_;
    for (EventListener* base : holding) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        // The claims are emptied before the callbacks, so a handler that calls cancelTouches again
        // finds nothing left here and no touch is cancelled twice.
        const std::vector<int> ids = std::move(l->claimed_);
        l->claimed_.clear();
        for (int id : ids) {
            // Handlers get this local copy, not the host's Touch, so the pointer is good only
            // during the call.
            Touch touch;
            for (const Touch& t : touches)
                if (t.getId() == id) touch = t;
            Event event;
            // Paused listeners are told as well, so a drag is closed even if its node has already
            // left the stage.
            if (l->registered_ && l->onTouchCancelled) l->onTouchCancelled(&touch, &event);
        }
    }
    --dispatching_;
    for (EventListener* l : holding) l->release();
    if (!dispatching_) flushPending();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed, Node* sceneRoot) {
    sortListeners(sceneRoot);
    std::vector<EventListener*>& order = dispatchOrder();
    for (EventListener* l : order) l->retain();
    ++dispatching_;
    Event event;
    for (EventListener* base : order) {
        auto* l = dynamic_cast<EventListenerKeyboard*>(base);
        // Checked just before each call, so a listener that an earlier handler removed, paused or
        // hid is skipped for this same key. Keys have no claims: every active listener hears them
        // until one stops the event.
        if (!l || !isActive(l) || event.isStopped()) continue;
        const auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(key, &event);
    }
    --dispatching_;
    for (EventListener* l : order) l->release();
    if (!dispatching_) flushPending();
}

}  // namespace eng
