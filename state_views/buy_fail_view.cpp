/*
 * Shows the not-enough-coins dialog and answers its two buttons.
 */
#include "state_views/buy_fail_view.h"

#include "state_views/lock_dialogs.h"

namespace {
constexpr const char* kButtons[] = {"close", "minigame"};
}

void BuyFailView::onRun() { loadDialog("ministore/buyfail.csb"); }

bool BuyFailView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(touch->getLocation());
    return true;
}

MivoModalView::Buttons BuyFailView::buttons() const { return kButtons; }

void BuyFailView::onButton(const std::string& name) {
    // The chooser opens before closeDialog, which may free this view, and game() is reached
    // through the view.
    if (name == "minigame") openMiniGameChooser(game());
    closeDialog();
}
