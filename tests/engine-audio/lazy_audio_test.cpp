/*
 * Checks a player that puts off opening the real one until something is to be heard. The factory
 * given to LazyAudio counts its runs, and in the first test a HeadlessAudio behind it shows which
 * calls arrived. Preloads made earlier are held back and handed over at the opening, while a
 * factory that returns null is not asked again.
 */
#include "engine/audio/lazy_audio.h"

#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"

namespace eng {
namespace {

using Kind = AudioCall::Kind;

// A lazy player over a recorder it can still read, counting how often it was opened.
struct Fixture {
    int opens = 0;
    // Borrowed from the player handed to lazy; null until the factory has run.
    HeadlessAudio* inner = nullptr;
    // The factory captures this, so a Fixture must stay where it was built.
    LazyAudio lazy{[this]() -> std::unique_ptr<AudioEngine> {
        ++opens;
        auto player = std::make_unique<HeadlessAudio>();
        inner = player.get();
        return player;
    }};
};

TEST(LazyAudioTest, OpensAtTheFirstPlayWithTheEffectsPreloadedBefore) {
    Fixture f;
    f.lazy.preloadEffect("/s/click.mp3");
    f.lazy.preloadEffect("/s/gone.mp3");
    f.lazy.unloadEffect("/s/gone.mp3");
    f.lazy.stopAllEffects();
    f.lazy.pauseBackgroundMusic();
    f.lazy.resumeBackgroundMusic();
    f.lazy.stopEffect(7);
    EXPECT_FALSE(f.lazy.isBackgroundMusicPlaying());
    EXPECT_FALSE(f.lazy.isEffectPlaying(1));
    EXPECT_EQ(f.opens, 0) << "nothing was to be heard yet";

    const unsigned id = f.lazy.playEffect("/s/click.mp3", true, 1, 0, 1);
    EXPECT_EQ(f.opens, 1);
    ASSERT_NE(f.inner, nullptr);
    EXPECT_TRUE(f.inner->isPreloaded("/s/click.mp3"));
    EXPECT_FALSE(f.inner->isPreloaded("/s/gone.mp3"));
    EXPECT_TRUE(f.lazy.isEffectPlaying(id));
    f.lazy.playBackgroundMusic("/s/bg.mp3", true);
    EXPECT_TRUE(f.lazy.isBackgroundMusicPlaying());
    f.lazy.preloadEffect("/s/late.mp3");
    EXPECT_TRUE(f.inner->isPreloaded("/s/late.mp3")) << "once open, calls go straight through";
    EXPECT_EQ(f.opens, 1);
    // The held preload reached the new player before the play that opened it.
    EXPECT_EQ(f.inner->calls().front().kind, Kind::PreloadEffect);
}

TEST(LazyAudioTest, WithoutADeviceStaysSilentAndNeverAsksAgain) {
    int opens = 0;
    LazyAudio lazy([&]() -> std::unique_ptr<AudioEngine> {
        ++opens;
        return nullptr;
    });
    lazy.preloadEffect("/s/click.mp3");
    EXPECT_EQ(lazy.playEffect("/s/click.mp3", false, 1, 0, 1), 0u);
    lazy.playBackgroundMusic("/s/bg.mp3", true);
    // Neither the music nor this preload runs the factory again.
    lazy.preloadEffect("/s/other.mp3");
    EXPECT_FALSE(lazy.isBackgroundMusicPlaying());
    EXPECT_EQ(opens, 1);
    // Opened means that the attempt was made, even though it gave no player.
    EXPECT_TRUE(lazy.isOpened());
}

}  // namespace
}  // namespace eng
