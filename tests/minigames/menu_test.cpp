// The map's mini-game entry and the chooser: the coin count follows a payout within 0.1 s; the
// chooser keeps every touch from the map; each game opens with the banner hidden and "back"
// brings it back; each opens with its how-to-play card over the held game, and its game-over
// buttons answer only 0.8 s after the dialog shows, when "again" starts a game without the card;
// a game whose studio file lacks a node closes back to the map, paying nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/mivo_button_layer.h"
#include "bridge/mivo_sdk_manager.h"
#include "tests/minigames/minigame_fixture.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/mini_game_dialogs.h"
#include "minigames/rong_ping_zi_view.h"
#include "minigames/select_game_view.h"
#include "state_views/lock_dialogs.h"
#include "toolkit/view_context.h"

namespace minigames::testing {
namespace {

using MenuTest = MiniGameTest;

// The coins are set straight on MivoData with no game played, so this checks that the label
// follows the stored count, whatever changed it.
TEST_F(MenuTest, TheCoinCountFollowsAPayoutWithinATenthOfASecond) {
    ASSERT_NE(entry(), nullptr);
    eng::Node* num = part(entry(), "num");
    EXPECT_EQ(text(num), "0");
    MivoData::getInstance()->setCoinNum(42);
    advance(0.1);
    EXPECT_EQ(text(num), "42");
    // The button pulses between 0.8 and 1.2 times the scale of its file (1).
    eng::Node* button = entry()->getButton();
    // Both start outside the expected range, so the first sampled frame replaces them.
    float smallest = 10, largest = 0;
    // The scale is read after every single frame, because one long advance would show only where
    // the pulse ended and miss its extremes.
    for (int i = 0; i < 80; ++i) {
        frames(1);
        smallest = std::min(smallest, button->getScale());
        largest = std::max(largest, button->getScale());
    }
    EXPECT_NEAR(smallest, 0.8f, 0.01f);
    EXPECT_NEAR(largest, 1.2f, 0.01f);
}

TEST_F(MenuTest, TheChooserKeepsEveryTouchFromTheMap) {
    // tap() lifts the finger without running a frame afterwards, so one more frame is run before
    // looking for what the press opened.
    tap(entry()->getButton());
    frames(1);
    ASSERT_NE(onUi("SelectGameView"), nullptr);
    EXPECT_EQ(host().count("showChartBoostJNI"), 1) << "an interstitial as the chooser opens";
    // A station and the entry button beneath the chooser, and an empty spot on it.
    tap(map()->getStation(1));
    tap(entry()->getButton());
    tap(eng::Vec2{20, 20});
    advance(1.0);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    // The count covers the whole test, so the press that opened the chooser must not have played
    // this sound either.
    EXPECT_EQ(played("click_btn.mp3"), 0);
    // Counted by hand because a lookup by name returns a single child and would hide a second
    // chooser opened by the tap on the entry button.
    int choosers = 0;
    for (eng::Node* child : MivoUiLayer::getInstance()->getChildren()) choosers += child->getName() == "SelectGameView";
    EXPECT_EQ(choosers, 1);
    // "close" only closes.
    tap(part(onUi("SelectGameView"), "close"));
    frames(1);
    EXPECT_EQ(onUi("SelectGameView"), nullptr);
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildrenCount(), 0u);
}

// Opens the chooser by the function call alone, with no press on the map's entry button.
TEST_F(MenuTest, TheStoreDialogsOpenTheSameChooser) {
    openMiniGameChooser(ViewContext::of(game().engine()));
    auto* chooser = onUi<SelectGameView>("SelectGameView");
    ASSERT_NE(chooser, nullptr);
    // part() gives null when the view has no studio node, so this also shows that the chooser's
    // layout was loaded.
    ASSERT_NE(part(chooser, "dadishu"), nullptr);
}

TEST_F(MenuTest, EachGameOpensWithTheBannerHiddenAndBackBringsItBack) {
    const struct {
        const char* button;
        const char* view;
        const char* pause;
    } games[] = {{"dadishu", "DaDiShuView", "DaDiShuPauseView"},
                 {"jieshuiguo", "JieShuiGuoView", "JieShuiGuoPauseView"},
                 {"rongpingzi", "RongPingZiView", "RongPingZiPauseView"}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.button);
        // Every pass starts with the banner showing. The host's counts add up over the passes, so
        // they are read after this call and later compared as differences of one.
        MivoSDKManager::showBanner();
        const int hidden = host().count("hideAdmobJNI"), shown = host().count("showAdmobJNI");
        // The reference keeps the view alive after "back" has taken it off the UI layer.
        eng::RefPtr<MivoBaseView> game = openGame<MivoBaseView>(g.button, g.view);
        ASSERT_NE(game.get(), nullptr);
        EXPECT_EQ(onUi("SelectGameView"), nullptr) << "the chooser closes";
        EXPECT_EQ(host().count("hideAdmobJNI"), hidden + 1);
        EXPECT_FALSE(MivoData::getInstance()->getBannerVisible());
        advance(0.5);
        pauseAndPress(game.get(), g.pause, "back");
        EXPECT_EQ(onUi(g.view), nullptr) << "back closes the game";
        EXPECT_EQ(host().count("showAdmobJNI"), shown + 1);
        EXPECT_TRUE(MivoData::getInstance()->getBannerVisible());
        EXPECT_EQ(coins(), 0) << "closing a game pays nothing";
        EXPECT_TRUE(MivoButtonLayer::getInstance()->isVisible()) << "the top bar is back";
    }
}

