/*
 * Plays music and effects through the engine's audio, gated by one sound switch. Effects asked for
 * while it is off are dropped, but the last music request is held and started when the switch
 * comes on. The pauses around a video leave the switch as it is.
 */
#include "bridge/mivo_sound_manager.h"

#include <algorithm>

#include "engine/core/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"

eng::AudioEngine& MivoSoundManager::audio() const { return engine_.director().getAudio(); }

// Found paths are cached; a missing name is logged once and searched for on each request. The
// reference returned for a miss is overwritten by the next miss, so use it at once.
const std::string& MivoSoundManager::resolve(std::string_view file) {
    if (auto it = paths_.find(file); it != paths_.end()) return it->second;
    const std::string name(file);
    const std::string& full = engine_.director().getFileUtils().resolvePath(name);
    if (!full.empty()) return paths_.try_emplace(name, full).first->second;
    if (reportedMissing_.insert(name).second)
        ENG_LOG_ERROR("sound", "'%s' is not in the asset search paths; check the asset package", name.c_str());
    missing_ = name;  // looked for again next time: the package may yet hold it
    return missing_;  // the player still sees which sound was asked for
}

MivoSoundManager* MivoSoundManager::getInstance() { return instance(); }

void MivoSoundManager::onPlayBgSound(const std::string& file) {
    if (!flag_) {
        // A launch with the switch off: nothing plays, yet switching on must bring the music.
        audio().stopBackgroundMusic();
        waitingMusic_ = file;
        return;
    }
    // With nothing waiting, a later onPlaySound() resumes this track instead of starting it again.
    waitingMusic_.clear();
    audio().playBackgroundMusic(resolve(file), true);
}

void MivoSoundManager::onStopSound() {
    keepSwitch(false);
    audio().stopAllEffects();
    // The stopped loops are forgotten and do not return with the switch; the music is only paused,
    // so it can resume.
    loopEffects_.clear();
    audio().pauseBackgroundMusic();
}

void MivoSoundManager::onPlaySound() {
    // The switch must be on first, or onPlayBgSound() would just put the waiting file back on
    // hold.
    keepSwitch(true);
    if (waitingMusic_.empty()) {
        audio().resumeBackgroundMusic();
    } else {
        const std::string file = std::move(waitingMusic_);  // a copy: playing clears the member
        onPlayBgSound(file);
    }
}

void MivoSoundManager::keepSwitch(bool on) {
    flag_ = on;
    if (keeper_) keeper_(on);
}

void MivoSoundManager::onStopBgSoundAD() {
    if (flag_) audio().pauseBackgroundMusic();
}

void MivoSoundManager::onPlayBgSoundAD() {
    // Music the player has switched off stays silent after a video.
    if (flag_) audio().resumeBackgroundMusic();
}

void MivoSoundManager::onPlayEffect(std::string_view file) {
    if (flag_) audio().playEffect(resolve(file), false, 1.0f, 0.0f, 1.0f);
}

void MivoSoundManager::onPreloadEffect(const std::string& file) { audio().preloadEffect(resolve(file)); }

void MivoSoundManager::onStopAllEffect() { audio().stopAllEffects(); }

void MivoSoundManager::onPlayLoopEffect(const std::string& file) {
    if (!flag_) return;
    unsigned id = audio().playEffect(resolve(file), true, 1.0f, 0.0f, 1.0f);
    loopEffects_.push_back(LOOPEFFECT{file, id});
}

void MivoSoundManager::onStopLoopEffect(const std::string& file) {
    // Starting a file twice makes two entries; each call stops the older one, and a loop never
    // started is ignored.
    auto it = std::find_if(loopEffects_.begin(), loopEffects_.end(),
                           [&](const LOOPEFFECT& loop) { return loop.name == file; });
    if (it == loopEffects_.end()) return;
    audio().stopEffect(it->id);
    loopEffects_.erase(it);
}
