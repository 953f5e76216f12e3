// Nothing runs the director's frame loop here, so the autorelease pool is drained after every
// test instead: textures a test made are freed with it, and leak checkers stay quiet.
#include <gtest/gtest.h>

#include "engine/core/ref.h"

namespace {

class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { eng::AutoreleasePool::current()->drain(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

}  // namespace
