/*
 * Keeps a record per body that ties a public id to the library's handle and to a node, and
 * converts points and clockwise degrees to metres and counter-clockwise radians at each call. Ids
 * come from a counter and also travel through the library as user ids, which is how a contact
 * finds its way back to a node. A step runs the library first, then tells the listener, then
 * removes strays, so bodies are not destroyed while the library is stepping.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/core/node.h"
#include "engine/physics/box_world.h"
#include "engine/platform/assert.h"

namespace eng {

namespace {
// Serves positions, velocities and gravity alike, as all scale by length only: 136 points are 2
// metres.
physics::MetreVec toMetres(Vec2 p) { return {p.x / kPixelsPerMetre, p.y / kPixelsPerMetre}; }
Vec2 toPoints(physics::MetreVec m) { return {m.x * kPixelsPerMetre, m.y * kPixelsPerMetre}; }
/// Node rotations are clockwise degrees, body angles counter-clockwise radians.
float toAngle(float degrees) { return -degrees * std::numbers::pi_v<float> / 180.0f; }
// The inverse of toAngle: a quarter turn counter-clockwise, pi/2, reads as -90 degrees.
float toDegrees(float angle) { return -angle * 180.0f / std::numbers::pi_v<float>; }
}  // namespace

struct PhysicsWorld::Body {
    BodyId id = 0;
    physics::BodyHandle body = 0;
    // Reads as null once the node is gone, so users of a record check it first.
    NodeRef<Node> node;
};

/// The library's world and the contacts of the step under way.
struct PhysicsWorld::Impl {
    explicit Impl(Vec2 gravity) : world(toMetres(gravity)) {}

    physics::BoxWorld world;
    std::vector<std::pair<BodyId, BodyId>> pending;
    std::vector<std::pair<BodyId, BodyId>> firing;  // the last step's, handed to the listener
    // Kept between steps so that its capacity is reused.
    std::vector<BodyId> strays;                     // bodies found out of bounds
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

// Takes its record from the spare list when there is one. All three fields are overwritten below,
// so nothing of the former body remains.
BodyId PhysicsWorld::addBox(const BoxBodyDef& def, Node* node) {
    physics::BoxSpec spec;
    spec.dynamic = def.type == BodyType::Dynamic;
    spec.position = toMetres(def.position);
    spec.angle = toAngle(def.rotation);
    // At least half a point each way, about 0.0074 metres, so a zero or negative size still gives
    // the library a real box.
    spec.halfExtents = {std::max(def.halfExtents.width, 0.5f) / kPixelsPerMetre,
                        std::max(def.halfExtents.height, 0.5f) / kPixelsPerMetre};
    spec.density = def.density;
    spec.friction = def.friction;
    spec.restitution = def.restitution;
    // Must be the id the record gets below, so nextId_ is advanced only afterwards; contacts are
    // matched to records by it.
    spec.userId = nextId_;

    std::unique_ptr<Body> record;
    if (spareBodies_.empty()) {
        record = std::make_unique<Body>();
    } else {
        record = std::move(spareBodies_.back());
        spareBodies_.pop_back();
    }
    record->id = nextId_++;
    record->body = impl_->world.createBox(spec);
    record->node = node;
    bodies_.push_back(std::move(record));
    return bodies_.back()->id;
}

// A linear search. Ids start at 1 and count up, so 0 finds nothing, and a destroyed body's id
// leads to null rather than to its successor.
PhysicsWorld::Body* PhysicsWorld::find(BodyId body) const {
    for (const auto& record : bodies_) {
        if (record->id == body) return record.get();
    }
    return nullptr;
}

void PhysicsWorld::destroyBody(BodyId body) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [body](const auto& r) { return r->id == body; });
    if (it == bodies_.end()) return;
    impl_->world.destroyBody((*it)->body);
    (*it)->node = nullptr;
    // Past the limit the record is not kept, and the erase below frees it. Otherwise the erase
    // removes just the emptied slot; either way the rest stay oldest first.
    if (spareBodies_.size() < kSpareBodies) spareBodies_.push_back(std::move(*it));
    bodies_.erase(it);
}

// A node without a body gives id 0, which destroyBody ignores.
void PhysicsWorld::destroyBodyOf(const Node* node) { destroyBody(findBody(node)); }

bool PhysicsWorld::hasBody(BodyId body) const { return find(body) != nullptr; }

BodyId PhysicsWorld::findBody(const Node* node) const {
    // Without this, null would match the first body whose node is gone.
    if (!node) return 0;
    for (const auto& record : bodies_) {
        if (record->node.get() == node) return record->id;
    }
    return 0;
}

std::vector<BodyId> PhysicsWorld::getBodies() const {
    std::vector<BodyId> ids;
    getBodies(ids);
    return ids;
}

// The ids are copied, so the caller may destroy bodies while walking the list.
void PhysicsWorld::getBodies(std::vector<BodyId>& out) const {
    out.clear();
    for (const auto& record : bodies_) out.push_back(record->id);
}

Node* PhysicsWorld::getNode(BodyId body) const {
    Body* record = find(body);
    return record ? record->node.get() : nullptr;
}

// For an unknown body, lenient mode logs and returns the zero vector; strict mode stops.
Vec2 PhysicsWorld::getPosition(BodyId body) const {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body", Vec2{});
    return toPoints(impl_->world.position(record->body));
}

float PhysicsWorld::getRotation(BodyId body) const {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body", 0.0f);
    return toDegrees(impl_->world.angle(record->body));
}

void PhysicsWorld::setTransform(BodyId body, Vec2 position, float rotation) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    impl_->world.setTransform(record->body, toMetres(position), toAngle(rotation));
}

Vec2 PhysicsWorld::getLinearVelocity(BodyId body) const {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body", Vec2{});
    return toPoints(impl_->world.linearVelocity(record->body));
}

void PhysicsWorld::setLinearVelocity(BodyId body, Vec2 velocity) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    impl_->world.setLinearVelocity(record->body, toMetres(velocity));
}

void PhysicsWorld::setAngularVelocity(BodyId body, float radiansPerSecond) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    impl_->world.setAngularVelocity(record->body, radiansPerSecond);
}

void PhysicsWorld::setAwake(BodyId body, bool awake) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    impl_->world.setAwake(record->body, awake);
}

// Unlike the getters, passes over an unknown body or a vanished node without a report.
void PhysicsWorld::moveNodeToBody(BodyId body) const {
    Body* record = find(body);
    if (!record || !record->node) return;
    record->node->setPosition(toPoints(impl_->world.position(record->body)));
    record->node->setRotation(toDegrees(impl_->world.angle(record->body)));
}

// Places the body outright and leaves its velocities alone, so a moving body carries on from the
// new spot.
void PhysicsWorld::moveBodyToNode(BodyId body) {
    Body* record = find(body);
    if (!record || !record->node) return;
    impl_->world.setTransform(record->body, toMetres(record->node->getPosition()), toAngle(record->node->getRotation()));
}

void PhysicsWorld::step(float dt, int velocityIterations, int positionIterations) {
    impl_->pending.clear();
    impl_->world.step(dt, velocityIterations, positionIterations, impl_->pending);
    // The world is unlocked now: listeners may add and destroy bodies.
    // Swapped, not moved out: both lists keep their capacity, and the listener may add or
    // destroy bodies while the list it is told about stays put.
    impl_->firing.clear();
    std::swap(impl_->firing, impl_->pending);
    for (const auto& [first, second] : impl_->firing) {
        // Nodes are looked up just before each call: if an earlier call destroyed a body, its
        // later contacts report null for it.
        if (listener_) listener_(getNode(first), getNode(second));
    }
    destroyOutOfBounds();
}

// Tests body centres, so a box may reach over the edge and stay.
void PhysicsWorld::destroyOutOfBounds() {
    if (!hasBounds_) return;
    std::vector<BodyId>& strays = impl_->strays;
    strays.clear();
    for (const auto& record : bodies_) {
        if (!bounds_.containsPoint(toPoints(impl_->world.position(record->body)))) strays.push_back(record->id);
    }
    // Done after the walk, because destroyBody erases from bodies_ and would upset a loop over it.
    for (BodyId body : strays) destroyBody(body);
}

}  // namespace eng
