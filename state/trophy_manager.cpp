#include "state/trophy_manager.h"

#include "app/mivo_base_view.h"
#include "app/mivo_screen_manager.h"
#include "engine/platform/log.h"
#include "state/mivo_local_manager.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
TrophyManager* gTrophyManager = nullptr;
constexpr int kTrophyCount = 5;
}  // namespace

TrophyManager* TrophyManager::getInstance() {
    if (!gTrophyManager) {
        gTrophyManager = new TrophyManager();
        gTrophyManager->onInitTrophy();
    }
    return gTrophyManager;
}

void TrophyManager::destroyInstance() {
    delete gTrophyManager;
    gTrophyManager = nullptr;
}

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
    if (!trophy || trophy->open) return;
    trophy->open = true;
    setNewOpenTrophy(type);
    MivoLocalManager::getInstance()->onWriteLocal();
}

void TrophyManager::changeTrophyPosition(int type, int x, int y) {
    TROPHY_TYPE* trophy = find(type);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    MivoLocalManager::getInstance()->onWriteLocal();
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (getNewOpenTrophy() < 1) return false;
    MivoBaseView* popup = MivoScreenManager::getInstance()->getViewFactory().create("TrophyOpenView");
    if (!popup) {
        // Without the pop-up nothing would ever lead on, and every switch would be refused.
        ENG_LOG_ERROR("trophy", "the new-trophy pop-up could not be built; trophy %d is not announced",
                      getNewOpenTrophy());
        setNewOpenTrophy(0);
        return false;
    }
    MivoEffectLayer::getInstance()->addChild(popup);
    return true;
}
