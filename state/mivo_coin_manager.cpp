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
    if (MivoData::getInstance()->getCoinNum() < price) {
        openBuyFail();
        return;
    }
    if (!dialogs_.openBuyConfirm) {
        ENG_LOG_WARN("coins", "no confirmation dialog registered; nothing is paid");
        return;
    }
    // The manager outlives every dialog, but a fresh one after a reset must not be confused
    // with this one: the dialog asks for the current manager.
    dialogs_.openBuyConfirm([price, completion] { getInstance()->pay(price, completion); });
}

void MivoCoinManager::pay(int price, const Completion& completion) {
    MivoData* data = MivoData::getInstance();
    // The coins are checked again: whatever happened while the dialog was open, they never go
    // below zero.
    if (data->getCoinNum() < price) {
        openBuyFail();
        return;
    }
    // The coins taken and what they bought (the unlock marks a kept purchase) reach the disk in
    // one write: a crash never keeps the one without the other.
    MivoLocalManager::getInstance()->onWriteTogether([&] {
        data->setCoinNum(data->getCoinNum() - price);
        if (completion) completion();
    });
}

void MivoCoinManager::openBuyFail() {
    if (dialogs_.openBuyFail) dialogs_.openBuyFail();
    else ENG_LOG_WARN("coins", "not enough coins, and no dialog registered to say so");
}
