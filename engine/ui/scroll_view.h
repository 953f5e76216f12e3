// A view onto a larger container that the finger drags. The content offset is the
// container's position in the view's own space: it runs from minContainerOffset (the far end
// of the content in view) to maxContainerOffset (0, 0: the container's bottom-left corner on
// the view's). A drag that leaves that range is pulled back (bounce), a flick glides on and
// slows down. Children of the container that lie wholly outside the view are not visited, and
// ones that straddle its edge are cut to the view's rectangle (see ClipRenderer); a rotated view
// draws them whole.
//
// Touches: the view takes touches that start inside it through its own listener, or an owner
// with a listener of its own forwards them to onTouchBegan/Moved/Ended/Cancelled. Either way
// one touch at a time is followed; a touch becomes a scroll once it moves more than
// kDragThreshold points on screen.
#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The content offset changed (drag, glide, bounce or a call).
    virtual void scrollViewDidScroll(ScrollView* view) {}
    /// Never called (the view does not zoom); kept for delegates that implement it.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static constexpr float kDragThreshold = 8.0f;      ///< screen points before a touch scrolls
    static constexpr float kBounceDuration = 0.15f;    ///< seconds to pull back into range
    static constexpr float kGlideFriction = 0.95f;     ///< speed kept per 1/60 s while gliding
    static constexpr float kOverscrollFriction = 0.6f; ///< the same beyond the range
    static constexpr float kGlideStopSpeed = 60.0f;    ///< points per second where a glide stops

    /// A view of the given size (points) with an empty container.
    static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }
    explicit ScrollView(Size viewSize);
    bool init() override;
    const char* getTypeName() const override { return "scroll-view"; }

    // --- geometry ----------------------------------------------------------------------------
    /// The visible rectangle's size; also the node's content size.
    Size getViewSize() const { return viewSize_; }
    virtual void setViewSize(Size size);
    /// The node holding the scrolled content; its content size is the content's size.
    Node* getContainer() const { return container_; }
    void setContainerSize(Size size);
    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }

    // --- offset ------------------------------------------------------------------------------
    Vec2 getContentOffset() const;
    /// Moves the content at once (clamped into range unless bouncing is on); animated moves
    /// take kBounceDuration. Stops any glide or earlier animation.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// Moves the content linearly to offset over the given seconds.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// The smallest offset on each axis: view size - content size, never above 0.
    Vec2 minContainerOffset() const;
    /// The largest offset: (0, 0).
    Vec2 maxContainerOffset() const { return {0, 0}; }
    /// Whether a drag may pass the ends of the range (and is pulled back on release).
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // --- touches -----------------------------------------------------------------------------
    /// Whether the view's own listener takes touches (on by default). Owners that forward
    /// touches may leave it on: a second claim of the followed touch is refused.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    /// Takes a touch that starts inside the view while it, and every ancestor, is shown.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// A touch is being followed.
    bool isDragging() const { return touchId_ >= 0; }
    /// The followed touch has become a scroll.
    bool isTouchMoved() const { return touchMoved_; }
    /// Whether the content is gliding or animating towards an offset.
    bool isMoving() const { return motion_ != Motion::None; }

    /// Whether a world point lies in the view's rectangle.
    bool isInView(Vec2 worldPoint) const;

protected:
    /// Whether this is the touch being followed.
    bool isFollowing(const Touch* touch) const { return touch && touchId_ >= 0 && touch->getId() == touchId_; }
    /// Sets the offset and tells the delegate.
    void moveContent(Vec2 offset);
    Vec2 clampOffset(Vec2 offset) const;
    /// Keeps only the axes the view scrolls along.
    Vec2 alongDirection(Vec2 v) const;

private:
    enum class Motion { None, Glide, Animate };
    void startMotion(Motion motion);
    void stopMotion();
    void tickMotion(float dt);
    void glide(float dt);
    void animate(float dt);
    /// Pulls the content back into range when it is past an end.
    void relocate();
    void endTouch(bool fling);
    bool isShownWithAncestors() const;

    Size viewSize_;
    Node* container_ = nullptr;  // child
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;  // held by the dispatcher

    int touchId_ = -1;
    bool touchMoved_ = false;
    Vec2 touchStartWorld_;     // where the followed touch began
    Vec2 dragAnchorLocal_;     // view-space point and offset when the touch became a scroll
    Vec2 dragAnchorOffset_;
    Vec2 velocity_;            // view points per second, from the last move
    uint64_t lastMoveFrame_ = 0;

    Motion motion_ = Motion::None;
    Vec2 animFrom_, animTo_;
    double animElapsed_ = 0, animDuration_ = 0;
};

}  // namespace eng
