// The not-enough-coins dialog ("ministore/buyfail.csb"): earn coins (the mini-game chooser) or
// close; either closes the dialog.
#pragma once

#include "state_views/modal_dialog_view.h"

class BuyFailView : public MivoModalView {
public:
    /// A new not-enough-coins dialog; null when it cannot be built.
    static BuyFailView* create() { return eng::make<BuyFailView>(); }
    BuyFailView() { setName("BuyFailView"); }

    /// Dims the screen and loads the dialog.
    void onRun() override;
    /// Picks "close" or "minigame"; takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButton(const std::string& name) override;

protected:
    Buttons buttons() const override;
};
