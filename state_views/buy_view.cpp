/*
 * Shows the player's coins against a price and routes the three buttons. addCoinNum fills the
 * labels and the bar of the loaded file and keeps the price; onButton later hands that price and
 * the stored completion to the coin manager. The completion therefore has to be set before the buy
 * button is released.
 */
#include "state_views/buy_view.h"

#include <string>

#include "engine/media/label.h"
#include "engine/ui/loading_bar.h"
#include "state/mivo_coin_manager.h"
#include "state/mivo_data.h"
#include "state_views/lock_dialogs.h"
#include "toolkit/label_fit.h"

namespace {
// Room for the coins left of the slash and for the price right of it (the file's units).
constexpr float kCountRoom = 200;
// These are lookup paths, while onButton receives the node's own name: "buy/minigame" is found
// here and arrives there as "minigame".
constexpr const char* kButtons[] = {"buy/buy", "buy/minigame", "buy/close"};
}  // namespace

void BuyView::onRun() { loadDialog("ministore/buy.csb"); }

void BuyView::addCoinNum(int price) {
    setCoinNum(price);
    const int coins = game().data->getCoinNum();
    eng::Node* ui = UINode.get();
    for (const auto& [path, value] : {std::pair{"buy/num", coins}, std::pair{"buy/max", price}}) {
        if (auto* label = dynamic_cast<eng::Label*>(findPart(ui, path))) {
            const eng::Vec2 rest{label->getScaleX(), label->getScaleY()};
            label->setString(std::to_string(value));
            fitLabelWidth(label, rest, kCountRoom);
        }
    }
    // With 4 coins and a price of 10 the bar gets 40.
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(findPart(ui, "buy/progress"))) {
        // A free item is already affordable; the bar clamps anything beyond full.
        bar->setPercent(price > 0 ? float(coins) * 100.0f / float(price) : 100.0f);
    }
}

bool BuyView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(touch->getLocation());
    return true;
}

MivoModalView::Buttons BuyView::buttons() const { return kButtons; }

void BuyView::onButton(const std::string& name) {
    if (name == "buy") {
        MivoCoinManager* coins = game().coins;
        // The completion goes in before onBuy, so the purchase finds it in place.
        coins->setPendingCompletion(completion_);
        coins->onBuy(getCoinNum());
    } else if (name == "minigame") {
        openMiniGameChooser(game());
    } else if (name != "close") {
        return;
    }
    closeDialog();
}
