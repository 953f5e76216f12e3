// The map's mini-game entry: a pulsing button with the player's coin count, refreshed every
// 0.1 s so a payout shows at once. A tap opens the chooser of the three games on the UI layer.
#pragma once

#include "toolkit/mivo_button_view.h"

class MiniGameView : public MivoButtonView {
public:
    /// A new mini-game button; null when it cannot be built.
    static MiniGameView* create() { return eng::make<MiniGameView>(); }
    MiniGameView() { setName("MiniGameView"); }

    /// Loads "minigame/minigame.csb" at the bottom centre, starts the pulse, shows the coins.
    void onRun() override;
    /// Writes the coin count into "num", smaller when a long count would leave its pill.
    void update(float dt) override;
    /// Takes a touch on the button.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Opens the chooser when the touch began on the button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// Starts rewriting the coin count every 0.1 s.
    void onEnter() override;
    /// Stops rewriting the coin count.
    void onExit() override;

    /// The button ("minigame"), or null when the file lacks it.
    eng::Node* getButton() const { return UINode ? UINode->getChildByName("minigame") : nullptr; }

private:
    eng::Vec2 numRestScale{1, 1};  // the count's scale in the file
};
