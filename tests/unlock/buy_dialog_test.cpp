// The buy dialog, the confirmation and the not-enough-coins dialog: what they show, which
// button does what, and that nothing below an open dialog can be touched.
#include <gtest/gtest.h>

#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "engine/core/engine.h"
#include "engine/media/label.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/loading_bar.h"
#include "state/mivo_coin_manager.h"
#include "state_views/buy_view.h"
#include "state_views/video_loading_view.h"
#include "tests/unlock/unlock_fixture.h"

namespace tessaluna::testing {
namespace {

// Drives the unlock dialogs by taps and checks three things after each: which dialogs are open,
// the coin balance, and how many touches got through to the view below. A test starts from a tap
// on a locked icon, usually through openBuy, and then presses buttons by dialog name and child
// path, so a dialog must be open before its button is tapped. The text and percent helpers read
// what the open dialog shows and need a non-null dialog.
class BuyDialogTest : public UnlockTest {
protected:
    /// Opens the buy dialog as a tap on a locked item with no video ready does.
    BuyView* openBuy(int coins) {
        // The balance goes in before the tap, since that tap is what opens the dialog showing it.
        data().setCoinNum(coins);
        locks().onClickIconLock(icon("saihong", 4));
        return dynamic_cast<BuyView*>(dialog("BuyView"));
    }
    static std::string text(BuyView* buy, const char* path) {
        auto* label = dynamic_cast<eng::Label*>(findChildPath(buy->getUINode(), path));
        // A missing or non-label child yields a text no amount can equal, so the comparison fails
        // instead of crashing.
        return label ? label->getString() : "<none>";
    }
    static float percent(BuyView* buy) {
        auto* bar = dynamic_cast<eng::LoadingBar*>(findChildPath(buy->getUINode(), "buy/progress"));
        // -1 lies outside the bar's 0 to 100, so a missing bar can't pass for the empty one of the
        // 0 coin case.
        return bar ? bar->getPercent() : -1;
    }
};

TEST_F(BuyDialogTest, ShowsTheCoinsAgainstThePriceAndHowFarThePlayerIs) {
    struct Case {
        int coins;
        const char* num;
        float percent;
    };
    // With a price of 10, 4 coins fill 40 percent; 25 would be 250 percent, but the bar stops at
    // 100.
    for (const Case& c : {Case{4, "4", 40}, Case{25, "25", 100}, Case{0, "0", 0}}) {
        BuyView* buy = openBuy(c.coins);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getCoinNum(), 10);
        EXPECT_EQ(text(buy, "buy/num"), c.num);
        EXPECT_EQ(text(buy, "buy/max"), "10");
        EXPECT_FLOAT_EQ(percent(buy), c.percent) << c.coins << " coins";
        tapButton("BuyView", "buy/close");
        EXPECT_EQ(dialog("BuyView"), nullptr);
    }
    EXPECT_EQ(data().getCoinNum(), 0);
}

TEST_F(BuyDialogTest, ATapOutsideEveryButtonDoesNothingAndReachesNothingBelow) {
    ASSERT_NE(openBuy(25), nullptr);
    tapAt({5, 5});
    tapAt({384, 512});  // on the labels, which are no buttons
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyView"}));

    tapButton("BuyView", "buy/buy");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyConfimView"}));
    tapAt({5, 5});
    EXPECT_EQ(below->touches, 0);
    tapButton("BuyConfimView", "no");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(data().getCoinNum(), 25) << "no pays nothing";

    // The same tap that counted nothing before now counts once, which shows the zeros above came
    // from the dialogs and not from a deaf view.
    tapAt({5, 5});
    EXPECT_EQ(below->touches, 1) << "with every dialog closed, touches reach the views again";
}

TEST_F(BuyDialogTest, ATouchTheSystemTakesBackPressesNoButton) {
    ASSERT_NE(openBuy(25), nullptr);
    tapButton("BuyView", "buy/buy", /*cancel=*/true);
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyView"}));
    tapButton("BuyView", "buy/buy");
    tapButton("BuyConfimView", "yes", /*cancel=*/true);
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyConfimView"}));
    EXPECT_EQ(data().getCoinNum(), 25) << "nothing is paid without a release on yes";
    tapButton("BuyConfimView", "yes");
    // 25 coins less the price of 10.
    EXPECT_EQ(data().getCoinNum(), 15);
}

TEST_F(BuyDialogTest, ADialogWhoseFileLostItsButtonsDoesNotOpen) {
    // Without a button the dialog could never be closed and would take every touch for good.
    for (const char* broken : {"not a scene file", R"({"format": "tessaluna-scene", "version": 1,
            "canvas": [680, 1024], "root": {"type": "node", "name": "root", "size": [680, 1024]}})"}) {
        writeAsset("ministore/buy.csb", broken);
        writeAsset("ministore/buyconfim.csb", broken);
        // Scenes already read would otherwise be served from the cache and the broken files never
        // looked at.
        eng::Engine::current()->sceneReader().clearCache();
        FixtureIcon* item = icon("saihong", 4);
        data().setCoinNum(25);
        locks().onClickIconLock(item);
        EXPECT_TRUE(dialogs().empty()) << broken;
        tapAt({5, 5});
        EXPECT_TRUE(item->locked_);

        // Calls the purchase step directly, as no buy dialog exists to press. The 25 coins cover
        // the price of 10, so a lack of money can't be why no confirmation opens.
        MivoCoinManager::getInstance()->setPendingCompletion([] { FAIL() << "nothing to complete"; });
        MivoCoinManager::getInstance()->onBuy(10);
        EXPECT_TRUE(dialogs().empty()) << "no confirmation, so nothing is paid";
        EXPECT_EQ(data().getCoinNum(), 25);
    }
    // One tap in each of the two rounds.
    EXPECT_EQ(below->touches, 2) << "the game below stays playable";
}

