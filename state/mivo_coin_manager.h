// Coin payments. A purchase is asked for with a price: without enough coins the not-enough-coins
// dialog opens and nothing is paid; otherwise the confirmation opens, and its "yes" takes the
// coins, writes the saved state at once and runs the completion that was pending (the unlock).
// The dialogs live above the model, so they reach this manager as registered callbacks.
#pragma once

#include <functional>

class MivoCoinManager {
public:
    using Completion = std::function<void()>;

    /// The dialogs a purchase opens; set once at start-up by the dialogs' module.
    struct Dialogs {
        /// Opens the not-enough-coins dialog.
        std::function<void()> openBuyFail;
        /// Opens the confirmation; its "yes" runs `onYes`.
        std::function<void(Completion onYes)> openBuyConfirm;
    };

    /// The manager, created on first use and never freed.
    static MivoCoinManager* getInstance();
    /// Tests only: forgets the manager, its dialogs and its pending completion.
    static void destroyInstance();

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
    MivoCoinManager() = default;
    /// The "yes" of the confirmation: pays if the coins still suffice, saves, completes.
    void pay(int price, const Completion& completion);
    void openBuyFail();

    Dialogs dialogs_;
    Completion pending_;
};
