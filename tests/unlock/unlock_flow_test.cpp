// The two ways to open a locked item, end to end through the dialogs: paying 10 coins and
// watching a rewarded video; and what stays after a restart (a purchase does, a video's
// unlock does not).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "bridge/mivo_sdk_manager.h"
#include "engine/platform/store.h"
#include "state/mivo_coin_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "tests/unlock/unlock_fixture.h"
#include "tests/support/row_names.h"

namespace tessaluna::testing {
namespace {

// Plays the unlock paths through a launched game and checks what they leave in the dialogs, the
// icon badges, the coin count and the saved store. A test sets its coins first, then creates
// icons, which ask for their locks as they are made, and only then clicks one. Paying goes from
// BuyView to BuyConfimView, or to BuyFailView when coins are short. The video path is a success
// report, a click, a close and a short wait, since the item opens a moment after the close. Tests
// that restart make new icons afterwards, so that the lock state comes from the new launch.
class UnlockFlowTest : public UnlockTest {
protected:
    /// A tap on the locked item and the buy button of the dialog it opens.
    void buy(FixtureIcon* item) {
        locks().onClickIconLock(item);
        // The group and the button in it are both named "buy", and the path is followed one name
        // per level, so "buy" alone would find the group instead of the button.
        tapButton("BuyView", "buy/buy");
    }
    // Looks only at direct children of the effect layer; a particle nested deeper is not counted.
    static int particlesOnScreen() {
        int n = 0;
        for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren())
            n += std::string(child->getTypeName()) == "particle" ? 1 : 0;
        return n;
    }
};

TEST_F(UnlockFlowTest, WithoutEnoughCoinsNothingIsPaidAndTheItemStaysLocked) {
    // One coin below the price of 10, the highest balance that must still be refused.
    data().setCoinNum(9);
    FixtureIcon* item = icon("shangyi", 4);
    buy(item);
    // The whole list is compared, so this also fails if BuyView stays open underneath or a
    // confirmation appears.
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyFailView"}));
    EXPECT_FALSE(MivoCoinManager::getInstance()->hasPendingCompletion()) << "the unlock was dropped";
    tapButton("BuyFailView", "close");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(data().getCoinNum(), 9);
    EXPECT_TRUE(item->locked_);
    EXPECT_TRUE(badged(item));
    // The default of -1 tells a missing key from a stored count. It also shows that setCoinNum
    // alone writes nothing, which the backup check in the next test relies on.
    EXPECT_EQ(director().getStore().getIntegerForKey("coin", -1), -1) << "nothing was written";
}

TEST_F(UnlockFlowTest, PayingTenCoinsOpensTheItemAndSavesTheCoinsAtOnce) {
    data().setCoinNum(25);
    FixtureIcon* item = icon("shangyi", 4);
    // Same name, different number: its badge must survive the purchase of number 4.
    FixtureIcon* other = icon("shangyi", 6);
    buy(item);
    tapButton("BuyConfimView", "yes");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(data().getCoinNum(), 15);
    EXPECT_EQ(director().getStore().getIntegerForKey("coin"), 15);
    EXPECT_FALSE(item->locked_);
    EXPECT_FALSE(badged(item));
    EXPECT_TRUE(badged(other));
    EXPECT_EQ(particlesOnScreen(), 1);
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 1);
    EXPECT_EQ(locks().getOpenLock(), nullptr);

    // The save before this one is the backup: had the coins gone to disk without the purchase,
    // it would hold them.
    const eng::KeyValueStore& store = director().getStore();
    // Reads the file itself rather than the live store, so a value held only in memory would not
    // pass.
    eng::Result<std::map<std::string, eng::KeyValueStore::Value>> saved = eng::KeyValueStore::readValues(store.getPath());
    ASSERT_TRUE(saved) << saved.status().message();
    EXPECT_EQ(std::get<int>(saved->at("coin")), 15);
    // The key is made of the icon's name and number: "shangyi" and 4 give "shangyi_4_buy_open".
    EXPECT_TRUE(std::get<bool>(saved->at("shangyi_4_buy_open")));
    eng::Result<std::map<std::string, eng::KeyValueStore::Value>> before = eng::KeyValueStore::readValues(store.getBackupPath());
    // A backup that can't be read, or has no "coin" key, passes; only a readable one that already
    // holds the coins fails.
    EXPECT_FALSE(before && before->count("coin")) << "the coins and the purchase were written apart";

