// A player that opens its real backend only when the first sound is to be heard, so start-up
// neither loads the decoders nor waits for the audio device. Until then nothing plays and
// nothing needs stopping; effects preloaded before are remembered and loaded once the device
// is open. An opener that fails (no device) is not tried again: the game stays silent.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/audio_engine.h"

namespace eng {

class LazyAudio final : public AudioEngine {
public:
    using Opener = std::function<std::unique_ptr<AudioEngine>()>;

    /// A player that calls `open` at the first play (null from it means no sound).
    explicit LazyAudio(Opener open) : open_(std::move(open)) {}

    /// True once the backend has been asked for (whether or not it opened).
    bool isOpened() const { return tried_; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void releaseIdleEffects() override;

private:
    /// The backend, opened on the first call; null when there is none.
    AudioEngine* player();

    Opener open_;
    bool tried_ = false;
    std::unique_ptr<AudioEngine> player_;
    std::set<std::string> preloads_;  // asked for before the device was open
};

}  // namespace eng
