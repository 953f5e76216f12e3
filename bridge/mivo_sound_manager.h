// The game's one entry to the audio player: the looping background music, short effects and
// named looping effects (a dryer or a brush while a tool is dragged), under the player's music
// switch. While the switch is off no effect plays and the music is paused (or, asked for while
// off, waits to start until the switch goes on). The switch is kept across launches: the Game
// restores it from the saved state and is told of every change, to save it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/current_instance.h"

namespace eng {
class AudioEngine;
class Engine;
}  // namespace eng

/// A running looping effect: the file name as passed in and the player's effect id.
struct LOOPEFFECT {
    std::string name;
    unsigned id = 0;
};

class MivoSoundManager : public eng::CurrentInstance<MivoSoundManager> {
public:
    /// The game's sound manager, sound on at start (a member of the Game).
    static MivoSoundManager* getInstance();
    /// Built by the Game, once per run, playing through the engine's audio player.
    explicit MivoSoundManager(eng::Engine& engine) : engine_(engine) {}

    /// Starts the looping background music; with sound off any music stops and this one waits
    /// for the switch to go on.
    void onPlayBgSound(const std::string& file);
    /// Sound off: stops every effect, forgets the loop effects and pauses the music.
    void onStopSound();
    /// Sound on: resumes the music, or starts the one that waited.
    void onPlaySound();
    /// Sets the switch as saved, before any sound plays (at launch); tells no keeper.
    void restoreSwitch(bool on) { flag_ = on; }
    /// Told of every change the player makes to the switch (the Game saves it).
    void setSwitchKeeper(std::function<void(bool on)> keeper) { keeper_ = std::move(keeper); }
    /// Pauses the music while a rewarded video plays (only with sound on).
    void onStopBgSoundAD();
    /// Resumes the music after the rewarded video (only with sound on).
    void onPlayBgSoundAD();
    /// Plays an effect once (only with sound on). Taken as a view, so a name written out where
    /// it is played costs no string.
    void onPlayEffect(std::string_view file);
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
    /// The full path of a sound, remembered from its first play; a missing one is reported
    /// once and passed on by its name.
    const std::string& resolve(std::string_view file);
    void keepSwitch(bool on);
    eng::AudioEngine& audio() const;

    eng::Engine& engine_;
    bool flag_ = true;
    std::string waitingMusic_;  // music asked for while off, started when the switch goes on
    std::function<void(bool on)> keeper_;
    std::vector<LOOPEFFECT> loopEffects_;
    std::set<std::string> reportedMissing_;  // sounds already reported as missing
    /// Hashes names and views of them alike, so a view finds its name without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> paths_;  // sound name -> full path
    std::string missing_;  // the name of a missing sound, passed on
};
