#include "state/collection_manager.h"

namespace {
constexpr int kCardCount = 12;
}  // namespace

CollectionManager* CollectionManager::getInstance() { return instance(); }

CollectionManager::CollectionManager() {
    for (int id = 1; id <= kCardCount; ++id) cards_.push_back(COLLECT_TYPE{id, false});
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    for (const COLLECT_TYPE& card : cards_) {
        if (card.id == id) return card;
    }
    return COLLECT_TYPE{id, false};
}
