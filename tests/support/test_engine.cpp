/*
 * Holds the one engine the tests run on; a global GoogleTest environment builds it before the
 * first test and drops it after the last.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"

namespace tessaluna::testing {
namespace {
std::unique_ptr<eng::Engine> gEngine;

class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { restartEngine(); }
    void TearDown() override { gEngine.reset(); }
};

const bool kRegistered = (::testing::AddGlobalTestEnvironment(new EngineEnvironment), true);
}  // namespace

void restartEngine() {
    // Without this, make_unique would build the new engine while the old one was still alive.
    stopEngine();
    gEngine = std::make_unique<eng::Engine>();
}

void stopEngine() { gEngine.reset(); }

}  // namespace tessaluna::testing
