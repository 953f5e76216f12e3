// The engine's lifetime: a host builds it, everything dies with it, and nothing builds another
// behind anyone's back.
#include <gtest/gtest.h>

#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_engine.h"

namespace eng {
namespace {

using tessaluna::testing::restartEngine;
using tessaluna::testing::stopEngine;

class EngineLifetimeTest : public testing::EngineTest {};

TEST_F(EngineLifetimeTest, ANodeOutlivingItsEngineDiesWithoutBringingOneBack) {
    // The RefPtr is a second owner beside the stage, so the node survives the scene's end and can
    // be examined afterwards.
    RefPtr<Node> kept(Node::create());
    stage()->addChild(kept.get());
    // The endless action and the timed callback leave the node registered with the engine's
    // services, which makes its late death a real test of unregistering.
    kept->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    kept->schedule([](float) {}, "tick", 0.1f);
    frames(2);

    stopEngine();
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Director::current(), nullptr);
    EXPECT_EQ(kept->getParent(), nullptr) << "the running scene went with its engine";
    kept = nullptr;  // unregisters from nothing: there is nothing left
    EXPECT_EQ(Director::current(), nullptr) << "a dying node must not build a director";
    restartEngine();
}

TEST_F(EngineLifetimeTest, AFreshEngineStartsFromTheEngineDefaults) {
    director().setWinSize({100, 200});
    director().getStore().setIntegerForKey("coin", 7);
    Engine::current()->nodeDefaults() = {true, true};
    RefPtr<Node> cascading(Node::create());
    EXPECT_TRUE(cascading->isCascadeOpacityEnabled());
    // The revision is read before the child is added because only its growth matters here, not its
    // value.
    const uint64_t revision = Engine::current()->treeRevision();
    stage()->addChild(Node::create());
    EXPECT_GT(Engine::current()->treeRevision(), revision);
    frames(3);

    restartEngine();
    EXPECT_EQ(Engine::current()->treeRevision(), 0u);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    // The fallback of -1 can't be mistaken for the 7 stored above, so it proves the key is absent
    // from the new store.
    EXPECT_EQ(director().getStore().getIntegerForKey("coin", -1), -1);
    EXPECT_NE(director().getWinSize(), Size(100, 200));
    RefPtr<Node> node(Node::create());
    EXPECT_FALSE(node->isCascadeOpacityEnabled());
}

TEST_F(EngineLifetimeTest, MakingAnObjectWithNoEngineIsAProgrammerError) {
    // The death test runs its block in a child process, so stopping the engine there leaves this
    // process's engine running.
    EXPECT_DEATH(
        {
            stopEngine();
            Node::create();
        },
        "no engine");
}

TEST_F(EngineLifetimeTest, ServicesAreTheEnginesOwnAndGoWithIt) {
    struct Counter {
        // The engine passes itself to the constructor when it builds the service.
        explicit Counter(Engine& e) : engine(&e) {}
        Engine* engine;
        int purges = 0;
        void purge() { ++purges; }
    };
    Engine& engine = *Engine::current();
    Counter& counter = engine.service<Counter>();
    EXPECT_EQ(counter.engine, &engine);
    EXPECT_EQ(&engine.service<Counter>(), &counter) << "one per engine";
    // Purging goes through the director, yet it must reach purge() on a type known only to this
    // test.
    director().purgeCachedData();
    EXPECT_EQ(counter.purges, 1);

    // Both engine and counter refer to the engine being replaced, so the check below asks the new
    // engine for its service instead of reading counter.
    restartEngine();
    EXPECT_EQ(Engine::current()->service<Counter>().purges, 0) << "a fresh engine builds its own";
}

TEST_F(EngineLifetimeTest, AskingForTheDirectorWithNoEngineIsAProgrammerError) {
    EXPECT_DEATH(
        {
            stopEngine();
            Director::getInstance();
        },
        "no engine");
}

}  // namespace
}  // namespace eng
