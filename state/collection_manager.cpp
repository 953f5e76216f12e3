#include "state/collection_manager.h"

namespace {
CollectionManager* gCollectionManager = nullptr;
constexpr int kCardCount = 12;
}  // namespace

CollectionManager* CollectionManager::getInstance() {
    if (!gCollectionManager) gCollectionManager = new CollectionManager();
    return gCollectionManager;
}

void CollectionManager::destroyInstance() {
    delete gCollectionManager;
    gCollectionManager = nullptr;
}

CollectionManager::CollectionManager() {
    for (int id = 1; id <= kCardCount; ++id) cards_.push_back(COLLECT_TYPE{id, false});
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    for (const COLLECT_TYPE& card : cards_) {
        if (card.id == id) return card;
    }
    return COLLECT_TYPE{id, false};
}
