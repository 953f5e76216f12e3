// The game's one entry to the audio player: the looping background music, short effects and
// named looping effects (a dryer or a brush while a tool is dragged), under the player's music
// switch. While the switch is off no effect plays and the music is paused.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/current_instance.h"

/// A running looping effect: the file name as passed in and the player's effect id.
struct LOOPEFFECT {
    std::string name;
    unsigned id = 0;
};

class MivoSoundManager : public eng::CurrentInstance<MivoSoundManager> {
public:
    /// The game's sound manager, sound on at start (a member of the Game).
    static MivoSoundManager* getInstance();
    /// Built by the Game, once per run.
    MivoSoundManager() = default;

    /// Starts the looping background music; with sound off it is stopped again at once.
    void onPlayBgSound(const std::string& file);
    /// Sound off: stops every effect, forgets the loop effects and pauses the music.
    void onStopSound();
    /// Sound on: resumes the music.
    void onPlaySound();
    /// Pauses the music while a rewarded video plays (only with sound on).
    void onStopBgSoundAD();
    /// Resumes the music after the rewarded video (only with sound on).
    void onPlayBgSoundAD();
    /// Plays an effect once (only with sound on).
    void onPlayEffect(const std::string& file);
    /// Loads an effect into the player's cache, whatever the switch.
    void onPreloadEffect(const std::string& file);
    /// Stops every effect; the loop list stays as it is.
    void onStopAllEffect();
    /// Starts a looping effect (only with sound on) and remembers it under its file name.
    void onPlayLoopEffect(const std::string& file);
    /// Stops the oldest running loop effect of that file name; nothing when there is none.
    void onStopLoopEffect(const std::string& file);

    /// The music switch: true while sound is on.
    bool getFlag() const { return flag_; }
    /// The running loop effects, oldest first.
    const std::vector<LOOPEFFECT>& getLoopEffects() const { return loopEffects_; }

    virtual ~MivoSoundManager() = default;

private:
    /// The full path of a sound; a missing one is reported once and passed on by its name.
    std::string resolve(const std::string& file);
    bool flag_ = true;
    std::vector<LOOPEFFECT> loopEffects_;
    std::set<std::string> reportedMissing_;  // sounds already reported as missing
};
