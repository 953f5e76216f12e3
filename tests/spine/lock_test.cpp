// The lock table and the badges on list icons: which items are locked, and how the badges
// follow the rewarded video's readiness.
#include <gtest/gtest.h>

#include "bridge/mivo_sdk_manager.h"
#include "engine/media/sprite.h"
#include "state_views/lock_view.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_icon.h"
#include "state/mivo_lock_manager.h"
#include "tests/spine/spine_helpers.h"
#include "tests/support/lock_icon_fixture.h"

namespace tessaluna::testing {
namespace {

using TestIcon = FixtureIcon;

// Puts lists of numbered icons on the main layer, lets the lock manager badge them, and checks
// that table, badges and icon flags agree while locks are opened by video, by coins or directly.
// Badges register with the manager while they live, and their symbol follows the video's readiness
// with a short delay, so tests advance time before reading it. The icon pointers are held by the
// layer, not by the tests, and must not be used once the layer is emptied.
class LockTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        advance(3.0);
    }
    static MivoLockManager& locks() { return *MivoLockManager::getInstance(); }
    /// A list of icons 0..last on stage, each asking for its lock as a list does.
    static std::vector<TestIcon*> list(const std::string& name, int last) {
        std::vector<TestIcon*> icons;
        // The bound is inclusive, so a list up to 4 has five icons and icons[n] is the icon
        // numbered n.
        for (int num = 0; num <= last; ++num) {
            TestIcon* icon = TestIcon::create(name, num);
            MivoMainLayer::getInstance()->addChild(icon);
            locks().addIconLock(icon);
            icons.push_back(icon);
        }
        return icons;
    }
    // Returns the numbers of the icons that carry a badge, and on the way checks for each icon
    // that its flag says the same as its badge.
    static std::vector<int> badged(const std::vector<TestIcon*>& icons) {
        std::vector<int> nums;
        for (TestIcon* icon : icons) {
            const bool badge = icon->getChildByName("lock_ad_buy") != nullptr;
            EXPECT_EQ(badge, icon->locked_) << icon->getIconName() << icon->getIconNum();
            if (badge) nums.push_back(icon->getIconNum());
        }
        return nums;
    }
    // Gives the bare file name of the badge's picture without its folders, or an empty string when
    // the icon has no badge or the badge has no symbol sprite.
    static std::string symbolOf(TestIcon* icon) {
        auto* badge = icon->getChildByName("lock_ad_buy");
        auto* symbol = badge ? dynamic_cast<eng::Sprite*>(badge->getChildByName("lock")) : nullptr;
        return symbol ? std::filesystem::path(symbol->getTextureFile()).filename().string() : "";
    }
};

