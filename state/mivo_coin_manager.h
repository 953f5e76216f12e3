// Coin payments. A purchase is asked for with a price: without enough coins the not-enough-coins
// dialog opens and nothing is paid; otherwise the confirmation opens, and its "yes" takes the
// coins and runs the completion that was pending (the unlock), then writes the saved state at
// once, both changes in the same write.
// The dialogs live above the model, so they reach this manager as registered callbacks.
#pragma once

#include <functional>

#include "engine/core/current_instance.h"

class MivoData;
class MivoLocalManager;

class MivoCoinManager : public eng::CurrentInstance<MivoCoinManager> {
public:
    using Completion = std::function<void()>;

    /// The dialogs a purchase opens; set once at start-up by the dialogs' module.
    struct Dialogs {
        /// Opens the not-enough-coins dialog.
        std::function<void()> openBuyFail;
        /// Opens the confirmation; its "yes" runs `onYes`.
        std::function<void(Completion onYes)> openBuyConfirm;
    };

    /// The game's coin manager, no payment pending at start (a member of the Game).
    static MivoCoinManager* getInstance();
    /// Built by the Game, once per run: it pays from the record and saves through the
    /// saved-state manager.
    MivoCoinManager(MivoData& data, MivoLocalManager& local) : data_(data), local_(local) {}

    /// Registers the dialogs a purchase opens.
    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    /// The completion to run after the next successful payment (the buy dialog sets it).
    void setPendingCompletion(Completion completion) { pending_ = std::move(completion); }
    /// Whether a completion is waiting for a payment.
    bool hasPendingCompletion() const { return bool(pending_); }

    /// Asks for a payment of `price` coins: the not-enough-coins dialog (dropping the pending
    /// completion) or the confirmation whose "yes" pays, saves and completes.
    void onBuy(int price);

private:
    /// The "yes" of the confirmation: pays if the coins still suffice, saves, completes.
    void pay(int price, const Completion& completion);
    void openBuyFail();

    MivoData& data_;
    MivoLocalManager& local_;
    Dialogs dialogs_;
    Completion pending_;
};
