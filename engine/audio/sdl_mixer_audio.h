// The SDL2_mixer audio backend: music through Mix_Music, effects through a cache of
// Mix_Chunk keyed by path, played on mixer channels that are added as more effects overlap.
// An effect id names one play on one channel; when the channel is reused for another play
// the old id no longer refers to anything. SDL_mixer has no pitch control: effects always
// play at their recorded pitch.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/audio_engine.h"

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace eng {

class SdlMixerAudio : public AudioEngine {
public:
    /// Opens the audio device; null (with one log line) when there is none, in which case the
    /// caller falls back to HeadlessAudio. Only one can be open at a time.
    static std::unique_ptr<SdlMixerAudio> open();
    /// Stops everything, frees the cache and closes the device.
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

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

    /// Effects decoded and kept.
    size_t getLoadedEffectCount() const { return chunks_.size(); }
    /// Number of mixer channels allocated so far (grows with overlapping effects).
    int getChannelCount() const { return static_cast<int>(channelIds_.size()); }

private:
    struct ChunkDeleter { void operator()(Mix_Chunk* chunk) const; };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    SdlMixerAudio() = default;
    Mix_Chunk* loadEffect(const std::string& path);
    int findFreeChannel();
    int channelOf(unsigned id) const;

    struct Effect {
        ChunkPtr chunk;
        bool asked = true;  // played or preloaded since the last releaseIdleEffects
    };
    /// Whether a channel is playing the chunk now.
    bool isPlaying(const Mix_Chunk* chunk) const;

    std::unordered_map<std::string, Effect> chunks_;
    std::set<std::string> failedPaths_;  // reported once, not retried until unloaded
    std::vector<unsigned> channelIds_;   // the id of the latest play on each channel, 0 = none
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
};

}  // namespace eng
