// The lock badge on a locked list icon: a video symbol while a rewarded video is ready, a coin
// symbol otherwise. Live badges register with the lock manager so they can be re-picked when
// the readiness changes.
#pragma once

#include "engine/media/sprite.h"
#include "state/mivo_lock_manager.h"

class LockView : public eng::Sprite, public MivoLockBadge {
public:
    /// An empty badge named "lock_ad_buy"; addLockPng gives it its symbol.
    static LockView* create() { return eng::make<LockView>(); }
    bool init() override;

    /// Adds the child "lock" showing "lock_ad.png" (video ready) or "lock_coin.png".
    void addLockPng();
    /// Replaces the symbol by the one for the current readiness.
    void changeLockPng() override;

    void onEnter() override;
    void onExit() override;
};
