/*
 * Keeps the state a real player would have, without making a sound. Every command passes through
 * record(), including those that fail or change nothing, and then updates the music state, the
 * looping effects or the preloaded set. Play counts are held apart from the call list, so trimming
 * the list does not alter them.
 */
#include "engine/audio/headless_audio.h"

#include <cstddef>

#include "engine/platform/log.h"

namespace eng {

// The match must begin at a path component: "click_btn.mp3" fits "sound/click_btn.mp3" but not
// "sound/big_click_btn.mp3". An empty name matches nothing.
bool audioPathMatches(const std::string& path, const std::string& name) {
    if (name.empty() || path.size() < name.size()) return false;
    if (path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    // Equal sizes are tested first, since the index would otherwise wrap below zero.
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

void HeadlessAudio::record(AudioCall::Kind kind, const std::string& path, unsigned id, bool loop) {
    // Dropping the older half at twice the limit keeps recording cheap and the record bounded.
    if (calls_.size() >= 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + std::ptrdiff_t(kKeptCalls));
    // When 8192 calls are held, the oldest 4096 go first, so this one becomes the 4097th.
    calls_.push_back(AudioCall{kind, path, id, loop});
    // Id 0 marks a play that failed: it is listed as a call but not counted.
    if (kind == AudioCall::Kind::PlayEffect && id != 0) ++played_[path];
}

void HeadlessAudio::playBackgroundMusic(const std::string& path, bool loop) {
    record(AudioCall::Kind::PlayMusic, path, 0, loop);
    if (path.empty()) {
        ENG_LOG_ERROR("audio", "no music file given (asset not found?); the music stays as it was");
        return;
    }
    musicState_ = MusicState::Playing;
    musicPath_ = path;
    musicLoop_ = loop;
}

void HeadlessAudio::stopBackgroundMusic() {
    record(AudioCall::Kind::StopMusic);
    musicState_ = MusicState::Stopped;
}

void HeadlessAudio::pauseBackgroundMusic() {
    record(AudioCall::Kind::PauseMusic);
    // Only playing music can be paused, so a pause and resume after a stop does not start it
    // again.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void HeadlessAudio::resumeBackgroundMusic() {
    record(AudioCall::Kind::ResumeMusic);
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

unsigned HeadlessAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (path.empty()) {
        ENG_LOG_ERROR("audio", "no effect file given (asset not found?); nothing plays");
        record(AudioCall::Kind::PlayEffect, path, 0, loop);
        return 0;
    }
    unsigned id = nextId_++;
    record(AudioCall::Kind::PlayEffect, path, id, loop);
    // Only loops are remembered, so isEffectPlaying is false for a one-shot as soon as it starts.
    if (loop) loopingEffects_.emplace(id, path);
    return id;
}

void HeadlessAudio::stopEffect(unsigned id) {
    auto it = loopingEffects_.find(id);
    // Recorded before the erase, because the path is read from the entry about to go.
    record(AudioCall::Kind::StopEffect, it != loopingEffects_.end() ? it->second : std::string(), id);
    if (it != loopingEffects_.end()) loopingEffects_.erase(it);
}

void HeadlessAudio::stopAllEffects() {
    record(AudioCall::Kind::StopAllEffects);
    loopingEffects_.clear();
}

void HeadlessAudio::preloadEffect(const std::string& path) {
    record(AudioCall::Kind::PreloadEffect, path);
    if (!path.empty()) preloaded_.insert(path);
}

void HeadlessAudio::unloadEffect(const std::string& path) {
    record(AudioCall::Kind::UnloadEffect, path);
    preloaded_.erase(path);
    // Loops of the unloaded file end with it, as they do in the mixer backend.
    std::erase_if(loopingEffects_, [&](const auto& effect) { return effect.second == path; });
}

int HeadlessAudio::countEffectsPlayed(const std::string& name) const {
    int count = 0;
    for (const auto& [path, times] : played_) {
        if (audioPathMatches(path, name)) count += times;
    }
    return count;
}

}  // namespace eng
