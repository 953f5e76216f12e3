// The sound manager under the music switch, and the host bridge: the bookkeeping before each
// call, a missing host, and the rewarded-video callbacks.
#include <gtest/gtest.h>

#include "app/mivo_ui_layer.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

class SoundTest : public GameTest {
protected:
    // The search path lets effects be named without their folder, as in "shua.mp3". It is added
    // after the base set-up, which replaces the engine and would lose it. The game is not
    // launched, so the tests start the music themselves.
    void SetUp() override {
        GameTest::SetUp();
        director().getFileUtils().addSearchPath("sound");
    }
    static MivoSoundManager& sound() { return *MivoSoundManager::getInstance(); }
    // Asks the audio engine by id, not the manager's list, because the two can disagree.
    static bool looping(unsigned id) { return audio().loopingEffects().count(id) != 0; }
};

// Each play of the same file gets its own id and its own entry, oldest first. Stopping by name
// ends one instance, so two plays need two stops. After onStopAllEffect an entry in the list no
// longer means that its sound is running.
TEST_F(SoundTest, StoppingALoopStopsItsOldestInstanceOnly) {
    sound().onPlayLoopEffect("shua.mp3");
    sound().onPlayLoopEffect("shua.mp3");
    ASSERT_EQ(sound().getLoopEffects().size(), 2u);
    // Both ids are read before the stop, since stopping removes an entry and shifts the others.
    const unsigned first = sound().getLoopEffects()[0].id, second = sound().getLoopEffects()[1].id;
    sound().onStopLoopEffect("shua.mp3");
    EXPECT_FALSE(looping(first));
    EXPECT_TRUE(looping(second));
    sound().onStopLoopEffect("tumo.mp3");  // not running: nothing
    EXPECT_TRUE(looping(second));
    sound().onStopAllEffect();
    EXPECT_FALSE(looping(second));
    EXPECT_EQ(sound().getLoopEffects().size(), 1u) << "stopping all effects keeps the list";
}

// Turning sound off treats the two kinds differently: loops are stopped and forgotten, while the
// music is only paused.
TEST_F(SoundTest, SoundOffSilencesEffectsForgetsLoopsAndPausesTheMusic) {
    sound().onPlayBgSound("sound/bg.mp3");
    sound().onPlayLoopEffect("shua.mp3");
    sound().onStopSound();
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_TRUE(sound().getLoopEffects().empty());
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);

    // Clearing the record here means the empty list checked below covers just the three requests
    // made with sound off.
    audio().clearCalls();
    sound().onStopLoopEffect("shua.mp3");
    sound().onPlayEffect("click_btn.mp3");
    sound().onPlayLoopEffect("shua.mp3");
    EXPECT_TRUE(audio().calls().empty());
    sound().onPreloadEffect("tumo.mp3");
    EXPECT_EQ(audio().calls().size(), 1u) << "preloading ignores the switch";

    // A rewarded video never turns the music on while sound is off.
    sound().onStopBgSoundAD();
    // The video's end normally brings the music back; with sound off it must stay paused.
    sound().onPlayBgSoundAD();
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);
    sound().onPlayBgSound("sound/bg.mp3");
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Stopped) << "music started while off stops at once";

    sound().onPlaySound();
    sound().onPlayEffect("click_btn.mp3");
    // A count of one also shows that the click requested while sound was off was dropped, not
    // queued for later.
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1);
}

// The report is kept per name: two plays give one line on stderr, yet both reach the player. The
// capture is closed before the checks, so that their own output is not swallowed.
TEST_F(SoundTest, AMissingFileIsReportedOnceByName) {
    ::testing::internal::CaptureStderr();
    sound().onPlayEffect("no_such_sound.mp3");
    sound().onPlayEffect("no_such_sound.mp3");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("no_such_sound.mp3"), std::string::npos) << log;
    EXPECT_EQ(audio().countEffectsPlayed("no_such_sound.mp3"), 2) << "the player is still asked, by name";
}

class BridgeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        advance(3.0);  // home: the music plays
        // Cleared last, so the calls a test counts are its own and not those of the launch.
        host().clear();
    }
};

TEST_F(BridgeTest, WithoutAHostCallsDoNothingButTheFlagsFollowTheRequests) {
    // Detaches the recorder, which still exists and can show at the end that nothing reached it.
    // The next test's set-up attaches its own host.
    MivoSDKManager::setHost(nullptr);
    MivoSDKManager::showBanner();
    EXPECT_TRUE(MivoData::getInstance()->getBannerVisible());
    // Set to true first, so that reading false afterwards proves the request itself resets it.
    MivoData::getInstance()->setRewardVideoSuccess(true);
    MivoSDKManager::showRewardVideo();
    EXPECT_FALSE(MivoData::getInstance()->getRewardVideoSuccess());
    // The music pauses on the request, even though no host is there to show a video.
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);
    EXPECT_EQ(MivoSDKManager::getSDPictures(), "");
    MivoSDKManager::hideBanner();
    EXPECT_FALSE(MivoData::getInstance()->getBannerVisible());
    EXPECT_TRUE(host().calls().empty());
}

