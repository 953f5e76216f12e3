// Every view whose buttons act on a release: a touch the system takes back over a button
// switches no scene, opens or closes nothing, asks nothing of the host and pays nothing; the
// same touch released then presses it.
#include <gtest/gtest.h>

#include <functional>

#include "app/mivo_button_layer.h"
#include "app/more_games_view.h"
#include "app/yin_si_zheng_ce_shu_ping_view.h"
#include "tests/touch-cancel/cancel_fixture.h"
#include "minigames/da_di_shu_view.h"
#include "scenes/home_view.h"
#include "state/collection_manager.h"

namespace touch_cancel::testing {
namespace {

// Opens each view, touches one of its buttons twice and compares snapshots of the game's outcome.
// The helpers bring up a view from the map or the home screen and hand back the button's node. The
// test then cancels a touch on that node and expects no change, and releases a touch on the same
// node and expects one. The second half gives the first its weight, since a button that never
// reacts would pass the cancel check alone. A further button is covered by adding a row to the
// table.
class ButtonViewsTest : public CancelTest {
protected:
    /// The home screen, its buttons grown in (they appear 2.8 s after it opens).
    static HomeView* home() {
        openScene(SCENE_HOME, 3.5);
        return child<HomeView>(MivoMainLayer::getInstance());
    }
    // Looks only at the direct children and returns the first whose runtime type is View or
    // derives from it, or null when there is none.
    template <class View>
    static View* child(eng::Node* parent) {
        for (eng::Node* node : parent->getChildren()) {
            if (auto* view = dynamic_cast<View*>(node)) return view;
        }
        return nullptr;
    }
    /// The whack-a-mole game, open from the map's chooser.
    DaDiShuView* moles() {
        DaDiShuView* game = openGame<DaDiShuView>("dadishu", "DaDiShuView");
        advance(0.5);
        return game;
    }
    // The dialog belongs to a running game, so one is opened first; a frame passes between the tap
    // and the lookup.
    eng::Node* pauseDialogButton(const char* name) {
        DaDiShuView* game = moles();
        tap(pauseButton(game));
        frames(1);
        return part(dialogOf(game, "DaDiShuPauseView"), name);
    }
    // Ends the round by calling onGameOver directly, so nothing has to be played, and waits half a
    // second before looking for the dialog.
    eng::Node* gameOverButton(const char* name) {
        DaDiShuView* game = moles();
        game->onGameOver();
        advance(0.5);
        return part(dialogOf(game, "DaDiShuGameOverView"), name);
    }
    eng::Node* chooserButton(const char* name) {
        tap(entry()->getButton());
        frames(1);
        return part(onUi("SelectGameView"), name);
    }
    static eng::Node* pictureDialogButton(const char* name) {
        MivoButtonLayer::getInstance()->onSave(nullptr);
        frames(1);
        return part(onUi("PrintScreenView"), name);
    }
    // Marks the first picture as open before the album is shown, so that there is an open card to
    // press. A negative tag accepts the first node of that name, as for "close"; a card is picked
    // by name and tag together.
    static eng::Node* albumPart(const char* name, int tag) {
        CollectionManager::getInstance()->getCollects()[0].open = true;
        MivoButtonLayer::getInstance()->onCollect(nullptr);
        for (eng::Node* node : onUi("CollectionView")->getUINode()->getChildren()) {
            if (node->getName() == name && (tag < 0 || node->getTag() == tag)) return node;
        }
        return nullptr;
    }
};

TEST_F(ButtonViewsTest, ACancelledTouchPressesNoButtonAndTheReleasedOneDoes) {
    // Each row holds a function and not a node, because the view has to be made after the restart
    // in its own round of the loop.
    const struct {
        const char* what;
        std::function<eng::Node*()> open;  // shows the view and names the button
    } buttons[] = {
        {"home: start", [] { return home()->getUINode()->getChildByName("start"); }},
        {"home: common", [] { return home()->getUINode()->getChildByName("common"); }},
        {"home: more games", [] { return home()->getUINode()->getChildByName("moregame"); }},
        {"home: more-games badge", [] { return child<MoreGamesView>(home())->getUINode()->getChildByName("moregames"); }},
        {"home: privacy badge",
         [] { return child<YinSiZhengCeShuPingView>(home())->getUINode()->getChildByName("yinsizhengce")->getChildByTag(2); }},
        {"map: a station", [] { return map()->getStation(1); }},
        {"map: the trophy cup", [] { return map()->getCup(); }},
        {"map: the mini-games", [] { return entry()->getButton(); }},
        {"chooser: a game", [this] { return chooserButton("dadishu"); }},
        {"chooser: close", [this] { return chooserButton("close"); }},
        {"pause: goon", [this] { return pauseDialogButton("goon"); }},
        {"pause: back", [this] { return pauseDialogButton("back"); }},
        {"game over: back", [this] { return gameOverButton("back"); }},
        {"picture: photo", [] { return pictureDialogButton("photo"); }},
        {"picture: email", [] { return pictureDialogButton("email"); }},
        {"picture: close", [] { return pictureDialogButton("close"); }},
        {"album: close", [] { return albumPart("close", -1); }},
        {"album: an open card", [] { return albumPart("card", 1); }},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        // Every row starts from a fresh map, so what the previous row's release opened or switched
        // does not carry over.
        restartOnMap();
        const eng::NodeRef<eng::Node> button(b.open());
        ASSERT_NE(button.get(), nullptr);
        // Taken once the view is open, so the changes made by opening it do not count as a press.
        const Outcome before = outcome();
        touch(button.get(), Ending::Cancel);
        advance(2.5);  // past every pop, pause and loading cover a press starts
        EXPECT_EQ(outcome(), before) << "a touch the system took back pressed it";
        // The failure is already recorded by the check above, which lets the loop go on to the
        // next row when there is no button left to release on.
        if (!button) continue;  // pressed and gone with its view
        touch(button.get(), Ending::Release);
        advance(2.5);
        // This is still the snapshot from before the cancelled touch, so the two checks share one
        // starting point.
        EXPECT_NE(outcome(), before) << "the released touch did not press it";
    }
}

}  // namespace
}  // namespace touch_cancel::testing
