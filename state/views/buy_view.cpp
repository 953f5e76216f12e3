/*
 * Shows the player's coins against a price and turns a released button into a purchase, the
 * mini-game chooser or a plain close. addCoinNum stores the price that onButton later reads back
 * for the purchase, so it has to run before the buy button is used, and after the studio file is
 * loaded because its labels are looked up there.
 */
#include "state/views/buy_view.h"

#include <string>

#include "engine/media/label.h"
#include "engine/ui/loading_bar.h"
#include "state/mivo_coin_manager.h"
#include "state/mivo_data.h"
#include "state/views/lock_dialogs.h"

void BuyView::onRun() { loadDialog("ministore/buy.csb"); }

void BuyView::addCoinNum(int price) {
    setCoinNum(price);
    const int coins = MivoData::getInstance()->getCoinNum();
    eng::Node* ui = UINode.get();
    if (auto* num = dynamic_cast<eng::Label*>(findChildPath(ui, "buy/num"))) num->setString(std::to_string(coins));
    if (auto* max = dynamic_cast<eng::Label*>(findChildPath(ui, "buy/max"))) max->setString(std::to_string(price));
    // With 5 coins and a price of 10 the bar gets 50. Testing the price first also avoids a
    // division by zero.
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(findChildPath(ui, "buy/progress"))) {
        // A free item is already affordable; the bar clamps anything beyond full.
        bar->setPercent(price > 0 ? float(coins) * 100.0f / float(price) : 100.0f);
    }
}

bool BuyView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(UINode.get(), touch->getLocation(), {"buy/buy", "buy/minigame", "buy/close"});
    return true;
}

void BuyView::onButton(const std::string& name) {
    if (name == "buy") {
        MivoCoinManager* coins = MivoCoinManager::getInstance();
        coins->setPendingCompletion(completion_);
        coins->onBuy(getCoinNum());
    } else if (name == "minigame") {
        openMiniGameChooser();
    } else if (name != "close") {
        // An unknown name leaves the dialog open.
        return;
    }
    closeDialog();
}