/// Ends a game as its own rules would (time, a bomb, a fall).
void endGame(MivoBaseView* game) {
    // Calling onGameOver directly spares the test from playing each game to its end. A view that
    // matches neither cast is left running, and the caller then finds no game-over dialog.
    if (auto* timed = dynamic_cast<TimedMiniGameView*>(game)) timed->onGameOver();
    if (auto* bottle = dynamic_cast<RongPingZiView*>(game)) bottle->onGameOver();
}

TEST_F(MenuTest, EachGameOpensWithItsHowToPlayAndItsResultButtonsWaitBeforeTheyAnswer) {
    const struct {
        const char* button;
        const char* view;
        const char* over;
    } games[] = {{"dadishu", "DaDiShuView", "DaDiShuGameOverView"},
                 {"jieshuiguo", "JieShuiGuoView", "JieShuiGuoGameOverView"},
                 {"rongpingzi", "RongPingZiView", "RongPingZiGameOverView"}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.button);
        // The last argument keeps the how-to-play card, which openGame would otherwise tap away.
        // Holding the old game to the end of the pass also means the fresh one cannot reuse its
        // address, so comparing the two pointers below is meaningful.
        eng::RefPtr<MivoBaseView> game = openGame<MivoBaseView>(g.button, g.view, true);
        ASSERT_NE(game.get(), nullptr);
        MivoBaseView* card = dialogOf(game.get(), "MiniGameHowToView");
        ASSERT_NE(card, nullptr) << "the first round opens with how to play";
        ASSERT_NE(part(card, "row1"), nullptr);
        // Null for a game without a "shijian" part, which then skips the clock checks.
        eng::Node* clock = part(game.get(), "shijian");
        // Long enough to tell: a clock running under the card would have dropped to about 00:57 by
        // now.
        advance(3.0);
        if (clock) {
            EXPECT_EQ(text(clock), "01:00") << "the clock waits for the card";
        }
        tap(eng::Vec2{20, 20});
        frames(1);
        EXPECT_EQ(dialogOf(game.get(), "MiniGameHowToView"), nullptr) << "a tap anywhere starts the game";
        advance(1.0);
        if (clock) {
            EXPECT_EQ(text(clock), "00:59");
        }

        endGame(game.get());
        // Must stay well below the buttons' wait, so that the dialog is up but the next tap still
        // comes too early.
        advance(0.2);
        MivoBaseView* over = dialogOf(game.get(), g.over);
        ASSERT_NE(over, nullptr);
        tap(part(over, "again"));  // the finger still hammering the game
        frames(1);
        EXPECT_EQ(dialogOf(game.get(), g.over), over) << "the buttons do not answer yet";
        EXPECT_LT(part(over, "again")->getOpacity(), 255) << "and look it";
        // The extra 0.2 s keeps the check off the exact moment at which the buttons begin to
        // answer.
        advance(MiniGameOverView::kButtonsWait + 0.2f);
        EXPECT_EQ(part(over, "again")->getOpacity(), 255) << "lit once they answer";
        tap(part(over, "again"));
        frames(1);
        MivoBaseView* fresh = onUi<MivoBaseView>(g.view);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, game.get()) << "again starts a fresh game";
        EXPECT_EQ(dialogOf(fresh, "MiniGameHowToView"), nullptr) << "again goes without the card";
        // The next pass opens its game from the map's entry button, so this one has to leave the
        // UI layer first.
        closeMiniGame(fresh);
        frames(1);
    }
}

TEST_F(MenuTest, AGameWhoseFileLacksANodeClosesBackToTheMapWithNothingPaid) {
    const struct {
        const char* button;
        const char* view;
        const char* file;
    } games[] = {{"dadishu", "DaDiShuView", "minigame/dishu/dadishu.csb"},
                 {"jieshuiguo", "JieShuiGuoView", "minigame/jieshuiguo/jieshuiguo.csb"},
                 {"rongpingzi", "RongPingZiView", "minigame/rongpingzi/rongpingzi.csb"}};
    // Needed before any game opens, or the package's complete studio files would be found instead
    // of the ones written below. Everything not replaced still comes from the package.
    overridePackage();
    for (const auto& g : games) {
        SCOPED_TRACE(g.button);
        // The file is there but holds only a stray label.
        writeAsset(g.file, R"({"format": "tessaluna-scene", "version": 1, "canvas": [680, 1024],
            "root": {"type": "node", "name": "root", "children": [{"type": "node", "name": "stray"}]}})");
        MivoSDKManager::showBanner();
        // Read after showBanner. An unchanged count together with a visible banner at the end
        // means that the banner was not brought back by a second show call, unlike after a normal
        // "back".
        const int shown = host().count("showAdmobJNI");
        // The game must already be gone one frame after its button is pressed, which is when
        // openGame looks for it.
        EXPECT_EQ(openGame<MivoBaseView>(g.button, g.view), nullptr);
        EXPECT_EQ(onUi("SelectGameView"), nullptr);
        // An empty layer rules out a half-built game left behind under another name.
        EXPECT_EQ(MivoUiLayer::getInstance()->getChildrenCount(), 0u);
        EXPECT_TRUE(MivoData::getInstance()->getBannerVisible());
        EXPECT_EQ(host().count("showAdmobJNI"), shown);
        EXPECT_EQ(coins(), 0);
        // -1 is the fallback for a missing key, so no coin count was written to the store at all,
        // not even a zero.
        EXPECT_EQ(storedCoins(), -1);
        EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    }
}

}  // namespace
}  // namespace minigames::testing
