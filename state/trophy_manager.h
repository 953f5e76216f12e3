// The five trophies: whether each is open and where the player placed it on the shelf (saved
// by MivoLocalManager), and the trophy opened last and not yet announced.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/current_instance.h"
#include "state/save_all.h"

/// One trophy record. (0, 0) stands for a trophy never placed on the shelf.
struct TROPHY_TYPE {
    int type = 0;
    int x = 0;
    int y = 0;
    bool open = false;
};

class TrophyManager : public eng::CurrentInstance<TrophyManager> {
public:
    /// The game's trophy manager, with its five trophies (a member of the Game).
    static TrophyManager* getInstance();
    /// Built by the Game, once per run; saveAll writes the saved state.
    explicit TrophyManager(SaveAll saveAll);

    /// The trophy opened last and not yet announced (0 = none).
    virtual int getNewOpenTrophy() const { return newOpenTrophy_; }
    virtual void setNewOpenTrophy(int type) { newOpenTrophy_ = type; }

    /// A copy of the trophy of that type; an unknown type reads closed at (0, 0).
    TROPHY_TYPE getTrophy(int type) const;
    /// Opens a closed trophy, remembers it for the announcement and writes the saved state.
    void onOpenTrophy(int type);
    /// Stores where the player put the trophy and writes the saved state.
    void changeTrophyPosition(int type, int x, int y);
    /// Shows the new-trophy pop-up for a trophy type; false when it could not be shown.
    using Announcer = std::function<bool(int type)>;
    /// Installs the announcer (the views above the model build the pop-up).
    void setAnnouncer(Announcer announcer) { announcer_ = std::move(announcer); }
    /// With a trophy waiting to be announced, has the announcer put the new-trophy pop-up
    /// ("TrophyOpenView") on the effect layer and answers true; the pop-up then leads to the
    /// trophy shelf.
    bool getIsNewOpenTrophy();
    /// Every trophy in type order; the saved state reads and writes them in place.
    std::vector<TROPHY_TYPE>& getTrophies() { return trophies_; }

    virtual ~TrophyManager() = default;

private:
    void onInitTrophy();
    TROPHY_TYPE* find(int type);

    SaveAll saveAll_;
    int newOpenTrophy_ = 0;
    Announcer announcer_;
    std::vector<TROPHY_TYPE> trophies_;
};
