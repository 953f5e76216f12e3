// Copies the game's durable state between memory and the engine's key/value store: the coins
// and the music switch of MivoData, the map flags, the collection cards, the trophies and the
// items bought with coins (one flag "<name>_<number>_buy_open" each, only for those bought).
// A save writes the whole state to disk in one atomic step, so a crash loses nothing saved
// before it and never mixes two saves.
#pragma once

#include <functional>

#include "engine/core/current_instance.h"

class CollectionManager;
class MapManager;
class MivoData;
class MivoLockManager;
class TrophyManager;
namespace eng {
class KeyValueStore;
}

class MivoLocalManager : public eng::CurrentInstance<MivoLocalManager> {
public:
    /// The game's saved-state manager (a member of the Game).
    static MivoLocalManager* getInstance();
    /// Built by the Game, once per run, on the engine's store and the objects whose state it
    /// reads and writes.
    MivoLocalManager(eng::KeyValueStore& store, MivoData& data, MapManager& maps, CollectionManager& collection,
                     TrophyManager& trophies, MivoLockManager& locks)
        : store_(store), data_(data), maps_(maps), collection_(collection), trophies_(trophies), locks_(locks) {}

    /// Reads every key into the game record and the managers; called once at start-up.
    /// Map 1 is always open and every map reads as bought, whatever the store holds; a negative
    /// coin count reads as 0; a purchase flag that is not a yes/no value reads as not bought.
    void onReadLocal();
    /// Writes every key (the game record's, the managers', the card progress "collectUses" and
    /// the purchase flags) in one file write.
    void onWriteLocal();
    /// Runs `change`, then writes every key; saves the change makes itself join that one write.
    void onWriteTogether(const std::function<void()>& change);
    /// What the layers above the model take from the saved state once it is read (the Game
    /// hands the music switch to the sound manager).
    void setAfterRead(std::function<void()> afterRead) { afterRead_ = std::move(afterRead); }

    virtual ~MivoLocalManager() = default;

private:
    /// Restores every purchase flag the store holds as bought.
    void readPurchases();

    eng::KeyValueStore& store_;
    MivoData& data_;
    MapManager& maps_;
    CollectionManager& collection_;
    TrophyManager& trophies_;
    MivoLockManager& locks_;
    std::function<void()> afterRead_;
};
