// The pause and game-over dialogs of the mini-games, one form for all three. Both dim the game
// and take every touch. Pause: "goon" resumes the game and closes the dialog, "back" resumes and
// closes the whole game. Game over: built with the final score, it pays the coins at once and
// shows both; "back" closes the game, "again" replaces it with a fresh game of the same kind.
// A game closes through the UI layer, which brings the banner back if the game hid it.
#pragma once

#include <functional>
#include <string>

#include "toolkit/mivo_button_view.h"
#include "engine/core/ref.h"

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
    /// Picks "back" or "again"; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    MiniGameOverSpec spec_;
    eng::NodeRef<MivoBaseView> game_;
};

/// Closes a mini-game: removes it from the UI layer and restores the banner.
void closeMiniGame(MivoBaseView* game);
