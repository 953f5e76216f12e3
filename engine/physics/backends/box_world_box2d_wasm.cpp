// The web build's physics library: the npm package box2d-wasm (Box2D 2.4.1 compiled on its own),
// reached through its JavaScript bindings. The host hands the instantiated module over as
// Module.Box2D before the game starts. Bodies are named by their address in that module's
// memory; the worlds and their contact lists live on the JavaScript side.
#include <emscripten.h>

#include "engine/physics/box_world.h"

namespace {

// Makes a world and files it under a fresh id. The first call also sets up the state shared by all
// worlds: the id map, the counter (from 1, so 0 is never a world) and one scratch vector that body
// writes reuse. The world copies gravity, so that vector is freed at once. The empty callbacks are
// needed because the bindings expect a JavaScript listener to implement all four.
EM_JS(int, tl_box2d_world_create, (float gx, float gy), {
    const B = Module["Box2D"];
    if (!B) throw new Error("the physics module is missing: pass the instantiated box2d-wasm module as Box2D when creating the game");
    const physics = Module["tessalunaPhysics"] || (Module["tessalunaPhysics"] = { worlds: new Map(), nextWorld: 1, vec: new B.b2Vec2(0, 0) });
    const gravity = new B.b2Vec2(gx, gy);
    const world = new B.b2World(gravity);
    B.destroy(gravity);
    world.SetAllowSleeping(true);
    world.SetContinuousPhysics(true);
    const entry = { world: world, contacts: [] };
    const listener = new B.JSContactListener();
    listener.BeginContact = function(contactPtr) {
        // The callback gets a bare address; wrapPointer gives it the type whose methods can be
        // called.
        const contact = B.wrapPointer(contactPtr, B.b2Contact);
        // Pushed flat, two ids per contact with fixture A's first, so the list's length is twice
        // the number of contacts.
        entry.contacts.push(contact.GetFixtureA().GetBody().GetUserData().get_pointer(),
                            contact.GetFixtureB().GetBody().GetUserData().get_pointer());
    };
    listener.EndContact = function() {};
    listener.PreSolve = function() {};
    listener.PostSolve = function() {};
    world.SetContactListener(listener);
    entry.listener = listener;
    const id = physics.nextWorld++;
    physics.worlds.set(id, entry);
    return id;
});

// Frees the world before the listener it points to, then forgets the id. Objects made through the
// bindings live in the physics module's memory and are not garbage collected, so both need an
// explicit destroy.
EM_JS(void, tl_box2d_world_destroy, (int id), {
    const B = Module["Box2D"];
    const physics = Module["tessalunaPhysics"];
    const entry = physics.worlds.get(id);
    B.destroy(entry.world);
    B.destroy(entry.listener);
    physics.worlds.delete(id);
});

// Builds the definitions in the physics module's memory and destroys all four helpers at the end;
// the body keeps its own copies of what it needs and belongs to the world. The user id arrives as
// a signed int, and >>> 0 makes it unsigned again: -1 becomes 4294967295.
EM_JS(int, tl_box2d_box_create, (int id, int dynamic, float x, float y, float angle, float hx, float hy,
                                 float density, float friction, float restitution, int userId), {
    const B = Module["Box2D"];
    const world = Module["tessalunaPhysics"].worlds.get(id).world;
    const def = new B.b2BodyDef();
    def.set_type(dynamic ? B.b2_dynamicBody : B.b2_staticBody);
    const at = new B.b2Vec2(x, y);
    def.set_position(at);
    def.set_angle(angle);
    def.get_userData().set_pointer(userId >>> 0);
    const body = world.CreateBody(def);
    const box = new B.b2PolygonShape();
    box.SetAsBox(hx, hy);
    const fixture = new B.b2FixtureDef();
    fixture.set_shape(box);
    fixture.set_density(density);
    fixture.set_friction(friction);
    fixture.set_restitution(restitution);
    body.CreateFixture(fixture);
    [def, at, box, fixture].forEach(function(o) { B.destroy(o); });
    return B.getPointer(body);
});

// Needs the world's id as well as the body, since the world owns the body and has to release it.
EM_JS(void, tl_box2d_body_destroy, (int id, int body), {
    const B = Module["Box2D"];
    Module["tessalunaPhysics"].worlds.get(id).world.DestroyBody(B.wrapPointer(body, B.b2Body));
});

// what: 0 position, 1 linear velocity (two floats), 2 angle (one float), into out.
EM_JS(void, tl_box2d_body_read, (int body, int what, float* out), {
    const B = Module["Box2D"];
    const b = B.wrapPointer(body, B.b2Body);
    if (what === 2) {
        // HEAPF32 is the game's own memory, counted in 4-byte floats, while out is a byte address:
        // 1024 becomes index 256.
        HEAPF32[out >> 2] = b.GetAngle();
        // Leaves before the two-float write below, which would run past the single float the
        // caller passes for an angle.
        return;
    }
    const v = what === 0 ? b.GetPosition() : b.GetLinearVelocity();
    HEAPF32[out >> 2] = v.get_x();
    HEAPF32[(out >> 2) + 1] = v.get_y();
});

// what: 0 transform (x, y, angle), 1 linear velocity (x, y), 2 angular velocity (x), 3 awake (x != 0).
EM_JS(void, tl_box2d_body_write, (int body, int what, float x, float y, float angle), {
    const B = Module["Box2D"];
    const b = B.wrapPointer(body, B.b2Body);
    const v = Module["tessalunaPhysics"].vec;
    if (what === 0) { v.Set(x, y); b.SetTransform(v, angle); }
    else if (what === 1) { v.Set(x, y); b.SetLinearVelocity(v); }
    else if (what === 2) b.SetAngularVelocity(x);
    else b.SetAwake(x !== 0);
});

// Steps the world; returns how many user ids its begin contacts hold (two each).
EM_JS(int, tl_box2d_world_step, (int id, float dt, int velocityIterations, int positionIterations), {
    const entry = Module["tessalunaPhysics"].worlds.get(id);
    entry.contacts.length = 0;
    entry.world.Step(dt, velocityIterations, positionIterations);
    return entry.contacts.length;
});

// Copies the last step's ids into the game's memory; out must have room for the count that step
// returned. The list stays until the next step empties it. Storing through HEAPU32 wraps an id
// that came back negative to its unsigned value.
EM_JS(void, tl_box2d_world_contacts, (int id, uint32_t* out), {
    const contacts = Module["tessalunaPhysics"].worlds.get(id).contacts;
    for (let i = 0; i < contacts.length; ++i) HEAPU32[(out >> 2) + i] = contacts[i];
});

}  // namespace

