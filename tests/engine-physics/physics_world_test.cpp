// The physics world in window points: gravity and velocities convert at 68 points per metre and
// rotations keep the nodes' clockwise degrees; contacts reach the listener after the step, which
// may then destroy bodies; strays beyond the bounds are destroyed; the same inputs give the same
// positions run after run.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/support/engine_fixture.h"

namespace eng::testing {
namespace {

class PhysicsWorldTest : public EngineTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    /// A node that keeps itself alive for the test.
    static Node* node(Vec2 at) {
        Node* n = Node::create();
        n->setPosition(at);
        stage()->addChild(n);
        return n;
    }
    static BoxBodyDef box(BodyType type, Vec2 at, Size half) {
        BoxBodyDef def;
        def.type = type;
        def.position = at;
        def.halfExtents = half;
        return def;
    }
    static void run(PhysicsWorld& world, int steps) {
        for (int i = 0; i < steps; ++i) world.step(kStep, 8, 8);
    }
};

TEST_F(PhysicsWorldTest, UnitsArePointsAndClockwiseDegrees) {
    PhysicsWorld world({0, -680});  // 10 m/s² down
    Node* crate = node({100, 500});
    const BodyId body = world.addBox(box(BodyType::Dynamic, {100, 500}, {20, 20}), crate);
    world.setTransform(body, {100, 500}, 30);
    EXPECT_NEAR(world.getRotation(body), 30, 1e-4);
    world.setLinearVelocity(body, {68, 0});
    EXPECT_NEAR(world.getLinearVelocity(body).x, 68, 1e-3);

    world.setAngularVelocity(body, 1.0f);  // counter-clockwise: the node's clockwise degrees fall
    run(world, 60);
    world.moveNodeToBody(body);
    EXPECT_NEAR(crate->getPositionX(), 168, 1.0);
    EXPECT_LT(crate->getPositionY(), 500 - 300) << "one second of 10 m/s² is about 340 points";
    EXPECT_LT(crate->getRotation(), 30 - 45);

    crate->setPosition(10, 20);
    crate->setRotation(-15);
    world.moveBodyToNode(body);
    EXPECT_NEAR(world.getPosition(body).x, 10, 1e-3);
    EXPECT_NEAR(world.getRotation(body), -15, 1e-3);
}

TEST_F(PhysicsWorldTest, ContactsReachTheListenerAfterTheStepAndItMayDestroyBodies) {
    PhysicsWorld world({0, -680});
    Node* floor = node({200, 100});
    Node* crate = node({200, 160});
    const BodyId floorBody = world.addBox(box(BodyType::Static, {200, 100}, {200, 10}), floor);
    world.addBox(box(BodyType::Dynamic, {200, 160}, {20, 20}), crate);
    std::vector<std::pair<Node*, Node*>> heard;
    world.setContactListener([&](Node* a, Node* b) {
        heard.emplace_back(a, b);
        world.destroyBody(floorBody);  // during a step this would break the world
    });
    run(world, 60);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE((heard[0] == std::pair{floor, crate}) || (heard[0] == std::pair{crate, floor}));
    EXPECT_FALSE(world.hasBody(floorBody));
    EXPECT_EQ(world.getBodyCount(), 1u);
    EXPECT_EQ(world.findBody(crate), world.getBodies().front());
}

TEST_F(PhysicsWorldTest, ABodyLeavingTheBoundsIsDestroyed) {
    PhysicsWorld world({0, -680});
    world.setBounds(Rect(-100, -100, 700, 1200));
    Node* crate = node({200, 0});
    const BodyId body = world.addBox(box(BodyType::Dynamic, {200, 0}, {10, 10}), crate);
    run(world, 20);
    EXPECT_TRUE(world.hasBody(body)) << "still inside after a third of a second";
    run(world, 40);
    EXPECT_FALSE(world.hasBody(body));
    EXPECT_EQ(world.getBodyCount(), 0u);
    world.moveNodeToBody(body);  // a gone body is ignored
    EXPECT_EQ(crate->getPosition(), (Vec2{200, 0}));
}

TEST_F(PhysicsWorldTest, TheSameInputsGiveTheSamePositions) {
    auto play = [&] {
        PhysicsWorld world({0, -1000});
        world.addBox(box(BodyType::Static, {270, 100}, {80, 10}), nullptr);
        const BodyId bottle = world.addBox(box(BodyType::Dynamic, {250, 150}, {15, 40}), nullptr);
        world.setLinearVelocity(bottle, {30, 900});
        world.setAngularVelocity(bottle, 3.14159f);
        run(world, 150);
        return std::pair{world.getPosition(bottle), world.getRotation(bottle)};
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first.x, second.first.x);
    EXPECT_EQ(first.first.y, second.first.y);
    EXPECT_EQ(first.second, second.second);
}

}  // namespace
}  // namespace eng::testing
