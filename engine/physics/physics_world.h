// A 2-D rigid-body world of box-shaped bodies, over Box2D. Positions are in window points and
// rotations in degrees (clockwise, as nodes turn); only a body's spin is in radians per second,
// counter-clockwise, as Box2D's. The world converts at 68 points per metre, so
// callers never see metres or the physics library (box_world.h). Each body names the node it moves; begin
// contacts are collected while the world steps and reported once the step is over, so a
// listener may destroy bodies. A body that strays beyond the world's bounds is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Node;

/// Points per metre of the physics world.
inline constexpr float kPixelsPerMetre = 68.0f;

/// Names a body of one world; 0 names none.
using BodyId = uint32_t;

enum class BodyType { Static, Dynamic };

/// A box body: where it stands, how big it is and what its surface is like.
struct BoxBodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position;          ///< window points
    float rotation = 0;     ///< degrees, clockwise positive
    Size halfExtents;       ///< window points
    float density = 1;
    float friction = 1;
    float restitution = 0;
};

class PhysicsWorld {
public:
    /// Told the two nodes of a new contact (either may be null when its node is gone).
    using ContactListener = std::function<void(Node* first, Node* second)>;

    /// A world with gravity in points per second squared, sleeping allowed and continuous
    /// collision on.
    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Adds a box body moving node (not owned); returns its id.
    BodyId addBox(const BoxBodyDef& def, Node* node);
    /// Destroys a body; unknown ids are ignored.
    void destroyBody(BodyId body);
    /// Destroys the body moving node, if there is one.
    void destroyBodyOf(const Node* node);
    bool hasBody(BodyId body) const;
    /// The body moving node, or 0.
    BodyId findBody(const Node* node) const;
    /// Every live body, oldest first.
    std::vector<BodyId> getBodies() const;
    /// The same into a list kept by the caller (a walk each step then allocates nothing).
    void getBodies(std::vector<BodyId>& out) const;
    size_t getBodyCount() const { return bodies_.size(); }
    /// The node a body moves, or null when it is gone.
    Node* getNode(BodyId body) const;

    /// Position in window points and rotation in degrees of a body.
    Vec2 getPosition(BodyId body) const;
    float getRotation(BodyId body) const;
    /// Moves a body there at once (velocities kept).
    void setTransform(BodyId body, Vec2 position, float rotation);
    /// Velocity in points per second; spin in radians per second, counter-clockwise positive.
    Vec2 getLinearVelocity(BodyId body) const;
    void setLinearVelocity(BodyId body, Vec2 velocity);
    void setAngularVelocity(BodyId body, float radiansPerSecond);
    void setAwake(BodyId body, bool awake);

    /// The node takes its body's position and rotation.
    void moveNodeToBody(BodyId body) const;
    /// The body takes its node's position and rotation.
    void moveBodyToNode(BodyId body);

    /// Who hears begin contacts.
    void setContactListener(ContactListener listener) { listener_ = std::move(listener); }
    /// Bodies whose centre leaves this rectangle (window points) are destroyed after a step.
    /// By default the bounds are unlimited.
    void setBounds(Rect bounds) { bounds_ = bounds; hasBounds_ = true; }

    /// Advances the world by dt seconds, then reports the step's begin contacts in the order
    /// they happened and destroys bodies out of bounds.
    void step(float dt, int velocityIterations, int positionIterations);

private:
    struct Impl;
    struct Body;
    static constexpr size_t kSpareBodies = 16;
    Body* find(BodyId body) const;
    void destroyOutOfBounds();

    std::unique_ptr<Impl> impl_;
    std::vector<std::unique_ptr<Body>> bodies_;  // oldest first
    std::vector<std::unique_ptr<Body>> spareBodies_;  // records of destroyed bodies, for the next ones
    BodyId nextId_ = 1;
    ContactListener listener_;
    Rect bounds_;
    bool hasBounds_ = false;
};

}  // namespace eng