namespace eng::physics {

struct BoxWorld::Impl {
    // Id of the world on the JavaScript side; 0 until the constructor has made one.
    int world = 0;
};

BoxWorld::BoxWorld(MetreVec gravity) : impl_(std::make_unique<Impl>()) {
    impl_->world = tl_box2d_world_create(gravity.x, gravity.y);
}

// The JavaScript side holds the world by id, so dropping impl_ alone would leave it alive there.
BoxWorld::~BoxWorld() { tl_box2d_world_destroy(impl_->world); }

// The handle is the body's address in the physics module's memory, not in this program's, so it
// must never be dereferenced here; it is only handed back to the bindings.
BodyHandle BoxWorld::createBox(const BoxSpec& spec) {
    return BodyHandle(tl_box2d_box_create(impl_->world, spec.dynamic, spec.position.x, spec.position.y, spec.angle,
                                          spec.halfExtents.x, spec.halfExtents.y, spec.density, spec.friction,
                                          spec.restitution, int(spec.userId)));
}

void BoxWorld::destroyBody(BodyHandle body) { tl_box2d_body_destroy(impl_->world, int(body)); }

MetreVec BoxWorld::position(BodyHandle body) const {
    // Filled through a pointer because a JavaScript function can hand back only one number.
    float v[2];
    tl_box2d_body_read(int(body), 0, v);
    return {v[0], v[1]};
}

MetreVec BoxWorld::linearVelocity(BodyHandle body) const {
    float v[2];
    tl_box2d_body_read(int(body), 1, v);
    return {v[0], v[1]};
}

// Kind 2 writes a single float, so the address of one variable is enough.
float BoxWorld::angle(BodyHandle body) const {
    float a = 0;
    tl_box2d_body_read(int(body), 2, &a);
    return a;
}

void BoxWorld::setTransform(BodyHandle body, MetreVec position, float angle) {
    tl_box2d_body_write(int(body), 0, position.x, position.y, angle);
}
// The angle argument is ignored for this kind.
void BoxWorld::setLinearVelocity(BodyHandle body, MetreVec velocity) {
    tl_box2d_body_write(int(body), 1, velocity.x, velocity.y, 0);
}
// The spin travels in x; the other two values are ignored.
void BoxWorld::setAngularVelocity(BodyHandle body, float radiansPerSecond) {
    tl_box2d_body_write(int(body), 2, radiansPerSecond, 0, 0);
}
void BoxWorld::setAwake(BodyHandle body, bool awake) { tl_box2d_body_write(int(body), 3, awake ? 1.0f : 0.0f, 0, 0); }

// Works in two calls: the first steps and tells how many ids were noted, the second copies them
// into a buffer of that size. New pairs are appended, so what contacts already held stays.
void BoxWorld::step(float dt, int velocityIterations, int positionIterations,
                    std::vector<std::pair<uint32_t, uint32_t>>& contacts) {
    const int ids = tl_box2d_world_step(impl_->world, dt, velocityIterations, positionIterations);
    // A step without new contacts ends here, with no buffer allocated.
    if (ids == 0) return;
    std::vector<uint32_t> pairs(static_cast<size_t>(ids));
    tl_box2d_world_contacts(impl_->world, pairs.data());
    // Regroups the flat list: 3, 8, 3, 5 becomes (3, 8) and (3, 5).
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) contacts.emplace_back(pairs[i], pairs[i + 1]);
}

}  // namespace eng::physics
