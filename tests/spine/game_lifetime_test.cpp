// The game's lifetime: one Game owns every manager and root layer; when it goes, the node tree
// goes first (its nodes still find the managers they call on the way out), then the managers,
// and a fresh Game starts from nothing of the old one.
#include <gtest/gtest.h>

#include "state_views/lock_view.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

class GameLifetimeTest : public GameTest {};

TEST_F(GameLifetimeTest, ARestartTearsTheWholeOldGameDownAndBuildsAFreshOne) {
    launch();
    advance(3.0);
    eng::NodeRef<eng::Node> oldMain = MivoMainLayer::getInstance();
    eng::NodeRef<eng::Node> oldView = MivoMainLayer::getInstance()->getUINode();
    // A badge on stage unregisters from the lock manager as the tree goes.
    LockView* badge = LockView::create();
    ASSERT_NE(badge, nullptr);
    MivoUiLayer::getInstance()->addChild(badge);
    ASSERT_EQ(MivoLockManager::getInstance()->getLiveBadges().size(), 1u);
    MivoData::getInstance()->setCoinNum(42);

    restart();
    EXPECT_FALSE(oldMain) << "the old root layers died with the old game";
    EXPECT_FALSE(oldView);
    EXPECT_NE(MivoMainLayer::getInstance(), nullptr);
    EXPECT_TRUE(MivoLockManager::getInstance()->getLiveBadges().empty());
    EXPECT_EQ(MivoLockManager::getInstance()->getLocks().size(), 165u) << "a fresh lock table";
    EXPECT_NE(MivoData::getInstance()->getCoinNum(), 42) << "the record starts again from the saved state";
}

}  // namespace
}  // namespace tessaluna::testing
