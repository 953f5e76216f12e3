// The top button bar: which buttons each scene shows, where folding and unfolding put them,
// taps outside the buttons, the next button's step end, music, collection and save.
#include <gtest/gtest.h>

#include "app/mivo_button_layer.h"
#include "app/mivo_ui_layer.h"
#include "app/more_games_btn_view.h"
#include "engine/media/sprite.h"
#include "engine/ui/menu.h"
#include "state/mivo_data.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Drives the bar by calling its button handlers directly, then lets half a second pass so that the
// buttons have settled before their places and visible flags are read. The setup ends on a step
// scene, where the bar, the map button and the next button are all shown. Positions are in the
// main menu's coordinates, except for the more games button, which needs the menu's own position
// added. The later tests follow a press outward: to the screen manager, the audio, the dialogs on
// the UI layer and the calls made to the host.
class ButtonBarTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();  // 768 x 1024: small scale 1, 80-point buttons, so a button step is 90
        usePlaceholderViews();
        launch();
        advance(3.0);
        go(SCENE_MASK);
    }
    static MivoButtonLayer& bar() { return *MivoButtonLayer::getInstance(); }
    static void go(int scene) {
        MivoScreenManager::getInstance()->changeScene(scene, false);
        advance(0.5);  // the fold has played
    }
    static eng::Vec2 menuOrigin() { return bar().getMainMenu()->getPosition(); }
    // One button step at the fixture's window size. Expected places are multiples of it, so the
    // fourth button down the column is at y = -360. A test that changed the window would need
    // another value.
    static constexpr float d = 90;
};

// The rotation is checked along with the place, so a button that arrives at the right spot but is
// still turned fails too.
void expectAt(eng::Node* button, eng::Vec2 where, const char* what) {
    EXPECT_NEAR(button->getPositionX(), where.x, 0.01) << what;
    EXPECT_NEAR(button->getPositionY(), where.y, 0.01) << what;
    EXPECT_NEAR(button->getRotation(), 0, 0.01) << what;
}

TEST_F(ButtonBarTest, EachSceneShowsItsButtons) {
    // On home and on the logo the bar itself is hidden while the map and next buttons keep their
    // own flags on. A true in the last column therefore says nothing about whether the player can
    // see them there.
    struct Case { int scene; bool bar, mapAndNext; };
    // The logo comes last: it moves on to home by itself.
    for (const Case& c : {Case{SCENE_HOME, false, true}, Case{SCENE_MAP, true, false}, Case{SCENE_MASK, true, true},
                          Case{SCENE_MAKEUP, true, true}, Case{SCENE_DRESS, true, true}, Case{SCENE_IOVE, true, true},
                          Case{SCENE_SHOW, true, true}, Case{SCENE_TROPHY, true, true}, Case{SCENE_LOGO, false, true}}) {
        go(c.scene);
        EXPECT_EQ(bar().isVisible(), c.bar) << "scene " << c.scene;
        EXPECT_EQ(bar().getMapButton()->isVisible(), c.mapAndNext) << "scene " << c.scene;
        EXPECT_EQ(bar().getNextButton()->isVisible(), c.mapAndNext) << "scene " << c.scene;
        EXPECT_FALSE(bar().getSetOffButton()->isVisible()) << "every scene starts folded";
    }
}

TEST_F(ButtonBarTest, UnfoldingLaysOutARowAndAColumnAndFoldingPacksThemAway) {
    // The sender decides about the click sound: passing the button plays it, and the null sender
    // used for folding further down does not. That is why the count is 1 after both calls.
    bar().onSetOn(bar().getSetOnButton());
    advance(0.5);
    EXPECT_FALSE(bar().getSetOnButton()->isVisible());
    EXPECT_TRUE(bar().getSetOffButton()->isVisible());
    expectAt(bar().getHomeButton(), {d, 0}, "home");
    expectAt(bar().getCollectButton(), {2 * d, 0}, "collect");
    expectAt(bar().getMusicOnButton(), {0, -d}, "music on");
    expectAt(bar().getSaveButton(), {0, -2 * d}, "save");
    expectAt(bar().getCommonButton(), {0, -3 * d}, "common");
    expectAt(bar().getMapButton(), {0, -4 * d}, "map");
    expectAt(bar().getMoreGamesButton(), menuOrigin() + eng::Vec2(0, -5 * d), "more games");
    for (eng::Node* shown : {bar().getHomeButton(), bar().getMusicOnButton(), bar().getSaveButton(),
                             bar().getCommonButton()}) {
        EXPECT_TRUE(shown->isVisible());
    }
    // Both music buttons share the slot at one step down, and only the one that fits the current
    // state may show. The music is on here, so the off button stays hidden even when the bar is
    // unfolded.
    EXPECT_FALSE(bar().getMusicOffButton()->isVisible());
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1);

    bar().onSetOff(nullptr);
    advance(0.5);
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1) << "folding from code is silent";
    // Folding hides music, save and common, three slots of the column, so what hangs below them
    // rises by three steps, or 270 points: map from -360 to -90 and more games from -450 to -180.
    // Collect moves one step left into the place that home gives up.
    expectAt(bar().getHomeButton(), {0, 0}, "home");
    expectAt(bar().getCollectButton(), {d, 0}, "collect");
    expectAt(bar().getMapButton(), {0, -d}, "map");
    expectAt(bar().getMoreGamesButton(), menuOrigin() + eng::Vec2(0, -2 * d), "more games");
    for (eng::Node* hidden : {bar().getHomeButton(), bar().getMusicOnButton(), bar().getMusicOffButton(),
                              bar().getSaveButton(), bar().getCommonButton(), bar().getSetOffButton()}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_TRUE(bar().getSetOnButton()->isVisible());
}

