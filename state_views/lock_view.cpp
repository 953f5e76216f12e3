/*
 * Shows a lock badge whose symbol depends on whether a rewarded video is ready, and keeps the lock
 * manager's list of live badges in step with the stage.
 */
#include "state_views/lock_view.h"

#include "bridge/mivo_sdk_manager.h"
#include "state/mivo_lock_manager.h"
#include "toolkit/view_context.h"

bool LockView::init() {
    setName("lock_ad_buy");
    return true;
}

void LockView::addLockPng() {
    const char* picture = MivoSDKManager::isRewardVideoLoader() ? "lock_ad.png" : "lock_coin.png";
    eng::Sprite* symbol = eng::Sprite::create(picture);
    // Without its picture the badge simply stays empty.
    if (!symbol) return;
    symbol->setName("lock");
    symbol->setPosition(0, 0);
    addChild(symbol);
}

void LockView::changeLockPng() {
    // The old child goes first, so that just one is named "lock".
    removeChildByName("lock");
    addLockPng();
}

void LockView::onEnter() {
    eng::Sprite::onEnter();
    if (MivoLockManager* locks = ViewContext::of(engine()).locks) locks->addLiveBadge(this);
}

void LockView::onExit() {
    if (MivoLockManager* locks = ViewContext::of(engine()).locks) locks->removeLiveBadge(this);
    eng::Sprite::onExit();
}
