#include "state/views/buy_confim_view.h"

void BuyConfimView::onRun() { loadDialog("ministore/buyconfim.csb"); }

bool BuyConfimView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(UINode.get(), touch->getLocation(), {"yes", "no"});
    return true;
}

void BuyConfimView::onButton(const std::string& name) {
    if (name == "yes" && completion_) {
        // The payment may open another dialog; the completion is moved out first so it runs once.
        auto pay = std::move(completion_);
        completion_ = nullptr;
        pay();
    }
    closeDialog();
}
