/*
 * Holds the five trophy records and one slot for the trophy still to be announced. Opening a
 * trophy fills the slot and saves; getIsNewOpenTrophy later passes it to the announcer and empties
 * it if nothing could be shown.
 */
#include "state/trophy_manager.h"

#include "engine/platform/log.h"

namespace {
constexpr int kTrophyCount = 5;
}  // namespace

TrophyManager* TrophyManager::getInstance() { return instance(); }

TrophyManager::TrophyManager(SaveAll saveAll) : saveAll_(std::move(saveAll)) { onInitTrophy(); }

void TrophyManager::onInitTrophy() {
    trophies_.clear();
    for (int type = 1; type <= kTrophyCount; ++type) trophies_.push_back(TROPHY_TYPE{type, 0, 0, false});
}

TROPHY_TYPE* TrophyManager::find(int type) {
    for (TROPHY_TYPE& trophy : trophies_) {
        if (trophy.type == type) return &trophy;
    }
    return nullptr;
}

TROPHY_TYPE TrophyManager::getTrophy(int type) const {
    for (const TROPHY_TYPE& trophy : trophies_) {
        if (trophy.type == type) return trophy;
    }
    return TROPHY_TYPE{type, 0, 0, false};
}

void TrophyManager::onOpenTrophy(int type) {
    TROPHY_TYPE* trophy = find(type);
    // A trophy already open stops here, so it is neither announced nor saved again.
    if (!trophy || trophy->open) return;
    trophy->open = true;
    // There is one slot: opening 2 and then 3 before an announcement leaves only 3 to announce.
    setNewOpenTrophy(type);
    saveAll_();
}

void TrophyManager::changeTrophyPosition(int type, int x, int y) {
    TROPHY_TYPE* trophy = find(type);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    saveAll_();
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (getNewOpenTrophy() < 1) return false;
    if (!announcer_) {
        ENG_LOG_ERROR("trophy", "nothing can show the new-trophy pop-up; trophy %d is not announced",
                      getNewOpenTrophy());
        setNewOpenTrophy(0);
        return false;
    }
    if (!announcer_(getNewOpenTrophy())) {
        // Without the pop-up nothing would ever lead on, and every switch would be refused.
        setNewOpenTrophy(0);
        return false;
    }
    // The slot stays filled after a success, until setNewOpenTrophy changes it.
    return true;
}
