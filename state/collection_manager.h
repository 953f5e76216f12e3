// The twelve collection cards and which of them are open (saved by MivoLocalManager).
#pragma once

#include <vector>

#include "engine/core/current_instance.h"

/// One collection card.
struct COLLECT_TYPE {
    int id = 0;
    bool open = false;
};

class CollectionManager : public eng::CurrentInstance<CollectionManager> {
public:
    /// The game's card manager, with its twelve cards (a member of the Game).
    static CollectionManager* getInstance();
    /// Built by the Game, once per run.
    CollectionManager();

    /// A copy of the card with that id; an unknown id reads closed.
    COLLECT_TYPE getCollect(int id) const;
    /// Called after each use of a tool or list item: the place for a rule that earns cards.
    /// No such rule exists yet, so it does nothing.
    void onOpenCollect() {}
    /// Every card in id order; the saved state reads and writes them in place.
    std::vector<COLLECT_TYPE>& getCollects() { return cards_; }

    virtual ~CollectionManager() = default;

private:
    std::vector<COLLECT_TYPE> cards_;
};
