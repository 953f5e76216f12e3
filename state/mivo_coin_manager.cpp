#include "state/mivo_coin_manager.h"

#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"

MivoCoinManager* MivoCoinManager::getInstance() { return instance(); }

void MivoCoinManager::onBuy(int price) {
    ENG_FAIL_IF(price < 0, "a price is never negative");
    Completion completion = std::move(pending_);
    pending_ = nullptr;
    if (data_.getCoinNum() < price) {
        openBuyFail();
        return;
    }
    if (!dialogs_.openBuyConfirm) {
        ENG_LOG_WARN("coins", "no confirmation dialog registered; nothing is paid");
        return;
    }
    // The manager outlives every dialog (the Game tears the node tree down first).
    dialogs_.openBuyConfirm([this, price, completion] { pay(price, completion); });
}

void MivoCoinManager::pay(int price, const Completion& completion) {
    // The coins are checked again: whatever happened while the dialog was open, they never go
    // below zero.
    if (data_.getCoinNum() < price) {
        openBuyFail();
        return;
    }
    // The coins taken and what they bought (the unlock marks a kept purchase) reach the disk in
    // one write: a crash never keeps the one without the other.
    local_.onWriteTogether([&] {
        data_.setCoinNum(data_.getCoinNum() - price);
        if (completion) completion();
    });
}

void MivoCoinManager::openBuyFail() {
    if (dialogs_.openBuyFail) dialogs_.openBuyFail();
    else ENG_LOG_WARN("coins", "not enough coins, and no dialog registered to say so");
}
