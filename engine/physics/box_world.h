// The physics library's world as PhysicsWorld drives it, in the library's own units (metres,
// counter-clockwise radians): Box2D 2.4.1 in both builds, Debian's libbox2d natively and the
// box2d-wasm module through its JavaScript bindings in the web build (backends/box_world_*.cpp).
// Nothing outside engine/physics sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace eng::physics {

/// A body of one world, as the library names it.
using BodyHandle = uintptr_t;

struct MetreVec {
    float x = 0, y = 0;
};

/// A box body in the library's units.
struct BoxSpec {
    bool dynamic = true;
    MetreVec position;
    float angle = 0;  ///< radians, counter-clockwise
    MetreVec halfExtents;
    float density = 1, friction = 1, restitution = 0;
    uint32_t userId = 0;  ///< reported back in contacts
};

class BoxWorld {
public:
    /// A world with this gravity (metres per second squared), sleeping allowed, continuous
    /// collision on, listening for begin contacts.
    explicit BoxWorld(MetreVec gravity);
    ~BoxWorld();
    BoxWorld(const BoxWorld&) = delete;
    BoxWorld& operator=(const BoxWorld&) = delete;

    BodyHandle createBox(const BoxSpec& spec);
    void destroyBody(BodyHandle body);

    MetreVec position(BodyHandle body) const;
    float angle(BodyHandle body) const;
    void setTransform(BodyHandle body, MetreVec position, float angle);
    MetreVec linearVelocity(BodyHandle body) const;
    void setLinearVelocity(BodyHandle body, MetreVec velocity);
    void setAngularVelocity(BodyHandle body, float radiansPerSecond);
    void setAwake(BodyHandle body, bool awake);

    /// Advances the world; appends the user ids of each begin contact, in the order they began.
    void step(float dt, int velocityIterations, int positionIterations, std::vector<std::pair<uint32_t, uint32_t>>& contacts);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::physics
