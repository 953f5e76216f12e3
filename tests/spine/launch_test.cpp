// Launch: the logo behind the first cover, the home screen, the music and the interstitials,
// the back key and the background/foreground notifications.
#include <gtest/gtest.h>

#include "app/logo_view.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/event.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Drives a launched game through time, key events and host notifications, and reads the results
// from the screen manager, the audio log, the host's call log and the frame counter. Each test
// launches afresh, so the first home visit and the first back key are counted from zero. Tests
// that need the home screen first let 3.0 s pass, because the logo sequence takes about 2.8 s to
// run through.
class LaunchTest : public GameTest {};

// Looks only at the front child of the main layer. The empty check comes first because front() on
// an empty list is undefined, and the layer may have no view yet.
bool showsLogo() {
    const auto& views = MivoMainLayer::getInstance()->getChildren();
    return !views.empty() && dynamic_cast<LogoView*>(views.front()) != nullptr;
}

TEST_F(LaunchTest, ShowsTheLogoBehindTheCoverThenBuildsHomeAndStartsTheMusic) {
    launch();
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO);
    EXPECT_TRUE(coverShown()) << "the first switch runs behind the cover at once";
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director().isDisplayStats());

    // The steps add up from launch: logo at 1.1 s, cover gone at 1.2 s, home built at 2.7 s, cover
    // gone at 2.8 s.
    EXPECT_NEAR(secondsUntil(showsLogo, 3), 1.1, kFrameTolerance);
    EXPECT_NEAR(secondsUntil([] { return !coverShown(); }, 3), 0.1, kFrameTolerance);
    // The logo shows 0.5 s, then home is built under its own cover 1.1 s later.
    EXPECT_NEAR(secondsUntil([] { return currentViewName() == "HomeView"; }, 3), 1.5, kFrameTolerance);
    EXPECT_TRUE(coverShown());
    EXPECT_NEAR(secondsUntil([] { return !coverShown(); }, 3), 0.1, kFrameTolerance);

    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing);
    EXPECT_TRUE(eng::audioPathMatches(audio().getMusicPath(), "sound/bg.mp3")) << audio().getMusicPath();
    EXPECT_TRUE(audio().isMusicLooping());
    EXPECT_EQ(host().count("showChartBoostJNI"), 0) << "no interstitial on the first home visit";
    EXPECT_TRUE(MivoEffectLayer::getInstance()->getIsScreenStar());
}

TEST_F(LaunchTest, SecondHomeVisitShowsAnInterstitialAndLeavesTheMusicAlone) {
    launch();
    advance(3.0);
    ASSERT_EQ(currentViewName(), "HomeView");
    // Home has to be left before it can be visited a second time.
    switchTo(SCENE_MAP);
    EXPECT_FALSE(MivoEffectLayer::getInstance()->getIsScreenStar()) << "stars go off with every switch";
    switchTo(SCENE_HOME);

    EXPECT_EQ(host().count("showChartBoostJNI"), 1);
    // Counts music starts over the whole log, as the Playing state alone could not tell music left
    // running from music started again.
    int musicStarts = 0;
    for (const eng::AudioCall& call : audio().calls()) musicStarts += call.kind == eng::AudioCall::Kind::PlayMusic;
    EXPECT_EQ(musicStarts, 1);
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing);
}

TEST_F(LaunchTest, BackKeyAsksForTheCommonDialogFirstThenForExitAgainAfterARestart) {
    launch();
    // At 0.5 s the first cover is still up, as the logo only appears at 1.1 s; the key must work
    // even then.
    advance(0.5);
    const std::vector<std::string> dialogs = {"showCommon", "showExit"};
    director().dispatchKey(eng::KeyCode::Back, true);  // a press alone does nothing
    director().dispatchKey(eng::KeyCode::Enter, false);
    EXPECT_TRUE(callsAmong(host().calls(), dialogs).empty());

    // Releasing the key is what counts: the first release asks for the common dialog, each of the
    // next two for exit.
    director().dispatchKey(eng::KeyCode::Back, false);
    director().dispatchKey(eng::KeyCode::Back, false);
    director().dispatchKey(eng::KeyCode::Back, false);
    EXPECT_EQ(callsAmong(host().calls(), dialogs), (std::vector<std::string>{"showCommon", "showExit", "showExit"}));
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO) << "back never navigates";

    restart();
    advance(0.5);
    director().dispatchKey(eng::KeyCode::Back, false);
    EXPECT_EQ(callsAmong(host().calls(), dialogs), (std::vector<std::string>{"showCommon"}));
}

TEST_F(LaunchTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
    launch();
    TessalunaApp* app = game().app();
    app->applicationDidEnterBackground();
    // The frame counter shows whether tick() did any work: it stays put in the background and
    // grows by one after the return.
    const uint64_t before = director().getTotalFrames();
    director().tick();
    EXPECT_EQ(director().getTotalFrames(), before);
    app->applicationWillEnterForeground();
    director().tick();
    EXPECT_EQ(director().getTotalFrames(), before + 1);
}

TEST_F(LaunchTest, NativeInitReplacesThePreviousApplication) {
    TessalunaApp* first = game().nativeInit();
    ASSERT_NE(first, nullptr);
    // From here on only the second pointer is compared; the first belongs to the application that
    // was replaced.
    TessalunaApp* second = game().nativeInit();
    EXPECT_EQ(game().app(), second);
}

}  // namespace
}  // namespace tessaluna::testing
