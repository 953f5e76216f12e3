/*
 * Passes each call on to a backend that player() creates on demand. Playing music or an effect
 * goes through player() and may open the device; the other calls look at player_ directly, so
 * stopping, pausing or asking never opens it. tried_ tells "not opened yet" from "opened and got
 * nothing".
 */
#include "engine/audio/lazy_audio.h"

namespace eng {

AudioEngine* LazyAudio::player() {
    if (!tried_) {
        tried_ = true;
        // An empty std::function throws when called, so a missing opener counts as no device.
        player_ = open_ ? open_() : nullptr;
        if (player_)
            for (const std::string& path : preloads_) player_->preloadEffect(path);
        preloads_.clear();
    }
    return player_.get();
}

void LazyAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (AudioEngine* p = player()) p->playBackgroundMusic(path, loop);
}

void LazyAudio::stopBackgroundMusic() {
    if (player_) player_->stopBackgroundMusic();
}

void LazyAudio::pauseBackgroundMusic() {
    if (player_) player_->pauseBackgroundMusic();
}

void LazyAudio::resumeBackgroundMusic() {
    if (player_) player_->resumeBackgroundMusic();
}

bool LazyAudio::isBackgroundMusicPlaying() const { return player_ && player_->isBackgroundMusicPlaying(); }

unsigned LazyAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    AudioEngine* p = player();
    return p ? p->playEffect(path, loop, pitch, pan, gain) : 0;
}

void LazyAudio::stopEffect(unsigned id) {
    if (player_) player_->stopEffect(id);
}

void LazyAudio::stopAllEffects() {
    if (player_) player_->stopAllEffects();
}

bool LazyAudio::isEffectPlaying(unsigned id) const { return player_ && player_->isEffectPlaying(id); }

void LazyAudio::preloadEffect(const std::string& path) {
    // After a failed open the path is not kept, since no player will come to load it.
    if (player_) player_->preloadEffect(path);
    else if (!tried_) preloads_.insert(path);
}

void LazyAudio::unloadEffect(const std::string& path) {
    if (player_) player_->unloadEffect(path);
    else preloads_.erase(path);
}

void LazyAudio::releaseIdleEffects() {
    if (player_) player_->releaseIdleEffects();
}

}  // namespace eng