    restart();
    EXPECT_EQ(data().getCoinNum(), 15) << "the coins spent stay spent";
    FixtureIcon* again = icon("shangyi", 4);
    EXPECT_FALSE(again->locked_) << "and the item they bought stays open";
    EXPECT_FALSE(badged(again));
    EXPECT_TRUE(badged(icon("shangyi", 6)));
}

TEST_F(UnlockFlowTest, AVideoOpensAnItemForTheSessionOnly) {
    FixtureIcon* item = icon("toufa", 2);
    MivoSDKManager::onRewardVideoSuccess();
    locks().onClickIconLock(item);
    MivoSDKManager::onRewardVideoClose();
    advance(0.25);
    // Without this check the badge after the restart would prove nothing, as the video might never
    // have opened the item.
    ASSERT_FALSE(badged(item));

    restart();
    EXPECT_TRUE(badged(icon("toufa", 2))) << "locked again at the next launch";
}

/// How the saved purchase of "xie_2_buy_open" looks at a launch.
struct SavedPurchase {
    const char* name;
    void (*plant)(eng::KeyValueStore&);
    bool open;
    const char* log;  // a line the launch must write, or ""
};

// Takes the launched game and helpers from UnlockFlowTest, and one saved state per run from
// GetParam.
class SavedPurchaseTest : public UnlockFlowTest, public ::testing::WithParamInterface<SavedPurchase> {};

TEST_P(SavedPurchaseTest, OnlyAWholeYesFlagKeepsAnItemBought) {
    const SavedPurchase& c = GetParam();
    c.plant(director().getStore());
    ::testing::internal::CaptureStderr();
    // The value is planted before the restart and the capture spans only the restart, so the
    // message must come from the launch, not from the icon made later.
    restart();
    const std::string log = ::testing::internal::GetCapturedStderr();
    FixtureIcon* item = icon("xie", 2);
    EXPECT_EQ(item->locked_, !c.open);
    EXPECT_EQ(badged(item), !c.open);
    // A neighbour with no saved flag stays locked in every row, so an open item can't come from
    // everything being unlocked.
    EXPECT_EQ(badged(icon("xie", 4)), true);
    if (*c.log) {
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
    }
}

// The number 1 would count as true under a loose conversion; the third row requires that it leaves
// the item locked and is logged.
INSTANTIATE_TEST_SUITE_P(
    Flags, SavedPurchaseTest,
    ::testing::Values(SavedPurchase{"bought", [](eng::KeyValueStore& s) { s.setBoolForKey("xie_2_buy_open", true); },
                                    true, ""},
                      SavedPurchase{"notBought",
                                    [](eng::KeyValueStore& s) { s.setBoolForKey("xie_2_buy_open", false); }, false, ""},
                      SavedPurchase{"aNumberInItsPlace",
                                    [](eng::KeyValueStore& s) { s.setIntegerForKey("xie_2_buy_open", 1); }, false,
                                    "the saved purchase \"xie_2_buy_open\" is not a yes/no flag; the item stays locked"}),
    tessaluna::testing::RowName());

