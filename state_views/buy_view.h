// The buy dialog ("ministore/buy.csb"): how many coins the player has against the price, a bar
// of how far they are from affording it, and three buttons: buy (on to the payment), earn coins
// (the mini-game chooser) and close.
#pragma once

#include <functional>

#include "state_views/modal_dialog_view.h"

class BuyView : public MivoModalView {
public:
    /// A new buy dialog; null when it cannot be built.
    static BuyView* create() { return eng::make<BuyView>(); }
    BuyView() { setName("BuyView"); }

    /// Dims the screen and loads the dialog.
    void onRun() override;

    /// The price, in coins.
    virtual int getCoinNum() const { return CoinNum; }
    virtual void setCoinNum(int price) { CoinNum = price; }
    /// Sets the price and shows the player's coins ("num"), the price ("max") and the bar
    /// ("progress") at coins / price.
    void addCoinNum(int price);
    /// What a confirmed payment runs (the unlock); set before the dialog goes on stage.
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

    /// Picks "buy", "minigame" or "close" under "buy"; takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButton(const std::string& name) override;

protected:
    Buttons buttons() const override;

private:
    int CoinNum = 0;
    std::function<void()> completion_;
};
