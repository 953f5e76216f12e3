/*
 * Runs a dialog with two buttons: either one closes it, but "minigame" opens the mini-game chooser
 * before that.
 */
#include "state/views/buy_fail_view.h"

#include "state/views/lock_dialogs.h"

void BuyFailView::onRun() { loadDialog("ministore/buyfail.csb"); }

bool BuyFailView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(UINode.get(), touch->getLocation(), {"close", "minigame"});
    return true;
}

void BuyFailView::onButton(const std::string& name) {
    if (name == "minigame") openMiniGameChooser();
    closeDialog();
}
