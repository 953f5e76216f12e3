/*
 * Keeps a retained tree of nodes, works out their transforms when asked and walks the tree to draw
 * it. Changes only mark cached matrices stale; the getters rebuild them, going up through the
 * parents, while visit multiplies its own way down from the state it is handed. Entering or
 * leaving the stage flips running_ and resumes or pauses whatever the director's scheduler, action
 * manager and event dispatcher hold for the node. Those services know a node by its pointer, so
 * the destructor must remove it from them. Scene and Layer are nodes sized to the window.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace eng {
Node::Node() : engine_(Engine::current()) {
    // Nodes are made through make<T>(), which refuses to make anything without an engine.
    ENG_ASSERT(engine_ && "a node was built with no engine: the host builds an eng::Engine first");
    // With no current engine the flags come from a default NodeDefaults, so the null pointer is
    // not followed here.
    const NodeDefaults defaults = engine_ ? engine_->nodeDefaults() : NodeDefaults{};
    cascadeOpacity_ = defaults.cascadeOpacity;
    cascadeColor_ = defaults.cascadeColor;
}

Node::~Node() {
    // Children were retained by us; detach them without calling back into a dying parent.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        // A child someone else still holds lives on as a root, so the world matrix it cached
        // through this node must be rebuilt.
        child->worldChanged();
        child->release();
    }
    children_.clear();
    // A node outliving its engine (held by a test, say) has nothing left to unregister from.
    if (Engine::current() != engine_) return;
    Director* d = &engine_->director();
    d->getActionManager().removeAllActionsFromTarget(this);
    d->getScheduler().unscheduleAllForTarget(this);
    d->getEventDispatcher().removeEventListenersForTarget(this);
}

Director& Node::director() const { return engine_->director(); }

// --- tree ----------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    ENG_FAIL_IF(!child, "addChild: the child is null");
    // Set before attaching, so an onEnter hook run by the inner addChild already sees the tag.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    ENG_FAIL_IF(!child, "addChild: the child is null");
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    ENG_FAIL_IF(!child, "addChild: the child is null");
    ENG_FAIL_IF(child == this, "addChild: a node cannot be its own child");
    ENG_FAIL_IF(child->parent_, "addChild: the child already has a parent; remove it from there first");
    // This reference is the parent's; detachChild or the parent's destructor gives it back.
    child->retain();
    child->parent_ = this;
    child->worldChanged();
    insertChild(child, localZOrder);
    // Comes last, so the child's enter hooks find it already linked to its parent and in the list.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->localZOrder_ = z;
    child->arrival_ = engine_->nextArrival();
    engine_->noteTreeChanged();
    // upper_bound finds the first sibling with a larger z, which puts a newcomer behind its
    // equals: adding z 0 to z values -1, 0, 0, 2 inserts at index 3. The search needs the list
    // sorted by z already, so z may only change through a re-insert.
    auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                                [](int zz, const Node* n) { return zz < n->localZOrder_; });
    children_.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    // The node moves without leaving the stage or touching its reference count. Even an unchanged
    // z moves it behind its equals: with A, B and C all at 0, A.setLocalZOrder(0) gives B, C, A.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this, z);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit and cleanup run while the child is still linked, so their hooks can reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Look it up only now: exit hooks may have changed the list.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->worldChanged();
    engine_->noteTreeChanged();
    // Must stay last: this may be the final reference and destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    // A null pointer or another node's child is not in the list, so the call does nothing.
    if (std::find(children_.begin(), children_.end(), child) != children_.end()) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Takes out one match at most; among duplicates it is the one drawn first.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Works from the back, so an erase there shifts no other child, and reads the list afresh each
// turn because exit hooks may change it.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node may no longer exist when the call
    // returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// --- transform -----------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!localDirty_) return local_;
    localDirty_ = false;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 pos = position_;
    // Cancels the anchor shift below, while scale and rotation still pivot on the anchor. Size
    // 100x50, anchor (0.5, 0.5) and position (10, 20) give pos (60, 45); the corner (0, 0) shifts
    // to (-50, -25) and lands on (10, 20).
    if (ignoreAnchor_) pos += anchor;
    // Clockwise-positive degrees: a y-up rotation by -angle.
    const float r = degreesToRadians(rotation_);
    const float cr = std::cos(r), sr = std::sin(r);
    // At 90 degrees the point (1, 0) goes to (0, -1): right turns to down, which is clockwise with
    // y up.
    AffineTransform rotate{cr, -sr, sr, cr, 0, 0};
    AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
    // Read from right to left: anchor to the origin, scale, skew, rotate, then move to the
    // position. Swapping factors changes the result, for instance a non-uniform scale would act
    // along the rotated axes.
    local_ = AffineTransform::translation(pos.x, pos.y) * rotate * skew * AffineTransform::scaling(scaleX_, scaleY_) *
             AffineTransform::translation(-anchor.x, -anchor.y);
    return local_;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    if (!worldDirty_) return world_;
    // Multiplied in the order drawing uses (parent's world first), so hit tests and pixels agree.
    const AffineTransform parentWorld = parent_ ? parent_->getNodeToWorldTransform() : AffineTransform::identity();
    // Asking the parent first refreshes every ancestor, so a fresh node never sits below a stale
    // one. worldChanged relies on this when it stops early.
    world_ = parentWorld * getNodeToParentTransform();
    worldDirty_ = false;
    return world_;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
    const AffineTransform& world = getNodeToWorldTransform();
    if (inverseDirty_) {
        // A node scaled to 0 has no inverse and gets the identity, so convertToNodeSpace returns
        // the world point unchanged.
        worldInverse_ = world.inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

void Node::worldChanged() {
    // Several setter calls in a row walk the subtree once; the later ones end here until a world
    // transform is read again.
    if (worldDirty_) {
        inverseDirty_ = true;
        return;
    }
    worldDirty_ = inverseDirty_ = true;
    for (Node* child : children_) child->worldChanged();
}

Rect Node::getBoundingBox() const {
    // Covers the node's own content, not its children. A 100x50 node turned by 90 degrees gives a
    // box of about 50x100.
    return getNodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyRect({0, 0, size_.width, size_.height});
}

uint8_t Node::getDisplayedOpacity() const {
    int value = opacity_;
    // Stops at the first ancestor that does not cascade, which also shuts out those above it,
    // matching childState. Own opacity 200 under a cascading parent at 128 gives 200 * 128 / 255 =
    // 100.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

// --- stage ---------------------------------------------------------------------------------

namespace {
// Visits a copy of the children, each held while visited: an enter or exit hook may add or remove
// siblings. The copy sits on the stack for the usual handful, so a node entering or leaving the
// stage allocates nothing.
template <typename Visit>
void forEachChildKept(const std::vector<Node*>& children, Visit visit) {
    constexpr size_t kOnStack = 32;
    std::array<Node*, kOnStack> onStack{};
    std::vector<Node*> onHeap;
    std::span<Node*> copy;
    if (children.size() <= kOnStack) {
        std::copy(children.begin(), children.end(), onStack.begin());
        copy = std::span<Node*>(onStack.data(), children.size());
    } else {
        onHeap = children;
        copy = onHeap;
    }
    // The whole copy is retained before the first visit, since an early hook may remove a later
    // sibling whose pointer is still waiting here.
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        visit(c);
        c->release();
    }
}
}  // namespace

void Node::onEnter() {
    // Set before the walk, so a child added by a hook is entered by addChild; the copy being
    // walked does not contain it.
    running_ = true;
    resume();
    // The test skips a child that an earlier hook has removed, or has already brought on stage.
    forEachChildKept(children_, [this](Node* c) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added by an exit hook is not entered.
    running_ = false;
    forEachChildKept(children_, [](Node* c) {
        if (c->running_) c->onExit();
    });
}

void Node::cleanup() {
    // Event listeners are not dropped here; the destructor removes them.
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : children_) c->cleanup();
}

void Node::pause() {
    Director& d = director();
    // running_ stays as it is, so isRunning() still returns true after a pause made on stage.
    d.getScheduler().pauseTarget(this);
    d.getActionManager().pauseTarget(this);
    d.getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director& d = director();
    d.getScheduler().resumeTarget(this);
    d.getActionManager().resumeTarget(this);
    d.getEventDispatcher().resumeEventListenersForTarget(this);
}

// --- actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // Off stage the action starts paused, and the resume in onEnter sets it going.
    director().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { director().getActionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director().getActionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { director().getActionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director().getActionManager().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    // The lambda holds a bare this, which is why the destructor must unschedule the target. The
    // key "update" is an ordinary one, so scheduling another callback under it replaces this one.
    schedule([this](float dt) { update(dt); }, "update", 0, kRepeatForever, 0);
}

void Node::unscheduleUpdate() { unschedule("update"); }

void Node::schedule(TickFunction fn, const std::string& key, float interval, unsigned repeat, float delay) {
    director().getScheduler().schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::schedule(std::shared_ptr<const TickFunction> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    director().getScheduler().schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

// The count is repeat + 1, so a repeat of 0 means a single call.
void Node::scheduleOnce(TickFunction fn, const std::string& key, float delay) { schedule(std::move(fn), key, 0, 0, delay); }
void Node::reschedule(const std::string& key, float interval) { director().getScheduler().reschedule(this, key, interval); }
void Node::unschedule(const std::string& key) { director().getScheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return director().getScheduler().isScheduled(this, key); }
void Node::unscheduleAllCallbacks() { director().getScheduler().unscheduleAllForTarget(this); }

// --- drawing -------------------------------------------------------------------------------

DrawState Node::childState(const DrawState& mine) const {
    DrawState s = mine;
    // 255 and white are neutral in visit's products (x * 255 / 255 = x), so children start from
    // their own look. The transform is passed on regardless.
    if (!cascadeOpacity_) s.opacity = 255;
    if (!cascadeColor_) s.color = Color3B::white();
    return s;
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    DrawState mine;
    mine.transform = parentState.transform * getNodeToParentTransform();
    mine.opacity = static_cast<uint8_t>(int(opacity_) * parentState.opacity / 255);
    mine.color = {uint8_t(color_.r * parentState.color.r / 255), uint8_t(color_.g * parentState.color.g / 255),
                  uint8_t(color_.b * parentState.color.b / 255)};
    const DrawState down = childState(mine);
    size_t i = 0;
    // The list is sorted by z, so the negative ones come first and i carries on from there in the
    // second loop.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, down);
    // Must follow the loop above, because each child visited there names itself as the source.
    renderer.setSource(this);
    draw(renderer, mine);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, down);
}

// --- scene and layers ----------------------------------------------------------------------

static void fillWindow(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    // Scaling or rotating turns about the window's centre, while the position still sets the
    // bottom-left corner.
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(node.director().getWinSize());
}

bool Scene::init() {
    fillWindow(*this);
    return true;
}

bool Layer::init() {
    fillWindow(*this);
    return true;
}

bool LayerColor::init() { return Layer::init(); }

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    const Size s = getContentSize();
    // The inherited state already includes this layer's own colour and opacity. A fill alpha of
    // 128 at opacity 128 comes out as 64.
    Color4B c{uint8_t(fill_.r * state.color.r / 255), uint8_t(fill_.g * state.color.g / 255),
              uint8_t(fill_.b * state.color.b / 255), uint8_t(fill_.a * state.opacity / 255)};
    const AffineTransform& t = state.transform;
    // Corners run bottom-left, bottom-right, top-left, top-right, already in world space; v is 1
    // at the bottom and 0 at the top.
    Vertex quad[4] = {{t.apply({0, 0}), c, {0, 1}}, {t.apply({s.width, 0}), c, {1, 1}},
                      {t.apply({0, s.height}), c, {0, 0}}, {t.apply({s.width, s.height}), c, {1, 0}}};
    renderer.drawQuad(nullptr, quad, BlendFunc::alpha());
}

}  // namespace eng
