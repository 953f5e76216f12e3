// The mini-game chooser: a dimmed, modal panel with a button per game and a close button. Its
// own listener takes every touch and it covers the screen, so nothing beneath it hears one. A game opens full-screen on the UI layer with the banner
// hidden; every button closes the chooser. Opening it asks the host for an interstitial.
#pragma once

#include "toolkit/mivo_button_view.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class SelectGameView : public MivoButtonView {
public:
    /// A new chooser; null when it cannot be built.
    static SelectGameView* create() { return eng::make<SelectGameView>(); }
    SelectGameView() { setName("SelectGameView"); }

    /// Dims the screen, loads "minigame/selectgame.csb" and asks for an interstitial.
    void onRun() override;
    bool coversScreen() const override { return true; }
    /// Picks the button under the finger ("close" first); always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked button: closes, or opens its game and closes.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// Registers the chooser's own listener (not the base view's), then enters.
    void onEnter() override;
    /// Removes the listener.
    void onExit() override;

private:
    /// The game of a button's name, freshly built; null for "close" or on failure.
    static MivoBaseView* createGame(const std::string& button);
    /// Frees the pictures decoded ahead for every game but the one of the button.
    void dropOtherGamesPictures(const std::string& button);
    /// A game just opened from the chooser shows its how-to-play card first.
    static void showHowToPlay(MivoBaseView* game);

    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
};
