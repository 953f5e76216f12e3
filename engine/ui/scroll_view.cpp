/*
 * Scrolls a container node inside a fixed view rectangle; the container's position is the one
 * record of how far it has scrolled. Drags, glides and timed moves work out a new offset and pass
 * it to moveContent, which sets the position and tells the delegate. At most one motion runs at a
 * time, driven by the "scroll-motion" schedule, and motion_ says which kind. A touch stops that
 * motion; lifting it starts a glide or, if the content lies past an end, a timed move back into
 * range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/ui/clip_renderer.h"
#include "engine/core/renderer.h"

namespace eng {
namespace {

// Elapsed time is a sum of float steps that can land a hair short of the duration; the slack ends
// the move on that frame instead of one later.
constexpr double kTimeSlack = 1e-6;
/// A finger that rested this many frames before lifting does not fling.
constexpr uint64_t kFlingMaxRestFrames = 6;

/// The scrolled container: draws only the children that reach into its parent's view.
class ScrollContainer : public Node {
public:
    static ScrollContainer* create() { return make<ScrollContainer>(); }
    const char* getTypeName() const override { return "scroll-container"; }

    // Tints multiply down the tree: opacity 128 under a parent at 128 gives 128 * 128 / 255 = 64.
    void visit(Renderer& renderer, const DrawState& parentState) override {
        if (!isVisible()) return;
        DrawState mine;
        mine.transform = parentState.transform * getNodeToParentTransform();
        mine.opacity = uint8_t(int(getOpacity()) * parentState.opacity / 255);
        const Color3B& c = getColor();
        mine.color = {uint8_t(c.r * parentState.color.r / 255), uint8_t(c.g * parentState.color.g / 255),
                      uint8_t(c.b * parentState.color.b / 255)};
        const DrawState down = childState(mine);
        const Rect view = visibleRect();
        // Cells straddling the view's edge are cut to it. A rotated view cannot be cut to an
        // upright rectangle; it keeps drawing its cells whole.
        const bool upright = parentState.transform.b == 0 && parentState.transform.c == 0;
        // The cut rectangle uses the parent's transform, not this node's, so it stays fixed on
        // screen while the container moves beneath it.
        clipper_.retarget(renderer, parentState.transform.applyRect(viewRect()));
        Renderer& target = upright ? static_cast<Renderer&>(clipper_) : renderer;
        const auto& children = getChildren();
        size_t i = 0;
        // Children below z order 0 go under this node's own drawing. The loop stops at the first
        // child at 0 or above, so it counts on the list being sorted by z order.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitIfInView(children[i], target, down, view);
        target.setSource(this);
        draw(target, mine);
        for (; i < children.size(); ++i) visitIfInView(children[i], target, down, view);
    }

private:
    /// The parent's view rectangle in the parent's own space.
    Rect viewRect() const {
        const Node* view = getParent();
        const Size s = view ? view->getContentSize() : getContentSize();
        return {0, 0, s.width, s.height};
    }
    /// The parent's view rectangle in this node's space.
    Rect visibleRect() const {
        const Node* view = getParent();
        if (!view) return {0, 0, getContentSize().width, getContentSize().height};
        const Size s = view->getContentSize();
        // Undoing the container's transform puts the view in the space of the children's bounding
        // boxes. With a 300-high view and an unscaled container at y = -500, the visible band is y
        // 500 to 800.
        return getNodeToParentTransform().inverse().applyRect({0, 0, s.width, s.height});
    }
    /// Children without a size (plain holders of other nodes) are always visited.
    static void visitIfInView(Node* child, Renderer& renderer, const DrawState& state, const Rect& view) {
        const Rect box = child->getBoundingBox();
        const bool sized = box.size.width > 0 && box.size.height > 0;
        // A box that merely touches the view's edge counts as outside, since none of its area
        // would show.
        const bool outside = box.getMaxX() <= view.getMinX() || box.getMinX() >= view.getMaxX() ||
                             box.getMaxY() <= view.getMinY() || box.getMinY() >= view.getMaxY();
        if (!sized || !outside) child->visit(renderer, state);
    }

    ClipRenderer clipper_;  // kept from frame to frame with its cutting buffers
};

// An offset exactly on a bound is still inside.
bool isOutside(Vec2 offset, Vec2 lo, Vec2 hi) {
    return offset.x < lo.x || offset.x > hi.x || offset.y < lo.y || offset.y > hi.y;
}

}  // namespace

ScrollView::ScrollView(Size viewSize) : viewSize_(viewSize) {}

bool ScrollView::init() {
    setContentSize(viewSize_);
    container_ = ScrollContainer::create();
    if (!container_) return false;
    // Content as large as the view gives a range of just (0, 0), so there is nothing to scroll to
    // until setContainerSize enlarges it.
    container_->setContentSize(viewSize_);
    addChild(container_);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
}

void ScrollView::setContainerSize(Size size) { container_->setContentSize(size); }

// --- offset ------------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// For a 300-high view, content 1000 high gives -700, or -200 at scale 0.5. Content 100 high would
// give 200, which is capped at 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = container_->getContentSize();
    return {std::min(0.0f, viewSize_.width - content.width * container_->getScaleX()),
            std::min(0.0f, viewSize_.height - content.height * container_->getScaleY())};
}

// std::clamp needs lo <= hi; the cap at 0 in minContainerOffset guarantees it, even for content
// smaller than the view.
Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

Vec2 ScrollView::alongDirection(Vec2 v) const {
    if (direction_ == Direction::Horizontal) return {v.x, 0};
    if (direction_ == Direction::Vertical) return {0, v.y};
    return v;
}

// An unchanged offset returns early, so the delegate hears only of real changes, and it is told
// after the position is set so that it can read the new offset.
void ScrollView::moveContent(Vec2 offset) {
    if (offset == container_->getPosition()) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!bounceable_) offset = clampOffset(offset);
    if (animated) return setContentOffsetInDuration(offset, kBounceDuration);
    // Stopping first keeps a running glide or animation from overwriting this offset on its next
    // tick.
    stopMotion();
    moveContent(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (seconds <= 0) return setContentOffset(offset, false);
    // Starting from the current offset lets a new move take over from a running one without a
    // jump.
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = seconds;
    startMotion(Motion::Animate);
}

// --- glide and animation -------------------------------------------------------------------

void ScrollView::startMotion(Motion motion) {
    motion_ = motion;
    // Changing from one motion to another keeps the existing schedule, because tickMotion looks at
    // motion_ on every tick.
    if (!isScheduled("scroll-motion")) schedule([this](float dt) { tickMotion(dt); }, "scroll-motion");
}

void ScrollView::stopMotion() {
    if (motion_ == Motion::None) return;
    motion_ = Motion::None;
    unschedule("scroll-motion");
}

void ScrollView::tickMotion(float dt) {
    if (motion_ == Motion::Glide) glide(dt);
    else if (motion_ == Motion::Animate) animate(dt);
    else unschedule("scroll-motion");
}

void ScrollView::glide(float dt) {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 offset = getContentOffset() + velocity_ * dt;
    const float friction = isOutside(offset, lo, hi) ? kOverscrollFriction : kGlideFriction;
    // Raising to dt * 60 makes the slowdown independent of frame rate: a 1/30 s tick keeps 0.95 *
    // 0.95 = 0.9025 of the speed. In range, 1000 points per second takes about 55 ticks of 1/60 s
    // to fall below kGlideStopSpeed.
    velocity_ = velocity_ * std::pow(friction, dt * 60.0f);
    if (!bounceable_) {
        const Vec2 clamped = clampOffset(offset);
        // Only the axis that hit its end loses its speed; the other glides on.
        if (clamped.x != offset.x) velocity_.x = 0;
        if (clamped.y != offset.y) velocity_.y = 0;
        offset = clamped;
    }
    moveContent(offset);
    if (velocity_.length() < kGlideStopSpeed) {
        // The order matters: relocate may start the move back into range, and a stopMotion after
        // it would cancel that move.
        stopMotion();
        relocate();
    }
}

void ScrollView::animate(float dt) {
    animElapsed_ += dt;
    const bool done = animElapsed_ + kTimeSlack >= animDuration_;
    const float t = done ? 1.0f : float(animElapsed_ / animDuration_);
    // Stopping before the last moveContent lets a delegate start a new motion from its callback
    // without having it cancelled here. The last step uses animTo_ itself, free of rounding.
    if (done) stopMotion();
    moveContent(done ? animTo_ : animFrom_ + (animTo_ - animFrom_) * t);
}

void ScrollView::relocate() {
    const Vec2 offset = getContentOffset(), inRange = clampOffset(offset);
    if (inRange != offset) setContentOffsetInDuration(inRange, kBounceDuration);
}

// --- touches -------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool on) {
    EventDispatcher& events = director().getEventDispatcher();
    if (!on) {
        if (listener_) events.removeEventListener(listener_);
        listener_ = nullptr;
        return;
    }
    // A second call while enabled does nothing, so the view is not registered twice.
    if (listener_) return;
    listener_ = makeTouchForwarder(this);
    if (listener_) events.addEventListenerWithSceneGraphPriority(listener_, this);
}

bool ScrollView::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollView::isInView(Vec2 worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    return Rect{0, 0, viewSize_.width, viewSize_.height}.containsPoint(p);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || touchId_ >= 0 || !isRunning() || !isShownWithAncestors() || !isInView(touch->getLocation()))
        return false;
    // Touching moving content catches it where it is. If that is past an end, endTouch pulls it
    // back once the finger lifts.
    stopMotion();
    touchId_ = touch->getId();
    touchMoved_ = false;
    touchStartWorld_ = touch->getLocation();
    velocity_ = {};
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isFollowing(touch)) return;
    const uint64_t frame = director().getTotalFrames();
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!touchMoved_) {
        if (touch->getLocation().distance(touchStartWorld_) <= kDragThreshold) return;
        touchMoved_ = true;  // the content follows the finger from here on
        // Anchoring where the threshold was crossed, not where the touch began, spares the content
        // a jump of kDragThreshold points.
        dragAnchorLocal_ = local;
        dragAnchorOffset_ = getContentOffset();
        lastMoveFrame_ = frame;
        return;
    }
    const Vec2 step = alongDirection(local - convertToNodeSpace(touch->getPreviousLocation()));
    // Several moves can arrive within one frame; counting at least one frame avoids dividing by
    // zero.
    const uint64_t frames = std::max<uint64_t>(1, frame - lastMoveFrame_);
    // Speed comes from the latest step alone: 10 points over 2 frames of 1/60 s is 300 points per
    // second.
    velocity_ = step * float(1.0 / (double(frames) * director().getAnimationInterval()));
    lastMoveFrame_ = frame;
    // Measured from the anchor rather than added step by step, so after a clamp the content stays
    // at its end until the finger comes back to where it reached it.
    Vec2 offset = dragAnchorOffset_ + alongDirection(local - dragAnchorLocal_);
    if (!bounceable_) offset = clampOffset(offset);
    moveContent(offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (isFollowing(touch)) endTouch(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (isFollowing(touch)) endTouch(false);
}

void ScrollView::endTouch(bool fling) {
    const bool scrolled = touchMoved_;
    touchId_ = -1;
    touchMoved_ = false;
    // With the last move in frame 100, lifting in frame 106 still flings and in frame 107 does
    // not.
    const bool rested = director().getTotalFrames() - lastMoveFrame_ > kFlingMaxRestFrames;
    if (scrolled && fling && !rested && velocity_.length() >= kGlideStopSpeed) {
        startMotion(Motion::Glide);
    } else {
        // Taps, cancelled touches and slow or rested drags end here. A fling skips relocate now
        // because glide calls it when it stops.
        velocity_ = {};
        relocate();
    }
}

}  // namespace eng
