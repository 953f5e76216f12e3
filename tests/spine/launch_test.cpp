#include "support/game_fixture.h"

namespace {
using tessaluna::testing::GameTest;
class LaunchTest : public GameTest {};
TEST_F(LaunchTest, Builds) { launch(); frames(10); }
}
