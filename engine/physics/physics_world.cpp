/*
 * Hides a Box2D world behind integer ids. An id leads, by a linear search, to a record that pairs
 * the Box2D body with its node, and the same id sits in the body's user data so that a contact can
 * be traced back. step simulates, passes the collected contacts to the listener as nodes, then
 * removes bodies outside the bounds. It does not move nodes: the caller copies transforms with
 * moveNodeToBody or moveBodyToNode.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/core/node.h"
#include "engine/platform/assert.h"

namespace eng {

namespace {
// Scales only, with no axis flipped, so it serves velocities and gravity as well as positions: 136
// points become 2 metres.
b2Vec2 toMetres(Vec2 p) { return {p.x / kPixelsPerMetre, p.y / kPixelsPerMetre}; }
Vec2 toPoints(const b2Vec2& m) { return {m.x * kPixelsPerMetre, m.y * kPixelsPerMetre}; }
/// Node rotations are clockwise degrees, body angles counter-clockwise radians.
float toAngle(float degrees) { return -degrees * std::numbers::pi_v<float> / 180.0f; }
float toDegrees(float angle) { return -angle * 180.0f / std::numbers::pi_v<float>; }
}  // namespace

// The Box2D world owns body, so a record must go when its body is destroyed. The node may
// disappear earlier, which is why users of it test for null.
struct PhysicsWorld::Body {
    BodyId id = 0;
    b2Body* body = nullptr;
    NodeRef<Node> node;
};

/// The library's world and the contacts of the step under way.
struct PhysicsWorld::Impl : b2ContactListener {
    explicit Impl(Vec2 gravity) : world(toMetres(gravity)) {}

    // Box2D calls this inside Step, while the world is locked against changes. Ids are stored
    // rather than pointers, so a body destroyed before the report is simply not found.
    void BeginContact(b2Contact* contact) override {
        pending.emplace_back(BodyId(contact->GetFixtureA()->GetBody()->GetUserData().pointer),
                             BodyId(contact->GetFixtureB()->GetBody()->GetUserData().pointer));
    }

    b2World world;
    std::vector<std::pair<BodyId, BodyId>> pending;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {
    impl_->world.SetAllowSleeping(true);
    impl_->world.SetContinuousPhysics(true);
    impl_->world.SetContactListener(impl_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Impl is both the listener and the owner of the world, so the two are detached before it is
    // torn down.
    impl_->world.SetContactListener(nullptr);
}

BodyId PhysicsWorld::addBox(const BoxBodyDef& def, Node* node) {
    b2BodyDef bodyDef;
    bodyDef.type = def.type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
    bodyDef.position = toMetres(def.position);
    bodyDef.angle = toAngle(def.rotation);
    // Must match the id given to the record below, so nextId_ is advanced only there. Box2D copies
    // the definition in CreateBody, so this has to be set first.
    bodyDef.userData.pointer = nextId_;
    b2Body* body = impl_->world.CreateBody(&bodyDef);

    b2PolygonShape box;
    // SetAsBox takes half sizes. The floor of half a point keeps a zero-sized box from becoming a
    // degenerate polygon: a half width of 34 gives 0.5 metres, while 0 is raised to 0.5 points.
    box.SetAsBox(std::max(def.halfExtents.width, 0.5f) / kPixelsPerMetre,
                 std::max(def.halfExtents.height, 0.5f) / kPixelsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = def.density;
    fixture.friction = def.friction;
    fixture.restitution = def.restitution;
    body->CreateFixture(&fixture);

    auto record = std::make_unique<Body>();
    record->id = nextId_++;
    record->body = body;
    record->node = node;
    bodies_.push_back(std::move(record));
    return bodies_.back()->id;
}

// The result stays valid while other bodies are added, because the vector holds pointers to
// records, but not after this body is destroyed.
PhysicsWorld::Body* PhysicsWorld::find(BodyId body) const {
    for (const auto& record : bodies_) {
        if (record->id == body) return record.get();
    }
    return nullptr;
}

void PhysicsWorld::destroyBody(BodyId body) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [body](const auto& r) { return r->id == body; });
    if (it == bodies_.end()) return;
    // The Box2D body goes first, while the record still holds its pointer; erasing then keeps the
    // others in age order.
    impl_->world.DestroyBody((*it)->body);
    bodies_.erase(it);
}

// With no match findBody gives 0, which no record has because ids start at 1, so nothing is
// destroyed.
void PhysicsWorld::destroyBodyOf(const Node* node) { destroyBody(findBody(node)); }

bool PhysicsWorld::hasBody(BodyId body) const { return find(body) != nullptr; }

BodyId PhysicsWorld::findBody(const Node* node) const {
    // Without this test, null would match a record whose node is already gone.
    if (!node) return 0;
    for (const auto& record : bodies_) {
        if (record->node.get() == node) return record->id;
    }
    return 0;
}

std::vector<BodyId> PhysicsWorld::getBodies() const {
    std::vector<BodyId> ids;
    ids.reserve(bodies_.size());
    for (const auto& record : bodies_) ids.push_back(record->id);
    return ids;
}

Node* PhysicsWorld::getNode(BodyId body) const {
    Body* record = find(body);
    return record ? record->node.get() : nullptr;
}

Vec2 PhysicsWorld::getPosition(BodyId body) const {
    Body* record = find(body);
    // In lenient mode an unknown id gives a zero vector, which looks the same as a body at the
    // origin; hasBody tells them apart.
    ENG_FAIL_IF(!record, "no such body", Vec2{});
    return toPoints(record->body->GetPosition());
}

float PhysicsWorld::getRotation(BodyId body) const {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body", 0.0f);
    return toDegrees(record->body->GetAngle());
}

void PhysicsWorld::setTransform(BodyId body, Vec2 position, float rotation) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    record->body->SetTransform(toMetres(position), toAngle(rotation));
}

Vec2 PhysicsWorld::getLinearVelocity(BodyId body) const {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body", Vec2{});
    return toPoints(record->body->GetLinearVelocity());
}

void PhysicsWorld::setLinearVelocity(BodyId body, Vec2 velocity) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    record->body->SetLinearVelocity(toMetres(velocity));
}

void PhysicsWorld::setAngularVelocity(BodyId body, float radiansPerSecond) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    record->body->SetAngularVelocity(radiansPerSecond);
}

void PhysicsWorld::setAwake(BodyId body, bool awake) {
    Body* record = find(body);
    ENG_FAIL_IF(!record, "no such body");
    record->body->SetAwake(awake);
}

void PhysicsWorld::moveNodeToBody(BodyId body) const {
    Body* record = find(body);
    // Unlike the getters, this accepts an unknown body or a vanished node without a failed check.
    if (!record || !record->node) return;
    record->node->setPosition(toPoints(record->body->GetPosition()));
    record->node->setRotation(toDegrees(record->body->GetAngle()));
}

void PhysicsWorld::moveBodyToNode(BodyId body) {
    Body* record = find(body);
    if (!record || !record->node) return;
    record->body->SetTransform(toMetres(record->node->getPosition()), toAngle(record->node->getRotation()));
}

void PhysicsWorld::step(float dt, int velocityIterations, int positionIterations) {
    impl_->pending.clear();
    impl_->world.Step(dt, velocityIterations, positionIterations);
    // The world is unlocked now: listeners may add and destroy bodies.
    const auto contacts = std::exchange(impl_->pending, {});
    for (const auto& [first, second] : contacts) {
        // Nodes are looked up at each call: if the listener destroys a body on the first pair, a
        // later pair naming that body arrives with null in its place.
        if (listener_) listener_(getNode(first), getNode(second));
    }
    // Runs after the listener, so a body that left the bounds in this step still has its contacts
    // reported with its node.
    destroyOutOfBounds();
}

void PhysicsWorld::destroyOutOfBounds() {
    if (!hasBounds_) return;
    // Ids are gathered first because destroyBody erases from bodies_, which would invalidate the
    // loop over it.
    std::vector<BodyId> strays;
    for (const auto& record : bodies_) {
        if (!bounds_.containsPoint(toPoints(record->body->GetPosition()))) strays.push_back(record->id);
    }
    for (BodyId body : strays) destroyBody(body);
}

}  // namespace eng
