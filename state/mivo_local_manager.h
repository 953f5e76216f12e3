// Copies the game's durable state between memory and the engine's key/value store: the coins
// and the video-step counter of MivoData, the map flags, the collection cards and the trophies.
// A save writes the whole state to disk in one atomic step, so a crash loses nothing saved
// before it and never mixes two saves.
#pragma once

#include "engine/core/current_instance.h"

class MivoLocalManager : public eng::CurrentInstance<MivoLocalManager> {
public:
    /// The game's saved-state manager (a member of the Game).
    static MivoLocalManager* getInstance();
    /// Built by the Game, once per run.
    MivoLocalManager() = default;

    /// Reads every key into the game record and the managers; called once at start-up.
    /// Map 1 is always open and every map reads as bought, whatever the store holds; a negative
    /// coin count reads as 0.
    void onReadLocal();
    /// Writes every key (the 41 of the game record and managers, and the card progress "collectUses")
    /// in one file write.
    void onWriteLocal();

    virtual ~MivoLocalManager() = default;

};
