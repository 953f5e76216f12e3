// The payment confirmation ("ministore/buyconfim.csb"): "yes" runs the payment it was opened
// with, "no" leaves everything as it was; either closes the dialog.
#pragma once

#include <functional>

#include "state_views/modal_dialog_view.h"

class BuyConfimView : public MivoModalView {
public:
    /// A new confirmation; null when it cannot be built.
    static BuyConfimView* create() { return eng::make<BuyConfimView>(); }
    BuyConfimView() { setName("BuyConfimView"); }

    /// Dims the screen and loads the dialog.
    void onRun() override;
    /// What "yes" runs (the payment and the unlock).
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

    /// Picks "yes" or "no"; takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButton(const std::string& name) override;

protected:
    Buttons buttons() const override;

private:
    std::function<void()> completion_;
};
