// Calls of the game's own code that break a promise (a null item to unlock, a scene number that
// is no scene): a test program stops there; a release build logs, counts and refuses the call,
// and the game goes on as it was.
#include <gtest/gtest.h>

#include "engine/platform/assert.h"
#include "minigames/mini_game_kit.h"
#include "state/mivo_lock_manager.h"
#include "tests/spine/spine_helpers.h"
#include "toolkit/view_context.h"

namespace tessaluna::testing {
namespace {

struct RefusedGameCall {
    const char* name;
    void (*call)(Game&);
};

MivoLockManager& locks(Game& game) { return *ViewContext::of(game.engine()).locks; }

class RefusedGameCallTest : public GameTest, public ::testing::WithParamInterface<RefusedGameCall> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        usePlaceholderViews();
        launch();
        switchTo(SCENE_MAP);
    }
};

TEST_P(RefusedGameCallTest, ReleaseBuildsRefuseTheCallAndPlayOn) {
    eng::setAssertMode(eng::AssertMode::Lenient);
    const unsigned before = eng::getAssertFailureCount();
    GetParam().call(game());
    eng::setAssertMode(eng::AssertMode::Strict);
    EXPECT_EQ(eng::getAssertFailureCount() - before, 1u);

    advance(1.0);
    EXPECT_EQ(game().screens().getCurrentScene(), SCENE_MAP);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedGameCallTest,
    ::testing::Values(
        RefusedGameCall{"NoSuchScene", [](Game& game) { game.screens().changeScene(kLastScene + 1, true); }},
        RefusedGameCall{"SceneZero", [](Game& game) { game.screens().changeScene(0, false); }},
        RefusedGameCall{"LockOfNoIcon", [](Game& game) { locks(game).addIconLock(nullptr); }},
        RefusedGameCall{"UnlockOfNoIcon", [](Game& game) { locks(game).removeIconLock(nullptr); }},
        RefusedGameCall{"UnlockOfNoNode", [](Game& game) { locks(game).removeNodeLock(nullptr); }},
        RefusedGameCall{"PaymentForNoItem", [](Game& game) { locks(game).onUnlockByCoins(nullptr); }},
        RefusedGameCall{"KeepingNoNodeAlive", [](Game&) { minigame::keepUntilFrameEnd(nullptr); }}),
    [](const ::testing::TestParamInfo<RefusedGameCall>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessaluna::testing