// The map button is hidden on the map, so its slot drops out of the column. More games is then at
// -90 instead of -180 when folded, and at -360 instead of -450 when unfolded.
TEST_F(ButtonBarTest, OnTheMapTheMoreGamesButtonSitsOneStepHigher) {
    go(SCENE_MAP);
    expectAt(bar().getMoreGamesButton(), menuOrigin() + eng::Vec2(0, -d), "folded");
    bar().onSetOn(nullptr);
    advance(0.5);
    expectAt(bar().getMoreGamesButton(), menuOrigin() + eng::Vec2(0, -4 * d), "unfolded");
}

TEST_F(ButtonBarTest, ATapOutsideTheButtonsOnlyFoldsTheUnfoldedBar) {
    GreedyView* view = GreedyView::create();
    MivoMainLayer::getInstance()->addChild(view);
    bar().onSetOn(nullptr);
    advance(0.5);
    // The same point is tapped twice with no button under it, so the state of the bar is the only
    // thing that differs between the two results.
    tapAtOnce({400, 400});
    EXPECT_EQ(view->began, 0) << "the view below never sees the folding tap";
    advance(0.5);
    EXPECT_FALSE(bar().getSetOffButton()->isVisible());
    tapAtOnce({400, 400});
    EXPECT_EQ(view->began, 1) << "folded, the bar takes nothing";
}

TEST_F(ButtonBarTest, NextShowsTheStepEndOverlayAndLeavesForTheMapThreeSecondsLater) {
    winEveryTrophy();  // no trophy to announce: next leads straight to the map
    bar().onNext(bar().getNextButton());
    EXPECT_FALSE(bar().getNextButton()->isVisible());
    const auto& views = MivoMainLayer::getInstance()->getChildren();
    // Two children mean that the step's view stays in place under the overlay during the wait. The
    // last child is the uppermost one, hence the check on the back of the list.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.back()->getName(), "StepEndView") << "on top of the step's view";
    EXPECT_EQ(audio().countEffectsPlayed("hecai.mp3"), 1);
    // The helper runs frames until the condition holds and returns the time that took. Its limit
    // of 4 s leaves room to notice a departure that comes late.
    EXPECT_NEAR(secondsUntil([] { return MivoScreenManager::getInstance()->getCurrentScene() == SCENE_MAP; }, 4),
                3.0, kFrameTolerance);
}

TEST_F(ButtonBarTest, NextLeavesAPlayerWhoWentToTheMapAndBackIntoTheStepWhereTheyAre) {
    winEveryTrophy();
    bar().onNext(bar().getNextButton());
    // Each trip takes 0.5 s, so after the final wait 4 s have gone by since next was pressed, well
    // past the moment of leaving. The scene number is then the same as at the press, so comparing
    // numbers alone could not tell that the player had left in between; the pending departure has
    // to be dropped in some other way.
    go(SCENE_MAP);
    go(SCENE_MASK);  // the same step again, within the 3 s
    advance(3.0);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MASK) << "not taken off to the map";
}

TEST_F(ButtonBarTest, MusicButtonsSwapInPlace) {
    audio().clearCalls();
    bar().onSetOn(nullptr);
    advance(0.5);
    // Each music button is named after the state it shows, so the handler that turns the music off
    // is given the music on button as its sender.
    bar().onMusicOff(bar().getMusicOnButton());
    EXPECT_FALSE(bar().getMusicOnButton()->isVisible());
    EXPECT_TRUE(bar().getMusicOffButton()->isVisible());
    expectAt(bar().getMusicOffButton(), {0, -d}, "music off");
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);

    bar().onMusicOn(bar().getMusicOffButton());
    EXPECT_TRUE(bar().getMusicOnButton()->isVisible());
    EXPECT_FALSE(bar().getMusicOffButton()->isVisible());
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing);
}

