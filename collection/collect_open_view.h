// The new-card pop-up ("collect/collect.csb"), shown on the effect layer when a card is earned:
// turning rays behind the card, which pulses beside a trail of sparkles; after 4 s the rays go,
// and card and sparkles fly in 1 s to the top bar's collect button, shrinking, to show where
// the album is. The pop-up then leaves. Play goes on under it: it takes no touch, so a drag that
// earned the card is not cut short.
#pragma once

#include "toolkit/mivo_base_view.h"

class CollectOpenView : public MivoBaseView {
public:
    /// Seconds the card is shown before it flies to the collect button.
    static constexpr float kShowSeconds = 4.0f;
    /// Seconds of the flight.
    static constexpr float kFlightSeconds = 1.0f;

    /// A pop-up announcing card id; null when it cannot be built.
    static CollectOpenView* create(int id);
    explicit CollectOpenView(int id) : cardId_(id) { setName("CollectOpenView"); }
    /// Nothing under the pop-up answers while it plays.
    bool coversScreen() const override { return true; }

    /// Dims the screen, loads the pop-up and starts its show.
    void onRun() override;
    /// Stops the flight's sound if the pop-up is cleared away early (a scene switch).
    void onExit() override;

    /// The card being announced.
    int getCardId() const { return cardId_; }

private:
    /// Turns the rays for ever.
    void turnRays(eng::Node* rays);
    /// Sends card and sparkles to the collect button, then removes the pop-up.
    void flyToCollectButton();

    int cardId_;
};
