// The dialogs of the mini-games, one form for all three. Each dims the game and takes every
// touch. How to play: the first round's card, which a tap anywhere closes to start the game.
// Pause: "goon" resumes the game and closes the dialog, "back" resumes and closes the whole game.
// Game over: built with the final score, it pays the coins at once and shows both; "back" closes
// the game, "again" replaces it with a fresh game of the same kind. Its buttons answer only
// 0.8 s after it shows (dimmed till then), so a finger still hammering the game sees the payout.
// A game closes through the UI layer, which brings the banner back if the game hid it.
#pragma once

#include <functional>
#include <string>

#include "toolkit/mivo_button_view.h"
#include "engine/core/ref.h"

class MiniGameHowToView : public MivoButtonView {
public:
    /// The how-to-play card of `file`; start runs when a tap closes it. Null when it cannot be built.
    static MiniGameHowToView* create(std::string file, std::function<void()> start) {
        return eng::make<MiniGameHowToView>(std::move(file), std::move(start));
    }
    MiniGameHowToView(std::string file, std::function<void()> start);

    /// Dims the screen and loads the card.
    void onRun() override;
    /// Takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Closes the card and starts the game.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    std::string file_;
    std::function<void()> start_;
};

/// What a game hands its pause dialog.
struct MiniGamePauseSpec {
    std::string name;              ///< node name of the dialog (its class name)
    std::string file;              ///< studio file with "back" and "goon"
    std::function<void()> resume;  ///< wakes the game up
};

class MiniGamePauseView : public MivoButtonView {
public:
    /// A pause dialog for game; null when it cannot be built.
    static MiniGamePauseView* create(MiniGamePauseSpec spec, MivoBaseView* game) {
        return eng::make<MiniGamePauseView>(std::move(spec), game);
    }
    MiniGamePauseView(MiniGamePauseSpec spec, MivoBaseView* game);

    /// Dims the screen and loads the dialog.
    void onRun() override;
    /// Picks "back" or "goon"; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    MiniGamePauseSpec spec_;
    eng::NodeRef<MivoBaseView> game_;
};

/// What a game hands its game-over dialog.
struct MiniGameOverSpec {
    std::string name;                          ///< node name of the dialog (its class name)
    std::string file;                          ///< studio file with "back", "again", "score", "coin"
    int score = 0;
    int coins = 0;                             ///< paid when the dialog is built
    std::function<MivoBaseView*()> freshGame;  ///< a new game of the same kind (null on failure)
};

class MiniGameOverView : public MivoButtonView {
public:
    /// A game-over dialog for game, paying its coins; null when it cannot be built.
    static MiniGameOverView* create(MiniGameOverSpec spec, MivoBaseView* game) {
        return eng::make<MiniGameOverView>(std::move(spec), game);
    }
    MiniGameOverView(MiniGameOverSpec spec, MivoBaseView* game);

    /// Dims the screen, loads the dialog, shows score and coins and pays the coins.
    void onRun() override;
    /// Picks "back" or "again" once the buttons answer; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// How long after it shows the dialog's buttons answer.
    static constexpr float kButtonsWait = 0.8f;
    /// Whether the buttons answer yet.
    bool buttonsReady() const { return buttonsReady_; }

private:
    /// Dims the buttons and lights them kButtonsWait seconds later.
    void holdButtons();

    MiniGameOverSpec spec_;
    eng::NodeRef<MivoBaseView> game_;
    bool buttonsReady_ = false;
};

/// Closes a mini-game: removes it from the UI layer and restores the banner.
void closeMiniGame(MivoBaseView* game);