TEST_F(ButtonBarTest, TheMusicSwitchIsKeptAcrossLaunches) {
    bar().onMusicOff(bar().getMusicOnButton());
    restart();
    advance(3.0);  // home: its first visit starts the music, unless the switch is off
    // Only Playing is ruled out, because music that was not started in this launch need not count
    // as paused.
    EXPECT_NE(audio().getMusicState(), eng::MusicState::Playing) << "a launch with the switch off stays silent";
    bar().onSetOn(nullptr);
    advance(0.5);
    EXPECT_TRUE(bar().getMusicOffButton()->isVisible());
    EXPECT_FALSE(bar().getMusicOnButton()->isVisible());

    // This differs from the swap test above: there the music was paused and could go on, here it
    // has to begin although home's first visit has already passed without starting it.
    bar().onMusicOn(bar().getMusicOffButton());
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing) << "switching on brings the music that waited";
    restart();
    advance(3.0);
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing) << "and on is kept as well";
}

TEST_F(ButtonBarTest, CollectOpensTheAlbumAndReleasesEightBalloonsThatLeave) {
    auto balloons = [] {
        int n = 0;
        for (eng::Node* child : bar().getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            // The cast gives null for children that are not sprites, and the && then stops before
            // the file name is read. The result adds 0 or 1 to the count.
            n += sprite && sprite->getTextureFile().find("qiu") != std::string::npos;
        }
        return n;
    };
    bar().onCollect(bar().getCollectButton());
    EXPECT_NE(MivoUiLayer::getInstance()->getChildByName("CollectionView"), nullptr);
    EXPECT_EQ(balloons(), 8);
    EXPECT_EQ(audio().countEffectsPlayed("hecai.mp3"), 1);
    // The last balloon needs 0.8 + 2.9 = 3.7 s, which leaves 0.1 s to spare. A count of 0 means
    // that the balloons have been taken off the bar and are not merely out of sight.
    advance(3.8);  // the slowest: 0.8 s late and 2.9 s up
    EXPECT_EQ(balloons(), 0);
}

TEST_F(ButtonBarTest, SaveHidesTheBannerWhileItsDialogIsOpenAndCommonAsksTheHost) {
    // The banner has to be showing at the start, since the test expects one call to hide it and
    // one to bring it back. The call lists are compared whole, so an extra call or a different
    // order fails as well.
    ASSERT_TRUE(MivoData::getInstance()->getBannerVisible());
    host().clear();
    bar().onSave(bar().getSaveButton());
    eng::Node* dialog = MivoUiLayer::getInstance()->getChildByName("PrintScreenView");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"hideAdmobJNI"}));
    // The dialog is closed through the UI layer's own method because that is the step which brings
    // the banner back along with removing the dialog.
    MivoUiLayer::getInstance()->removeHideBannerUI(dialog);
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildByName("PrintScreenView"), nullptr);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"hideAdmobJNI", "showAdmobJNI"}));

    host().clear();
    bar().onCommon(bar().getCommonButton());
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"showCommon"}));
    advance(0.5);
    EXPECT_NEAR(bar().getCommonButton()->getScale(), 1.0, 0.01) << "the press pop ends where it began";
}

TEST_F(ButtonBarTest, PressPopsCutShortByAFoldLeaveTheButtonsTheirSize) {
    // Random play pressed save ten thousand times, each pop cut short by the bar folding: the
    // button grew to 1e36 times its size and could no longer be hit.
    for (int press = 0; press < 20; ++press) {
        bar().onSetOn(nullptr);
        advance(0.5);
        bar().onSave(bar().getSaveButton());
        bar().onCommon(bar().getCommonButton());
        advance(0.1);  // both pops at their largest
        // The save dialog is closed in each round, so the next press starts from the same state as
        // the first.
        if (eng::Node* dialog = MivoUiLayer::getInstance()->getChildByName("PrintScreenView"))
            MivoUiLayer::getInstance()->removeHideBannerUI(dialog);
        bar().onSetOff(nullptr);
        advance(0.5);
    }
    // Errors would multiply over the twenty rounds: a pop that left just 1 percent behind would
    // end at 1.01 to the power of 20, about 1.22, far outside this tolerance.
    EXPECT_NEAR(bar().getSaveButton()->getScale(), 1.0, 1e-3);
    EXPECT_NEAR(bar().getCommonButton()->getScale(), 1.0, 1e-3);
}

}  // namespace
}  // namespace tessaluna::testing
