// The twelve collection cards and which of them are open (saved by MivoLocalManager).
#pragma once

#include <vector>

/// One collection card.
struct COLLECT_TYPE {
    int id = 0;
    bool open = false;
};

class CollectionManager {
public:
    /// The manager, created with its twelve closed cards on first use and never freed.
    static CollectionManager* getInstance();
    /// Tests only: forgets the manager so the next getInstance starts afresh.
    static void destroyInstance();

    /// A copy of the card with that id; an unknown id reads closed.
    COLLECT_TYPE getCollect(int id) const;
    /// Called after each use of a tool or list item: the place for a rule that earns cards.
    /// No such rule exists yet, so it does nothing.
    void onOpenCollect() {}
    /// Every card in id order; the saved state reads and writes them in place.
    std::vector<COLLECT_TYPE>& getCollects() { return cards_; }

    virtual ~CollectionManager() = default;

protected:
    CollectionManager();

private:
    std::vector<COLLECT_TYPE> cards_;
};
