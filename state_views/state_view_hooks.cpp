#include "state_views/state_view_hooks.h"

#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/platform/log.h"
#include "state/mivo_lock_manager.h"
#include "state/trophy_manager.h"
#include "state_views/lock_dialogs.h"
#include "state_views/lock_view.h"
#include "toolkit/mivo_base_view.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
eng::Node* makeLockBadge() {
    LockView* badge = LockView::create();
    if (badge) badge->addLockPng();
    return badge;
}

void celebrateUnlock(eng::Node* item) {
    MivoEffectLayer::getInstance()->addParticle("xiaoxing.plist", item);
    MivoSoundManager::getInstance()->onPlayEffect("lingling.mp3");
}

/// Puts the new-trophy pop-up ("TrophyOpenView") on the effect layer; false when it cannot be built.
bool announceTrophy(int type) {
    MivoBaseView* popup = MivoScreenManager::getInstance()->getViewFactory().create("TrophyOpenView");
    if (!popup) {
        ENG_LOG_ERROR("trophy", "the new-trophy pop-up could not be built; trophy %d is not announced", type);
        return false;
    }
    MivoEffectLayer::getInstance()->addChild(popup);
    return true;
}
}  // namespace

void installStateViewHooks() {
    MivoLockHooks locks;
    locks.showVideo = [] { MivoSDKManager::showRewardVideo(); };
    locks.openVideoDialog = openVideoLoading;
    locks.offerCoins = offerCoinPurchase;
    locks.closeVideoDialog = [] {
        if (MivoUiLayer* ui = MivoUiLayer::getInstance()) ui->removeChildByName("video_loading");
    };
    locks.makeBadge = makeLockBadge;
    locks.celebrate = celebrateUnlock;
    MivoLockManager::getInstance()->setHooks(std::move(locks));
    installCoinDialogs();
    TrophyManager::getInstance()->setAnnouncer(announceTrophy);
}
