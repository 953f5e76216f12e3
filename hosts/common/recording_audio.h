// Forwards every audio call to the real player and keeps a record of it, so scripts can
// check sounds whether or not an audio device is open.
#pragma once

#include <memory>

#include "engine/audio/headless_audio.h"

namespace hosts {

class RecordingAudio final : public eng::AudioEngine {
public:
    /// Wraps a player; null records only.
    explicit RecordingAudio(std::unique_ptr<eng::AudioEngine> inner) : inner_(std::move(inner)) {}

    const eng::HeadlessAudio& record() const { return record_; }

    void playBackgroundMusic(const std::string& path, bool loop) override {
        record_.playBackgroundMusic(path, loop);
        if (inner_) inner_->playBackgroundMusic(path, loop);
    }
    void stopBackgroundMusic() override {
        record_.stopBackgroundMusic();
        if (inner_) inner_->stopBackgroundMusic();
    }
    void pauseBackgroundMusic() override {
        record_.pauseBackgroundMusic();
        if (inner_) inner_->pauseBackgroundMusic();
    }
    void resumeBackgroundMusic() override {
        record_.resumeBackgroundMusic();
        if (inner_) inner_->resumeBackgroundMusic();
    }
    bool isBackgroundMusicPlaying() const override { return record_.isBackgroundMusicPlaying(); }
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        // Ids are the recorder's, so stopping by id behaves the same with or without a device.
        unsigned id = record_.playEffect(path, loop, pitch, pan, gain);
        if (inner_) innerIds_[id] = inner_->playEffect(path, loop, pitch, pan, gain);
        return id;
    }
    void stopEffect(unsigned id) override {
        record_.stopEffect(id);
        if (!inner_) return;
        if (auto it = innerIds_.find(id); it != innerIds_.end()) {
            inner_->stopEffect(it->second);
            innerIds_.erase(it);
        }
    }
    void stopAllEffects() override {
        record_.stopAllEffects();
        innerIds_.clear();
        if (inner_) inner_->stopAllEffects();
    }
    bool isEffectPlaying(unsigned id) const override { return record_.isEffectPlaying(id); }
    void preloadEffect(const std::string& path) override {
        record_.preloadEffect(path);
        if (inner_) inner_->preloadEffect(path);
    }
    void unloadEffect(const std::string& path) override {
        record_.unloadEffect(path);
        if (inner_) inner_->unloadEffect(path);
    }

private:
    std::unique_ptr<eng::AudioEngine> inner_;
    eng::HeadlessAudio record_;
    std::map<unsigned, unsigned> innerIds_;
};

}  // namespace hosts
