/*
 * Plays short generated tones through SDL_mixer on SDL's dummy driver and checks how effect ids
 * are handed out, how channels are reused and added, when loaded files are freed, and that music
 * is kept apart from effects. The fixture opens the device, then writes a 100 ms WAV into a
 * temporary directory that the tests play from. An id of 0 means nothing was played. Only one
 * device can be open at a time, so teardown closes it before the next test.
 */
#include "engine/audio/sdl_mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace eng {
namespace {
namespace fs = std::filesystem;

// Puts the low byte first whatever the machine's own byte order: 22050 is 0x5622 and goes out as
// 22 56 00 00.
void putLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A short 16-bit mono tone.
void writeWav(const std::string& path, int milliseconds) {
    const uint32_t rate = 22050;
    // Multiplying before dividing keeps the part of a second: 22050 * 100 / 1000 gives 2205
    // samples, or 4410 bytes of data.
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36: with 4410 bytes
    // of data it is 4446.
    putLe(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);         // PCM
    putLe(out, 1, 2);         // mono
    putLe(out, rate, 4);
    putLe(out, rate * 2, 4);  // bytes per second
    putLe(out, 2, 2);         // block align
    putLe(out, 16, 2);        // bits per sample
    out << "data";
    putLe(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        putLe(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))), 2);
    }
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before open(), since SDL reads the variable when its audio starts; the 1
        // replaces a value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = SdlMixerAudio::open();
        if (!audio_) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
        std::string pattern = (fs::temp_directory_path() / "audio-test-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place. dir_ is set only once that has
        // worked, and stays empty when the test is skipped, which TearDown checks before it
        // deletes.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        tone_ = dir_ + "/tone.wav";
        writeWav(tone_, 100);
    }
    void TearDown() override {
        audio_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    std::unique_ptr<SdlMixerAudio> audio_;
    std::string dir_;
    std::string tone_;
};

// Looping effects keep playing whatever the dummy device's pace, so these checks do not
// depend on time.
TEST_F(SdlMixerAudioTest, PlaysAndStopsEffectsById) {
    unsigned first = audio_->playEffect(tone_, true, 1.0f, -0.5f, 0.8f);
    unsigned second = audio_->playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_TRUE(audio_->isEffectPlaying(first));
    EXPECT_TRUE(audio_->isEffectPlaying(second));

    audio_->stopEffect(first);
    EXPECT_FALSE(audio_->isEffectPlaying(first));
    EXPECT_TRUE(audio_->isEffectPlaying(second));

    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isEffectPlaying(second));
}

// An id stands for one playing, not for a channel: the old id must neither stop nor report the
// loop that now sits on its channel.
TEST_F(SdlMixerAudioTest, AnIdEndsWhenItsChannelIsReused) {
    unsigned once = audio_->playEffect(tone_, false, 1, 0, 1);
    ASSERT_NE(once, 0u);
    Mix_HaltChannel(-1);  // as if the one-shot had finished on its own
    unsigned loop = audio_->playEffect(tone_, true, 1, 0, 1);  // takes the same channel
    audio_->stopEffect(once);
    EXPECT_TRUE(audio_->isEffectPlaying(loop));
    EXPECT_FALSE(audio_->isEffectPlaying(once));
}

TEST_F(SdlMixerAudioTest, ASwitchFreesTheEffectsTheLastSceneDidNotUseUnlessTheyArePlaying) {
    const std::string other = dir_ + "/other.wav", looping = dir_ + "/looping.wav";
    writeWav(other, 100);
    writeWav(looping, 100);
    audio_->preloadEffect(tone_);
    audio_->preloadEffect(other);
    const unsigned loop = audio_->playEffect(looping, true, 1, 0, 1);
    audio_->releaseIdleEffects();  // each was asked for since the last release
    EXPECT_EQ(audio_->getLoadedEffectCount(), 3u);

    audio_->playEffect(tone_, false, 1, 0, 1);  // only this one is used in the next scene
    audio_->releaseIdleEffects();
    // The tone was asked for since the last release and the looping file still plays, so one of
    // the three loaded files is freed.
    EXPECT_EQ(audio_->getLoadedEffectCount(), 2u) << "\"other\" goes; the looping one still plays";
    EXPECT_TRUE(audio_->isEffectPlaying(loop));
    EXPECT_NE(audio_->playEffect(other, false, 1, 0, 1), 0u) << "a freed effect loads again when asked";
}

TEST_F(SdlMixerAudioTest, ChannelsGrowWhenEffectsOverlap) {
    std::vector<unsigned> ids;
    int initialChannels = audio_->getChannelCount();
    ids.reserve(size_t(initialChannels) + 5);
    // Loops do not give their channel back, so with five more of them than channels the pool has
    // to grow.
    for (int i = 0; i < initialChannels + 5; ++i) ids.push_back(audio_->playEffect(tone_, true, 1, 0, 1));
    EXPECT_GT(audio_->getChannelCount(), initialChannels);
    for (unsigned id : ids) {
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(audio_->isEffectPlaying(id));
    }
    audio_->unloadEffect(tone_);
    for (unsigned id : ids) EXPECT_FALSE(audio_->isEffectPlaying(id));
    EXPECT_NE(audio_->playEffect(tone_, false, 1, 0, 1), 0u);  // loads again on demand
}

TEST_F(SdlMixerAudioTest, MissingOrBrokenFilesGiveIdZeroAndOneLogLine) {
    std::string garbage = dir_ + "/broken.wav";
    std::ofstream(garbage) << "this is not audio";
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio_->playEffect(dir_ + "/missing.wav", false, 1, 0, 1), 0u);
    EXPECT_EQ(audio_->playEffect(dir_ + "/missing.wav", false, 1, 0, 1), 0u);  // reported once
    audio_->preloadEffect(garbage);
    EXPECT_EQ(audio_->playEffect(garbage, true, 1, 0, 1), 0u);
    audio_->playBackgroundMusic(dir_ + "/missing.mp3", true);
    std::string log = testing::internal::GetCapturedStderr();
    // One line each for missing.wav, broken.wav and missing.mp3; the second request for either WAV
    // adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioTest, MusicPausesResumesAndStops) {
    audio_->playBackgroundMusic(tone_, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopAllEffects();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    // Resuming after a stop must not bring the music back, as it does after a pause.
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioTest, OnlyOneDeviceAtATime) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(SdlMixerAudio::open(), nullptr);
    testing::internal::GetCapturedStderr();
    // The held device must be closed before another open() can succeed; the new one is a temporary
    // that closes at the end of its statement.
    audio_.reset();
    EXPECT_NE(SdlMixerAudio::open(), nullptr);
}

}  // namespace
}  // namespace eng
