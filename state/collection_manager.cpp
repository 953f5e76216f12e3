/*
 * Fills the album with closed cards in id order and turns counted uses into opened ones; the first
 * closed card found is the next to open.
 */
#include "state/collection_manager.h"

#include <algorithm>

#include "engine/platform/log.h"

CollectionManager* CollectionManager::getInstance() { return instance(); }

CollectionManager::CollectionManager(SaveAll saveAll) : saveAll_(std::move(saveAll)) {
    for (int id = 1; id <= kCardCount; ++id) cards_.push_back(COLLECT_TYPE{id, false});
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    for (const COLLECT_TYPE& card : cards_) {
        if (card.id == id) return card;
    }
    return COLLECT_TYPE{id, false};
}

int CollectionManager::getOpenCount() const {
    return int(std::count_if(cards_.begin(), cards_.end(), [](const COLLECT_TYPE& card) { return card.open; }));
}

void CollectionManager::onOpenCollect() {
    // From 13, a use makes 14 and returns; the next makes 15, resets the count and goes on.
    if (++useCount_ < kUsesPerCard) return;  // the count is saved with the next save
    useCount_ = 0;
    auto next = std::find_if(cards_.begin(), cards_.end(), [](const COLLECT_TYPE& card) { return !card.open; });
    if (next == cards_.end()) return;  // the album is full
    next->open = true;
    // Saved before the pop-up is tried, so a failed announcement still leaves the card open.
    saveAll_();
    if (!announcer_ || !announcer_(next->id)) {
        ENG_LOG_WARN("collection", "card %d is open but its pop-up could not be shown", next->id);
    }
}