TEST_F(UnlockFlowTest, ALockedToolIsBoughtByItsNameAndTag) {
    data().setCoinNum(10);
    eng::Node* tool = eng::Node::create();
    tool->setName("kouhong_icon");
    tool->setTag(12);
    MivoMainLayer::getInstance()->addChild(tool);
    // Stops here if the tool starts unlocked, since the check after the payment would then pass
    // without a purchase.
    ASSERT_TRUE(locks().getNodeIsLock(tool));
    locks().onClickNodeLock(tool);
    tapButton("BuyView", "buy/buy");
    tapButton("BuyConfimView", "yes");
    EXPECT_FALSE(locks().getNodeIsLock(tool));
    // Exactly 10 coins must be enough and leave 0, the other side of the 9-coin refusal.
    EXPECT_EQ(data().getCoinNum(), 0);
}

TEST_F(UnlockFlowTest, AnItemGoneBeforeThePaymentIsPaidForSafely) {
    data().setCoinNum(10);
    FixtureIcon* item = icon("xie", 2);
    buy(item);
    // The icon goes while the confirmation is still open, so the test doesn't touch item after
    // this; the payment must still complete and clear the open lock.
    item->removeFromParent();
    frames(1);
    tapButton("BuyConfimView", "yes");
    EXPECT_EQ(data().getCoinNum(), 0);
    EXPECT_EQ(locks().getOpenLock(), nullptr);
}

TEST_F(UnlockFlowTest, AWatchedVideoOpensTheWaitingItemWhenTheHostClosesIt) {
    FixtureIcon* item = icon("toufa", 2);
    FixtureIcon* other = icon("toufa", 4);
    MivoSDKManager::onRewardVideoSuccess();
    advance(0.25);
    locks().onClickIconLock(item);
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"video_loading"}));
    EXPECT_EQ(host().count("showRewardVideoJNI"), 1);
    EXPECT_FALSE(data().getRewardVideoSuccess());

    MivoSDKManager::onRewardVideoClose();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(badged(item)) << "0.2 s later";
    // Together with the check before it this brackets the 0.2 s delay: still badged at once, open
    // after 0.25 s.
    advance(0.25);
    EXPECT_FALSE(badged(item));
    EXPECT_TRUE(badged(other));
    EXPECT_EQ(locks().getOpenLock(), nullptr);
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 1);
    EXPECT_EQ(data().getCoinNum(), 0) << "a video costs nothing";
}

TEST_F(UnlockFlowTest, AVideoAskedForJustAfterTheLastClosedStillOpensItsOwnItem) {
    FixtureIcon* first = icon("toufa", 2);
    FixtureIcon* second = icon("toufa", 4);
    MivoSDKManager::onRewardVideoSuccess();
    locks().onClickIconLock(first);
    MivoSDKManager::onRewardVideoClose();
    MivoSDKManager::onRewardVideoSuccess();  // the host has the next one ready at once
    locks().onClickIconLock(second);          // and the player taps before the first opens
    // No time passes between the first close and the second click, so the first unlock is still
    // pending when the second item becomes the open lock. The delayed step must open the item its
    // own close was for; taking the current open lock would open the second and leave the first
    // badged.
    advance(0.25);
    EXPECT_FALSE(badged(first));
    EXPECT_EQ(locks().getOpenLock(), second) << "the second item still waits for its video";
    MivoSDKManager::onRewardVideoClose();
    advance(0.25);
    EXPECT_FALSE(badged(second));
    EXPECT_EQ(locks().getOpenLock(), nullptr);
}

TEST_F(UnlockFlowTest, AVideoClosedWithNothingWaitingOnlyDropsTheSpinnerAndResumesTheMusic) {
    FixtureIcon* item = icon("toufa", 2);
    // Drops the calls recorded so far, so that the music resumed below can only come from the
    // close.
    audio().clearCalls();
    MivoSDKManager::onRewardVideoClose();
    // Well past the 0.2 s delay, so a wrongly scheduled unlock would have shown by now.
    advance(0.5);
    EXPECT_TRUE(badged(item));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 0);
    bool resumed = false;
    for (const eng::AudioCall& call : audio().calls()) resumed |= call.kind == eng::AudioCall::Kind::ResumeMusic;
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace tessaluna::testing
