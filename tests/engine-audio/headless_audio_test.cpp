/*
 * Checks an audio player that makes no sound but logs the calls it gets and keeps enough state to
 * tell what would be playing. Each test builds its own HeadlessAudio, issues calls, then reads
 * back the log, the play counts or the playing state. Effects are followed by the id playEffect
 * returned, music by one state and one path. Failing calls write to stderr, so the tests that
 * provoke them capture it.
 */
#include "engine/audio/headless_audio.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace eng {
namespace {

using Kind = AudioCall::Kind;

TEST(HeadlessAudioTest, RecordsEveryCallInOrder) {
    HeadlessAudio audio;
    // The short argument lists go through the base type; tests that call playEffect on
    // HeadlessAudio itself pass all five arguments.
    AudioEngine& engine = audio;
    engine.preloadEffect("/a/sound/click_btn.mp3");
    engine.playBackgroundMusic("/a/sound/bg.mp3", true);
    unsigned click = engine.playEffect("/a/sound/click_btn.mp3");
    unsigned dryer = engine.playEffect("/a/sound/chuifeng.mp3", true);
    engine.stopEffect(dryer);
    engine.stopEffect(12345);
    engine.pauseBackgroundMusic();
    engine.resumeBackgroundMusic();
    engine.stopAllEffects();
    engine.stopBackgroundMusic();
    engine.unloadEffect("/a/sound/click_btn.mp3");

    // A stop is logged with the path its id was started with, so the dryer's entry names
    // chuifeng.mp3. The unknown id 12345 is logged too, with an empty path. Entries for music and
    // preloading carry id 0.
    const std::vector<AudioCall> expected = {
        {Kind::PreloadEffect, "/a/sound/click_btn.mp3", 0, false},
        {Kind::PlayMusic, "/a/sound/bg.mp3", 0, true},
        {Kind::PlayEffect, "/a/sound/click_btn.mp3", click, false},
        {Kind::PlayEffect, "/a/sound/chuifeng.mp3", dryer, true},
        {Kind::StopEffect, "/a/sound/chuifeng.mp3", dryer, false},
        {Kind::StopEffect, "", 12345, false},
        {Kind::PauseMusic, "", 0, false},
        {Kind::ResumeMusic, "", 0, false},
        {Kind::StopAllEffects, "", 0, false},
        {Kind::StopMusic, "", 0, false},
        {Kind::UnloadEffect, "/a/sound/click_btn.mp3", 0, false},
    };
    EXPECT_EQ(audio.calls(), expected);
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST(HeadlessAudioTest, IdsIncreaseAndStopByIdStopsOnlyThatEffect) {
    HeadlessAudio audio;
    unsigned first = audio.playEffect("/s/shua.mp3", true, 1, 0, 1);
    unsigned second = audio.playEffect("/s/shua.mp3", true, 1, 0, 1);
    unsigned once = audio.playEffect("/s/click_btn.mp3", false, 1, 0, 1);
    // Ids start at 1, which leaves 0 free to mean that a play failed.
    EXPECT_EQ(first, 1u);
    EXPECT_LT(first, second);
    EXPECT_LT(second, once);
    EXPECT_FALSE(audio.isEffectPlaying(once));  // a one-shot is over at once without sound

    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopEffect(first);  // again: nothing more happens
    EXPECT_TRUE(audio.isEffectPlaying(second));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));
    EXPECT_GT(audio.playEffect("/s/shua.mp3", false, 1, 0, 1), once);  // ids are never reused
}

TEST(HeadlessAudioTest, CountsEffectsByFullPathFileNameOrRelativePath) {
    HeadlessAudio audio;
    audio.playEffect("/assets/sound/click_btn.mp3", false, 1, 0, 1);
    audio.playEffect("/assets/sound/click_btn.mp3", false, 1, 0, 1);
    audio.playEffect("/assets/sound/xclick_btn.mp3", false, 1, 0, 1);
    testing::internal::CaptureStderr();
    audio.playEffect("", false, 1, 0, 1);  // failed: not counted
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(audio.countEffectsPlayed("click_btn.mp3"), 2);
    EXPECT_EQ(audio.countEffectsPlayed("sound/click_btn.mp3"), 2);
    EXPECT_EQ(audio.countEffectsPlayed("/assets/sound/click_btn.mp3"), 2);
    EXPECT_EQ(audio.countEffectsPlayed("xclick_btn.mp3"), 1);
    // A name matches from a path separator on, not as any suffix: btn.mp3 finds none of the three
    // plays, and click_btn.mp3 finds two because xclick_btn.mp3 is a different file name.
    EXPECT_EQ(audio.countEffectsPlayed("btn.mp3"), 0);
    EXPECT_EQ(audio.countEffectsPlayed(""), 0);
}