// Comparing the whole list pins the names, their order and one host call per request. Several
// names differ from the C++ ones: showBanner arrives as "showAdmobJNI", for instance.
TEST_F(BridgeTest, EveryCallReachesTheHostUnderItsJavaName) {
    MivoSDKManager::showBanner();
    MivoSDKManager::hideBanner();
    MivoSDKManager::showCBInterstial();
    MivoSDKManager::showAmobInterstial();
    MivoSDKManager::showRewardVideo();
    MivoSDKManager::showExit();
    MivoSDKManager::showCommon();
    MivoSDKManager::onCommon();
    MivoSDKManager::onMore();
    MivoSDKManager::onYinSiZhengCe();
    const std::string picture = MivoSDKManager::getSDPictures();
    MivoSDKManager::savePrintScreen();
    MivoSDKManager::sendEmailPrintScreen();
    EXPECT_EQ(host().calls(),
              (std::vector<std::string>{"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI",
                                        "showAdmobInterstitialAdJNI", "showRewardVideoJNI", "showExit", "showCommon",
                                        "onCommon", "onMore", "onYinSiZhengCe", "getSDPictures", "savePrintScreen",
                                        "sendEmailPrintScreen"}));
    // The returned path must lie directly in the data directory of this test.
    EXPECT_EQ(std::filesystem::path(picture).parent_path(), dataDir());
}

// The recorder drops old calls but counts them all. The banner count, three times kKeptCalls, is
// more than the list may hold (twice kKeptCalls), so it cannot come from the list's length.
TEST_F(BridgeTest, ALongRunKeepsTheLatestCallsAndExactCounts) {
    const int banners = int(3 * RecordingHostBridge::kKeptCalls);
    for (int i = 0; i < banners; ++i) MivoSDKManager::showBanner();
    MivoSDKManager::showExit();
    EXPECT_EQ(host().count("showAdmobJNI"), banners);
    EXPECT_EQ(host().count("showExit"), 1);
    EXPECT_LE(host().calls().size(), 2 * RecordingHostBridge::kKeptCalls);
    EXPECT_GE(host().calls().size(), RecordingHostBridge::kKeptCalls);
    EXPECT_EQ(host().calls().back(), "showExit");
}

TEST_F(BridgeTest, AClosedVideoWithNothingWaitingResumesTheMusicAndDropsTheSpinner) {
    eng::Node* spinner = eng::Node::create();
    // The child's name matters: closing the video must remove the node called "video_loading" from
    // this layer.
    MivoUiLayer::getInstance()->addChild(spinner, 0, "video_loading");
    MivoData::getInstance()->setRewardVideoSuccess(true);
    MivoSDKManager::showRewardVideo();
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);
    MivoSDKManager::onRewardVideoClose();
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing);
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildByName("video_loading"), nullptr);
    EXPECT_EQ(MivoLockManager::getInstance()->getLocks().size(), 165u) << "nothing unlocked";
}

// Follows one unlock from end to end: a click with no video ready, a video becoming ready, a
// second click that shows it, the close, and the delayed unlock.
TEST_F(BridgeTest, AVideoOpensTheLockedToolThatAskedForIt) {
    eng::Node* tool = eng::Node::create();
    tool->setName("toufa");
    tool->setTag(4);
    MivoMainLayer::getInstance()->addChild(tool);
    MivoLockManager* locks = MivoLockManager::getInstance();
    // A bare node with this name and tag already counts as locked; without that the rest would
    // prove nothing, hence the ASSERT.
    ASSERT_TRUE(locks->getNodeIsLock(tool));

    locks->onClickNodeLock(tool);  // no video ready: the coin path, still locked
    EXPECT_TRUE(locks->getNodeIsLock(tool));
    EXPECT_EQ(host().count("showRewardVideoJNI"), 0);

    // At this point the callback announces a video that can be shown, which is what turns the next
    // click from the coin path to the video path.
    MivoSDKManager::onRewardVideoSuccess();
    EXPECT_TRUE(MivoSDKManager::isRewardVideoLoader());
    locks->onClickNodeLock(tool);
    EXPECT_EQ(host().count("showRewardVideoJNI"), 1);
    // The tool is remembered while the video plays, so the close knows what to open. The ready
    // flag is used up at once, so one ready video serves one showing.
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), tool);
    EXPECT_FALSE(MivoSDKManager::isRewardVideoLoader());
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Paused);

    MivoSDKManager::onRewardVideoClose();
    EXPECT_EQ(audio().getMusicState(), eng::MusicState::Playing);
    EXPECT_TRUE(locks->getNodeIsLock(tool)) << "the unlock comes 0.2 s later";
    // 0.25 s is 15 frames and the 0.2 s delay is 12, which leaves three frames to spare.
    advance(0.25);
    EXPECT_FALSE(locks->getNodeIsLock(tool));
    // The remembered tool is cleared with the unlock, so a later close finds nothing waiting.
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), nullptr);
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 1);
    EXPECT_TRUE(director().getStore().hasKey("coin")) << "the unlock writes the saved state";
}

}  // namespace
}  // namespace tessaluna::testing
