// The twelve collection cards and which of them are open (saved by MivoLocalManager), and the
// rule that earns them: every 15th use of a tool or list item opens the next closed card, in id
// order, and has the new-card pop-up announce it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/current_instance.h"
#include "state/save_all.h"

/// One collection card.
struct COLLECT_TYPE {
    int id = 0;
    bool open = false;
};

class CollectionManager : public eng::CurrentInstance<CollectionManager> {
public:
    /// How many cards there are (ids 1 to kCardCount).
    static constexpr int kCardCount = 12;

    /// The game's card manager, with its twelve cards (a member of the Game).
    static CollectionManager* getInstance();
    /// Built by the Game, once per run; saveAll writes the saved state.
    explicit CollectionManager(SaveAll saveAll);

    /// A copy of the card with that id; an unknown id reads closed.
    COLLECT_TYPE getCollect(int id) const;
    /// Uses of tools and list items that earn one card.
    static constexpr int kUsesPerCard = 15;

    /// Called after each use of a tool or list item: counts it, and every kUsesPerCard-th use
    /// opens the next closed card, writes the saved state and announces the card.
    void onOpenCollect();
    /// Uses counted towards the next card, 0 to kUsesPerCard - 1 (saved with the rest of the
    /// state, so progress survives a restart).
    int getUseCount() const { return useCount_; }
    /// A saved count from outside is brought into that range (negative reads as none), so a
    /// damaged store can neither overflow the counter nor skip a card.
    void setUseCount(int uses) { useCount_ = uses < 0 ? 0 : uses % kUsesPerCard; }
    /// How many of the twelve cards are open.
    int getOpenCount() const;
    /// Shows the new-card pop-up for a card id; false when it could not be shown.
    using Announcer = std::function<bool(int id)>;
    /// Installs the announcer (the views above the model build the pop-up).
    void setAnnouncer(Announcer announcer) { announcer_ = std::move(announcer); }
    /// Every card in id order; the saved state reads and writes them in place.
    std::vector<COLLECT_TYPE>& getCollects() { return cards_; }

    virtual ~CollectionManager() = default;

private:
    SaveAll saveAll_;
    std::vector<COLLECT_TYPE> cards_;
    int useCount_ = 0;
    Announcer announcer_;
};
