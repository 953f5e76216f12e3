// The native build's physics library: Debian's Box2D 2.4.1.
#include <box2d/box2d.h>

#include "engine/physics/box_world.h"

namespace eng::physics {
namespace {
b2Vec2 vec(MetreVec v) { return {v.x, v.y}; }
MetreVec metres(const b2Vec2& v) { return {v.x, v.y}; }
// NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is the body's address, kept out of the header
b2Body* body(BodyHandle handle) { return reinterpret_cast<b2Body*>(handle); }
}  // namespace

/// The world and the contacts of the step under way.
struct BoxWorld::Impl : b2ContactListener {
    explicit Impl(MetreVec gravity) : world(vec(gravity)) {}

    // Runs inside the library's Step, while the world is locked and bodies can't be made or
    // destroyed, so it only notes the pair. The user ids were stored from 32-bit values, so
    // narrowing the pointer field loses nothing.
    void BeginContact(b2Contact* contact) override {
        pending->emplace_back(uint32_t(contact->GetFixtureA()->GetBody()->GetUserData().pointer),
                              uint32_t(contact->GetFixtureB()->GetBody()->GetUserData().pointer));
    }

    b2World world;
    // Where BeginContact appends; set for the length of step() and null otherwise.
    std::vector<std::pair<uint32_t, uint32_t>>* pending = nullptr;
};

BoxWorld::BoxWorld(MetreVec gravity) : impl_(std::make_unique<Impl>(gravity)) {
    impl_->world.SetAllowSleeping(true);
    impl_->world.SetContinuousPhysics(true);
    // The world keeps this bare pointer, so the Impl must stay at one address, as it does behind
    // impl_.
    impl_->world.SetContactListener(impl_.get());
}

// Unhooks the listener before impl_ frees it together with the world.
BoxWorld::~BoxWorld() { impl_->world.SetContactListener(nullptr); }

// Makes the body, then hangs one box fixture on it. The returned handle is the body's address and
// holds until destroyBody.
BodyHandle BoxWorld::createBox(const BoxSpec& spec) {
    b2BodyDef bodyDef;
    bodyDef.type = spec.dynamic ? b2_dynamicBody : b2_staticBody;
    bodyDef.position = vec(spec.position);
    bodyDef.angle = spec.angle;
    bodyDef.userData.pointer = spec.userId;
    b2Body* created = impl_->world.CreateBody(&bodyDef);

    b2PolygonShape box;
    // SetAsBox takes half sizes: 0.5 by 1 gives a box one metre wide and two high.
    box.SetAsBox(spec.halfExtents.x, spec.halfExtents.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = spec.density;
    fixture.friction = spec.friction;
    fixture.restitution = spec.restitution;
    // The library clones the shape, so the local box may go out of scope on return.
    created->CreateFixture(&fixture);
    return reinterpret_cast<BodyHandle>(created);
}

void BoxWorld::destroyBody(BodyHandle handle) { impl_->world.DestroyBody(body(handle)); }

MetreVec BoxWorld::position(BodyHandle handle) const { return metres(body(handle)->GetPosition()); }
float BoxWorld::angle(BodyHandle handle) const { return body(handle)->GetAngle(); }
void BoxWorld::setTransform(BodyHandle handle, MetreVec position, float angle) {
    body(handle)->SetTransform(vec(position), angle);
}
MetreVec BoxWorld::linearVelocity(BodyHandle handle) const { return metres(body(handle)->GetLinearVelocity()); }
void BoxWorld::setLinearVelocity(BodyHandle handle, MetreVec velocity) { body(handle)->SetLinearVelocity(vec(velocity)); }
void BoxWorld::setAngularVelocity(BodyHandle handle, float radiansPerSecond) {
    body(handle)->SetAngularVelocity(radiansPerSecond);
}
// Putting a body to sleep also zeroes its velocities and forces.
void BoxWorld::setAwake(BodyHandle handle, bool awake) { body(handle)->SetAwake(awake); }

void BoxWorld::step(float dt, int velocityIterations, int positionIterations,
                    std::vector<std::pair<uint32_t, uint32_t>>& contacts) {
    impl_->pending = &contacts;
    impl_->world.Step(dt, velocityIterations, positionIterations);
    // Cleared so that no pointer to the caller's list outlives the call.
    impl_->pending = nullptr;
}

}  // namespace eng::physics