TEST_F(LockTest, TheTableLocksEveryEvenItemOfItsLists) {
    const auto& table = locks().getLocks();
    ASSERT_EQ(table.size(), 165u);
    EXPECT_EQ(table.front().iconName, "icon_prince_toufa");
    EXPECT_EQ(table.front().iconNum, 2);
    EXPECT_EQ(table[3].iconName, "icon_jiemao1");
    EXPECT_EQ(table[18].iconName, "icon_prince_meimao4");
    EXPECT_EQ(table[19].iconNum, 4);
    EXPECT_EQ(table.back().iconName, "kouhong_icon");
    EXPECT_EQ(table.back().iconNum, 12);

    // Item 0 is on the list as well but stays free; the locked numbers start at 2.
    EXPECT_EQ(badged(list("shangyi", 10)), (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(badged(list("kouhong_icon", 12)), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(badged(list("toufa", 8)), (std::vector<int>{2, 4, 6, 8}));
    // A list name the table does not know gets no badges at all.
    EXPECT_TRUE(badged(list("somethingelse", 4)).empty());

    TestIcon* icon = list("yifu", 4)[4];
    eng::Node* badge = icon->getChildByName("lock_ad_buy");
    EXPECT_EQ(badge->getPosition(), eng::Vec2(50, 32));
}

TEST_F(LockTest, BadgesShowTheVideoSymbolWhileAVideoIsReadyAndTheWaitingIconOpensOnClose) {
    std::vector<TestIcon*> icons = list("saihong", 4);
    EXPECT_EQ(symbolOf(icons[2]), "lock_coin.png");
    // Icons 0 to 4 include two locked ones, 2 and 4.
    EXPECT_EQ(locks().getLiveBadges().size(), 2u);

    MivoSDKManager::onRewardVideoSuccess();
    MivoSDKManager::onRewardVideoSuccess();  // twice: re-picked twice, nothing else
    EXPECT_EQ(symbolOf(icons[2]), "lock_coin.png") << "0.2 s later";
    // The symbol changes 0.2 s after the report, so 0.25 s is just enough to see it.
    advance(0.25);
    EXPECT_EQ(symbolOf(icons[2]), "lock_ad.png");
    EXPECT_EQ(symbolOf(icons[4]), "lock_ad.png");
    // One child after two reports means that the new symbol takes the old one's place instead of
    // being stacked on it.
    EXPECT_EQ(icons[2]->getChildByName("lock_ad_buy")->getChildrenCount(), 1u);

    // With a video ready, the click remembers the icon as the waiting one and asks the host for
    // the video; the lock itself opens only on close.
    locks().onClickIconLock(icons[2]);
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), icons[2]);
    EXPECT_EQ(host().count("showRewardVideoJNI"), 1);
    MivoSDKManager::onRewardVideoClose();
    advance(0.25);
    EXPECT_EQ(badged(icons), (std::vector<int>{4}));
    advance(0.25);
    EXPECT_EQ(symbolOf(icons[4]), "lock_coin.png") << "the readiness went with the request";
    // The opened icon's badge has unregistered, which takes the count from 2 to 1.
    EXPECT_EQ(locks().getLiveBadges().size(), 1u);
}

TEST_F(LockTest, BuyingOpensTheIconAndRemovingAnOpenIconOnlyClearsItsFlag) {
    std::vector<TestIcon*> icons = list("erhuan", 6);
    MivoData::getInstance()->setCoinNum(15);  // as the confirmed payment leaves it
    locks().onUnlockByCoins(icons[6]);
    EXPECT_EQ(badged(icons), (std::vector<int>{2, 4}));
    // The unlock saves the coin count as it stands: 15 before and 15 after, so the price is not
    // taken here.
    EXPECT_EQ(director().getStore().getIntegerForKey("coin"), 15);
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 1);

    const size_t before = locks().getLocks().size();
    // Icon 1 is odd and has no entry in the table, so its flag is set by hand. Removing its lock
    // must clear the flag and leave the table's size alone.
    icons[1]->locked_ = true;
    locks().removeIconLock(icons[1]);
    EXPECT_FALSE(icons[1]->locked_);
    EXPECT_EQ(locks().getLocks().size(), before);
}

TEST_F(LockTest, EveryItemIsLockedAgainAfterARestart) {
    eng::Node* tool = eng::Node::create();
    tool->setName("meimao");
    tool->setTag(6);
    // The node has no parent, so this reference keeps it alive across the restart, to be asked
    // about again in the new game.
    eng::RefPtr<eng::Node> held(tool);
    locks().removeNodeLock(tool);
    EXPECT_FALSE(locks().getNodeIsLock(tool));
    restart();
    // locks() looks the manager up on every call, so this asks the new game's manager about the
    // same name and tag.
    EXPECT_TRUE(locks().getNodeIsLock(tool));
}

TEST_F(LockTest, AWaitingIconFreedBeforeTheVideoClosesIsForgottenNotUsed) {
    std::vector<TestIcon*> icons = list("kouhong", 3);
    MivoLockManager::getInstance()->setOpenLock(icons[2]);
    // The icons leave the stage with the layer's children, so the pointers in the list are not
    // followed after this.
    MivoMainLayer::getInstance()->removeAllChildren();  // a scene switch while the video plays
    advance(0.1);
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), nullptr);
    locks().onRewardVideoClose();  // the host reports the video closed: nothing to open
    // Lets time pass so that work the close may have put off would run within the test.
    advance(2.0);
}

}  // namespace
}  // namespace tessaluna::testing