TEST(HeadlessAudioTest, EmptyPathFailsWithIdZero) {
    HeadlessAudio audio;
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect("", true, 1, 0, 1), 0u);
    audio.playBackgroundMusic("", true);
    std::string log = testing::internal::GetCapturedStderr();
    // One line for each failure: the effect and the music.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_TRUE(audio.loopingEffects().empty());
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);
}

TEST(HeadlessAudioTest, MusicStateFollowsPlayPauseResumeStop) {
    HeadlessAudio audio;
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);
    audio.resumeBackgroundMusic();  // nothing to resume
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);

    audio.playBackgroundMusic("/a/sound/bg.mp3", true);
    EXPECT_EQ(audio.getMusicState(), MusicState::Playing);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getMusicPath(), "/a/sound/bg.mp3");
    EXPECT_TRUE(audio.isMusicLooping());

    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Paused);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Pausing twice does not nest, so the single resume below is enough to play again.
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Playing);

    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic();  // a stopped track is not resumed
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);
    // Stopping changes the state but keeps the path of the last track.
    EXPECT_EQ(audio.getMusicPath(), "/a/sound/bg.mp3");

    audio.stopAllEffects();  // effects leave the music alone
    audio.playBackgroundMusic("/a/sound/other.mp3", false);
    audio.stopAllEffects();
    EXPECT_EQ(audio.getMusicState(), MusicState::Playing);
    EXPECT_EQ(audio.getMusicPath(), "/a/sound/other.mp3");
}

TEST(HeadlessAudioTest, PreloadAndUnloadTrackTheCache) {
    HeadlessAudio audio;
    audio.preloadEffect("/s/tumo.mp3");
    EXPECT_TRUE(audio.isPreloaded("/s/tumo.mp3"));
    // The effect loops because a one-shot would count as finished anyway; this way the last check
    // shows that unloading ended it.
    unsigned id = audio.playEffect("/s/tumo.mp3", true, 1, 0, 1);
    audio.unloadEffect("/s/tumo.mp3");
    EXPECT_FALSE(audio.isPreloaded("/s/tumo.mp3"));
    EXPECT_FALSE(audio.isEffectPlaying(id));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(HeadlessAudioTest, ALongRunKeepsABoundedRecordButExactCounts) {
    HeadlessAudio audio;
    // Enough plays to overrun the log several times. Even indices play shua.mp3, so with a
    // kKeptCalls of 4 there would be 23 plays: 12 of shua.mp3 and 11 of click_btn.mp3. The last
    // index is 5 * kKeptCalls + 2, so the check on the latest call needs kKeptCalls to be even.
    const int plays = int(HeadlessAudio::kKeptCalls) * 5 + 3;
    AudioEngine& engine = audio;
    for (int i = 0; i < plays; ++i) engine.playEffect(i % 2 ? "/a/sound/click_btn.mp3" : "/a/sound/shua.mp3");
    // The log may grow to twice kKeptCalls before old entries go, and at least kKeptCalls of them
    // remain.
    EXPECT_LE(audio.calls().size(), 2 * HeadlessAudio::kKeptCalls);
    EXPECT_GE(audio.calls().size(), HeadlessAudio::kKeptCalls);
    EXPECT_EQ(audio.calls().back().path, "/a/sound/shua.mp3") << "the latest call is kept";
    // The counts cover plays whose log entries were already dropped, so they cannot be taken from
    // calls() alone.
    EXPECT_EQ(audio.countEffectsPlayed("click_btn.mp3"), plays / 2);
    EXPECT_EQ(audio.countEffectsPlayed("shua.mp3"), plays - plays / 2);
    audio.clearCalls();
    // Clearing the log resets the counts as well.
    EXPECT_EQ(audio.countEffectsPlayed("shua.mp3"), 0);
}

}  // namespace
}  // namespace eng
