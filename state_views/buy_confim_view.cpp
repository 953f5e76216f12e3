#include "state_views/buy_confim_view.h"

namespace {
constexpr const char* kButtons[] = {"yes", "no"};
}

void BuyConfimView::onRun() { loadDialog("ministore/buyconfim.csb"); }

bool BuyConfimView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(touch->getLocation());
    return true;
}

MivoModalView::Buttons BuyConfimView::buttons() const { return kButtons; }

void BuyConfimView::onButton(const std::string& name) {
    if (name == "yes" && completion_) {
        // The payment may open another dialog; the completion is moved out first so it runs once.
        auto pay = std::move(completion_);
        completion_ = nullptr;
        pay();
    }
    closeDialog();
}
