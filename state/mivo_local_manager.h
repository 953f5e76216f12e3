// Copies the game's durable state between memory and the engine's key/value store: the coins
// and the video-step counter of MivoData, the map flags, the collection cards and the trophies.
// The store writes every changed value to disk at once, so nothing written is lost by a crash.
#pragma once

class MivoLocalManager {
public:
    /// The manager (stateless), created on first use and never freed.
    static MivoLocalManager* getInstance();
    /// Tests only: forgets the manager.
    static void destroyInstance();

    /// Reads every key into the game record and the managers; called once at start-up.
    /// Map 1 is always open and every map reads as bought, whatever the store holds.
    void onReadLocal();
    /// Writes every key (all 41) from the game record and the managers.
    void onWriteLocal();

    virtual ~MivoLocalManager() = default;

protected:
    MivoLocalManager() = default;
};
