// A clean engine per test, driven by the virtual clock: every frame is exactly 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "tests/support/test_engine.h"

namespace eng::testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        tessaluna::testing::restartEngine();
        director().setWinSize({540, 960});
        director().setClock(ClockKind::Virtual);
    }
    void TearDown() override { tessaluna::testing::restartEngine(); }

    static Director& director() { return *Director::getInstance(); }
    /// Runs n frames.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().tick();
    }
    /// Runs the frames that make up the given time (rounded to whole frames).
    static void advance(double seconds) { frames(int(std::lround(seconds * 60.0))); }
    /// A running scene to hang nodes on.
    static Scene* stage() {
        if (!director().getRunningScene()) director().runWithScene(Scene::create());
        return director().getRunningScene();
    }
};

}  // namespace eng::testing
