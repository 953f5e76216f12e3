/*
 * Fills in the callbacks through which the state managers reach their views. installStateViewHooks
 * gathers the lock hooks in one struct and hands it over, then sets up the coin dialogs and the
 * trophy announcer. Two of the lambdas hold the game context by reference, so it must stay alive
 * while they can be called.
 */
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
#include "toolkit/view_context.h"

namespace {
eng::Node* makeLockBadge() {
    LockView* badge = LockView::create();
    // A badge that could not be built is returned as null.
    if (badge) badge->addLockPng();
    return badge;
}

void celebrateUnlock(eng::Node* item) {
    // The item leads to its game's effects and sound, so without one there is nothing to play.
    if (!item) return;
    ViewContext& game = ViewContext::of(item->engine());
    game.effectLayer->addParticle("xiaoxing.plist", item);
    game.sound->onPlayEffect("lingling.mp3");
}

/// Puts the new-trophy pop-up ("TrophyOpenView") on the effect layer; false when it cannot be built.
bool announceTrophy(ViewContext& game, int type) {
    MivoBaseView* popup = game.screens->getViewFactory().create("TrophyOpenView");
    if (!popup) {
        ENG_LOG_ERROR("trophy", "the new-trophy pop-up could not be built; trophy %d is not announced", type);
        // The result tells the trophy manager that the player saw no pop-up.
        return false;
    }
    game.effectLayer->addChild(popup);
    return true;
}
}  // namespace

void installStateViewHooks(ViewContext& game) {
    MivoLockHooks locks;
    locks.showVideo = [] { MivoSDKManager::showRewardVideo(); };
    locks.openVideoDialog = openVideoLoading;
    locks.offerCoins = offerCoinPurchase;
    locks.closeVideoDialog = [&game] {
        // The layer is looked up at call time, so one that is gone is skipped. The name must match
        // the one VideoLoadingView gives itself.
        if (MivoUiLayer* ui = game.uiLayer.get()) ui->removeChildByName("video_loading");
    };
    locks.makeBadge = makeLockBadge;
    locks.celebrate = celebrateUnlock;
    game.locks->setHooks(std::move(locks));
    installCoinDialogs(*game.coins);
    game.trophies->setAnnouncer([&game](int type) { return announceTrophy(game, type); });
}
