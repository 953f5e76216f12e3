// The silent audio backend: plays nothing and records every call in order, so tests and
// the state dump can tell what the game asked to hear. One-shot effects are over the
// moment they start (there is no sound to wait for); looping effects and music last
// until they are stopped.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/audio_engine.h"

namespace eng {

/// One call made to the audio player.
struct AudioCall {
    enum class Kind {
        PlayMusic, StopMusic, PauseMusic, ResumeMusic,
        PlayEffect, StopEffect, StopAllEffects, PreloadEffect, UnloadEffect,
    };
    Kind kind = Kind::PlayMusic;
    std::string path;  // the file played, preloaded or unloaded; for StopEffect the stopped effect's file
    unsigned id = 0;   // PlayEffect: the id returned; StopEffect: the id asked for
    bool loop = false;

    bool operator==(const AudioCall&) const = default;
};

enum class MusicState { Stopped, Playing, Paused };

class HeadlessAudio : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicState_ == MusicState::Playing; }

    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override { return loopingEffects_.count(id) != 0; }
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    /// The calls kept, oldest first: every call, or in a long run at least the latest
    /// kKeptCalls (older ones are dropped so the record stays bounded; the counts stay exact).
    const std::vector<AudioCall>& calls() const { return calls_; }
    /// Forgets the recorded calls and counts (the player's state stays).
    void clearCalls() {
        calls_.clear();
        played_.clear();
    }
    static constexpr size_t kKeptCalls = 4096;
    /// How many effects named name were played: name is a full path, or a file name or
    /// relative path that the played path ends with ("click_btn.mp3", "sound/click_btn.mp3").
    int countEffectsPlayed(const std::string& name) const;
    /// The looping effects still playing, by id, with their paths.
    const std::map<unsigned, std::string>& loopingEffects() const { return loopingEffects_; }
    /// True when the effect is in the cache (preloaded and not unloaded).
    bool isPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }

    MusicState getMusicState() const { return musicState_; }
    /// The track last started ("" before any); kept after it is stopped.
    const std::string& getMusicPath() const { return musicPath_; }
    bool isMusicLooping() const { return musicLoop_; }

private:
    void record(AudioCall::Kind kind, const std::string& path = {}, unsigned id = 0, bool loop = false);

    std::vector<AudioCall> calls_;
    std::map<std::string, int> played_;  // effects played, by path (a run names few files)
    unsigned nextId_ = 1;
    std::map<unsigned, std::string> loopingEffects_;
    std::set<std::string> preloaded_;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicPath_;
    bool musicLoop_ = false;
};

/// True when path names the file name: equal, or ending in "/" + name.
bool audioPathMatches(const std::string& path, const std::string& name);

}  // namespace eng
