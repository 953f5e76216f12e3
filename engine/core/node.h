// The node tree. A node has a transform (position, anchor, scale, rotation, skew), a content
// size, visibility, opacity and colour, a name and a tag, and owns its children. Children are
// kept ordered by local z-order, then by arrival, which is also the drawing order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Action;
class Director;
class Engine;
class Renderer;

/// What a parent passes down while drawing.
struct DrawState {
    AffineTransform transform;  // node space -> world
    uint8_t opacity = 255;      // displayed opacity
    Color3B color;              // displayed colour
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// An empty node.
    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }

    // --- tree ------------------------------------------------------------------------------
    /// Adds a child (retained) with a local z-order; entering the stage if this node is on it.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// Detaches a child; with cleanup its actions and schedules stop (recursively).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    /// Detaches this node from its parent (no-op without one).
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    /// Children in drawing order (local z, then arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    /// First direct child with this tag / name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Changes the local z-order, re-sorting the node among its siblings.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // --- identity --------------------------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Short type name for dumps ("node", "sprite", "label", ...).
    virtual const char* getTypeName() const { return "node"; }

    // --- transform -------------------------------------------------------------------------
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; transformChanged(); }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    /// Uniform scale (reads the x scale).
    float getScale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; transformChanged(); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    /// Rotation in degrees, clockwise positive.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; transformChanged(); }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float degrees) { skewX_ = degrees; transformChanged(); }
    void setSkewY(float degrees) { skewY_ = degrees; transformChanged(); }
    /// Anchor in 0..1 of the content size: the point that sits at the position.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; transformChanged(); }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; transformChanged(); }
    /// When set (scenes, layers), the position places the bottom-left corner, not the anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; transformChanged(); }

    /// Node space -> parent space (cached until the transform changes).
    const AffineTransform& getNodeToParentTransform() const;
    /// Node space -> world space through every ancestor (cached until one of them changes).
    const AffineTransform& getNodeToWorldTransform() const;
    /// World space -> node space, for hit tests (cached with the world transform).
    const AffineTransform& getWorldToNodeTransform() const;
    /// World point -> this node's space (origin at the bottom-left of the content).
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
    /// This node's space -> world.
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
    /// The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const { return convertToNodeSpace(worldPoint) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const { return convertToWorldSpace(nodePoint + getAnchorPointInPoints()); }
    /// The content rectangle in the parent's space (axis-aligned around the transformed box).
    Rect getBoundingBox() const;
    /// The content rectangle in world space.
    Rect getWorldBoundingBox() const;

    // --- look ------------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    /// Opacity after multiplying the ancestors' (when they cascade).
    uint8_t getDisplayedOpacity() const;
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    /// Whether this node passes its opacity/colour down to its children (a new node starts
    /// with its engine's NodeDefaults).
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }

    // --- life on stage ---------------------------------------------------------------------
    /// True between onEnter and onExit: the node is part of the running scene.
    bool isRunning() const { return running_; }
    /// Called when the node (or an ancestor) joins the running scene; overrides call the base.
    virtual void onEnter();
    /// Called when it leaves; overrides call the base.
    virtual void onExit();
    /// Stops every action and schedule of this node and its descendants.
    virtual void cleanup();

    // --- actions ---------------------------------------------------------------------------
    /// Runs an action on this node (paused until the node is on stage).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Actions still running on this node.
    size_t getNumberOfRunningActions() const;

    // --- scheduling ------------------------------------------------------------------------
    using TickFunction = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    /// Calls update(dt) every frame from now on.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Per-frame hook for scheduleUpdate.
    virtual void update(float dt) {}
    /// Calls fn every interval seconds (0 = every frame), repeat+1 times (kRepeatForever for
    /// ever), the first time after delay seconds. A key already scheduled is replaced.
    void schedule(TickFunction fn, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    /// The same with a callback the node keeps, so entering the stage again allocates nothing.
    void schedule(std::shared_ptr<const TickFunction> fn, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    /// Calls fn once after delay seconds.
    void scheduleOnce(TickFunction fn, const std::string& key, float delay);
    /// Gives a scheduled key a new interval, as scheduling its callback again would (counting
    /// starts afresh), keeping the callback: a tick that sets its own pace allocates nothing.
    /// Nothing happens when the key is not scheduled.
    void reschedule(const std::string& key, float interval);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pauses this node's actions, schedules and touch listeners (not its children's).
    void pause();
    void resume();

    // --- drawing ---------------------------------------------------------------------------
    /// Draws this node and its children (children with z < 0 first) when visible.
    virtual void visit(Renderer& renderer, const DrawState& parentState);
    /// Draws this node alone; the state holds its world transform and displayed look.
    virtual void draw(Renderer& renderer, const DrawState& state) {}

    // --- context ---------------------------------------------------------------------------
    /// The engine this node was made in: its services, caches and settings.
    Engine& engine() const { return *engine_; }
    /// The engine's director.
    Director& director() const;


    Node();
    ~Node() override;

protected:
    /// The state a child inherits from this node's state.
    DrawState childState(const DrawState& mine) const;

private:
    /// Marks the local transform stale, and the world transform of this subtree.
    void transformChanged() {
        localDirty_ = true;
        worldChanged();
    }
    void worldChanged();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Engine* engine_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    Vec2 anchor_;
    Size size_;
    bool ignoreAnchor_ = false;
    // Cached transforms. A node whose world transform is stale has a stale subtree too, so
    // marking stops at the first node already marked.
    mutable AffineTransform local_, world_, worldInverse_;
    mutable bool localDirty_ = true, worldDirty_ = true, inverseDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
};

/// The root of a running tree: fills the window, its position is its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    bool init() override;
    const char* getTypeName() const override { return "scene"; }
};

/// A full-window container, positioned by its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    bool init() override;
    const char* getTypeName() const override { return "layer"; }
};

/// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color) { return make<LayerColor>(color); }
    explicit LayerColor(Color4B color) : fill_(color) {}
    bool init() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    const char* getTypeName() const override { return "layer-color"; }

private:
    Color4B fill_;
};

}  // namespace eng
