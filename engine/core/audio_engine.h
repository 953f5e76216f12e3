// The engine's simple audio player: one background music track and short sound effects,
// some of them looping. Only the interface lives in core; the backends are in the audio module:
// HeadlessAudio (plays nothing, records every call) and SdlMixerAudio (SDL2_mixer). A director
// with no backend installed plays through SilentAudio. Paths arrive resolved to full file paths.
#pragma once

#include <string>

namespace eng {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    /// Starts path as the background music, replacing the current track; loop repeats it forever.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    /// Stops the music; a later resume does nothing until a track is played again.
    virtual void stopBackgroundMusic() = 0;
    /// Pauses the music where it is.
    virtual void pauseBackgroundMusic() = 0;
    /// Continues paused music; does nothing when the music is stopped or already playing.
    virtual void resumeBackgroundMusic() = 0;
    /// True while a track plays (not paused, not stopped).
    virtual bool isBackgroundMusicPlaying() const = 0;

    /// Plays an effect and returns its id, or 0 when it cannot be played. pitch 1 is the
    /// recorded pitch, pan runs from -1 (left) to 1 (right), gain from 0 (silent) to 1.
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    /// Stops one effect; an id that has ended or was never given does nothing.
    virtual void stopEffect(unsigned id) = 0;
    /// Stops every effect; the music goes on.
    virtual void stopAllEffects() = 0;
    /// True while effect id plays (a looping effect until it is stopped).
    virtual bool isEffectPlaying(unsigned id) const = 0;
    /// Loads an effect into the cache so its first play starts without delay.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Stops the effect's instances and drops it from the cache.
    virtual void unloadEffect(const std::string& path) = 0;
    /// Frees the decoded effects neither played nor preloaded since the last release and not
    /// playing now (a scene switch's purge: what the last scene did not use goes). A backend
    /// that decodes nothing ahead does nothing.
    virtual void releaseIdleEffects() {}
};

/// The player of a director no host gave a backend: plays nothing, every effect id is 0.
class SilentAudio final : public AudioEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    bool isEffectPlaying(unsigned) const override { return false; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
};

}  // namespace eng
