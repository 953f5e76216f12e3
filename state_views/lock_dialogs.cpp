/*
 * Builds the unlock dialogs and puts them on their game's UI layer. offerCoinPurchase opens the
 * buy dialog with the unlock as its completion, and the buy dialog passes that to the coin
 * manager. installCoinDialogs gives the same manager the openers for its next dialogs, so it has
 * to run before a purchase needs them.
 */
#include "state_views/lock_dialogs.h"

#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/mivo_view_factory.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"
#include "state/mivo_coin_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "state_views/buy_confim_view.h"
#include "state_views/buy_fail_view.h"
#include "state_views/buy_view.h"
#include "state_views/video_loading_view.h"
#include "toolkit/mivo_base_view.h"
#include "toolkit/view_context.h"

namespace {
constexpr const char* kChooserView = "SelectGameView";

/// Puts a dialog on its game's UI layer (a dialog that failed to build is skipped).
void showDialog(eng::Node* dialog) {
    // The dialog is needed to find its game, so null must be caught before engine() is called on
    // it.
    if (!dialog) return;
    if (MivoUiLayer* ui = ViewContext::of(dialog->engine()).uiLayer.get()) ui->addChild(dialog);
}

void openBuyConfirm(std::function<void()> onYes) {
    BuyConfimView* confirm = BuyConfimView::create();
    if (!confirm) return;
    // Set before the dialog is shown, so "yes" has something to run from the first touch.
    confirm->setCompletion(std::move(onYes));
    showDialog(confirm);
}
}  // namespace

void offerCoinPurchase(eng::Node* item) {
    BuyView* buy = BuyView::create();
    if (!buy) return;
    // The item may be gone (a scene switch) by the time the payment is confirmed.
    MivoLockManager* locks = ViewContext::of(buy->engine()).locks;
    // The node reference yields null once the item is gone; the open lock is then cleared instead
    // of unlocking a dead node.
    buy->setCompletion([locks, ref = eng::NodeRef<eng::Node>(item)] {
        if (eng::Node* live = ref.get()) locks->onUnlockByCoins(live);
        else locks->setOpenLock(nullptr);
    });
    buy->addCoinNum(kUnlockPrice);
    showDialog(buy);
}

void openVideoLoading() { showDialog(VideoLoadingView::create()); }

void installCoinDialogs(MivoCoinManager& coins) {
    coins.setDialogs({[] { showDialog(BuyFailView::create()); }, openBuyConfirm});
}

void openMiniGameChooser(ViewContext& game) {
    MivoViewFactory& views = game.screens->getViewFactory();
    // Asking first turns an unregistered chooser into a log line; the dialogs that call this close
    // in either case.
    if (!views.hasBuilder(kChooserView)) {
        ENG_LOG_INFO("minigame", "no view is registered as \"%s\"; the mini-game chooser does not open",
                     kChooserView);
        return;
    }
    showDialog(views.create(kChooserView));
}