TEST_F(BuyDialogTest, TheVideoSpinnerTurnsForeverAndTakesEveryTouch) {
    // With a video ready, the tap on the lock leads to the spinner instead of the buy dialog.
    data().setRewardVideoSuccess(true);
    locks().onClickIconLock(icon("saihong", 4));
    auto* spinner = dynamic_cast<VideoLoadingView*>(dialog("video_loading"));
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->getSpinner(), nullptr);
    advance(0.5);
    // 90 degrees in 0.5 s is a full turn every 2 s, so 1.5 s gives 270; the tolerance of 1 degree
    // allows for frame steps.
    EXPECT_NEAR(spinner->getSpinner()->getRotation(), 90, 1);
    advance(1.0);
    EXPECT_NEAR(spinner->getSpinner()->getRotation(), 270, 1);
    advance(10.0);
    EXPECT_EQ(spinner->getSpinner()->getNumberOfRunningActions(), 1u) << "it never stops";
    tapAt({384, 512});
    tapAt({5, 5});
    EXPECT_EQ(below->touches, 0);
    EXPECT_NE(dialog("video_loading"), nullptr) << "only the video-closed report removes it";
}

TEST_F(BuyDialogTest, EarnCoinsOpensTheMiniGameChooserInsteadOfTheDialog) {
    // Without a chooser (one that cannot be built) the button only closes the dialog.
    MivoScreenManager::getInstance()->getViewFactory().setBuilder("SelectGameView", [] { return nullptr; });
    ASSERT_NE(openBuy(4), nullptr);
    tapButton("BuyView", "buy/minigame");
    EXPECT_TRUE(dialogs().empty());

    // Replaces the null builder; the view carries the chooser's name because dialogs are looked up
    // and listed by name.
    MivoScreenManager::getInstance()->getViewFactory().setBuilder("SelectGameView", [] {
        MivoBaseView* chooser = CountingView::create();
        if (chooser) chooser->setName("SelectGameView");
        return chooser;
    });
    ASSERT_NE(openBuy(4), nullptr);
    tapButton("BuyView", "buy/minigame");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"SelectGameView"}));
    ui()->removeAllChildren();

    // 4 coins are short of 10, so buy leads to the refusal, whose own button must reach the same
    // chooser.
    ASSERT_NE(openBuy(4), nullptr);
    tapButton("BuyView", "buy/buy");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"BuyFailView"}));
    tapButton("BuyFailView", "minigame");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"SelectGameView"}));
}

TEST_F(BuyDialogTest, AScenesSwitchClearsAnOpenDialogAndItsListener) {
    ASSERT_NE(openBuy(25), nullptr);
    // Counted while the dialog is open, so its own listener is included and removal must lower the
    // count by exactly one.
    const size_t listeners = director().getEventDispatcher().listenerCount();
    ui()->removeAllChildren();
    EXPECT_EQ(director().getEventDispatcher().listenerCount(), listeners - 1);
    tapAt({5, 5});
    EXPECT_EQ(below->touches, 1);
}

}  // namespace
}  // namespace tessaluna::testing
