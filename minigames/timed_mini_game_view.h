// What whack-a-mole and catch the fruit share: a one-minute clock shown as "MM:SS" in "shijian"
// that ends the game one tick after 00:00 with the time-up sound, the score in "score", the
// top button bar hidden while the game is on stage, the how-to-play card and the pause dialog
// (both over the frozen game), and the game-over dialog 0.1 s after the end, paying the score
// in coins. A game whose studio file lacks a node it needs is refused when it is built.
#pragma once

#include <functional>
#include <string>

#include "toolkit/mivo_base_view.h"

/// Where a game's dialogs and time-up sound live, and the dialogs' names.
struct TimedMiniGameFiles {
    std::string folder;     ///< "minigame/dishu": holds pause.csb, gameover.csb and guoguan.mp3
    std::string pauseView;  ///< node names of the two dialogs
    std::string overView;
    std::function<MivoBaseView*()> freshGame;  ///< a new game of the same kind, for "again"
};

class TimedMiniGameView : public MivoBaseView {
public:
    static constexpr int kGameSeconds = 60;

    /// A game fills the screen: nothing under it answers, a mole missed or a tap beside the basket included.
    bool coversScreen() const override { return true; }

    /// Builds the game; refuses it when its build found a needed node missing.
    bool init() override;

    /// Shows the clock, or ends the game once the time is below zero.
    void onChangeTimer();
    /// Writes the score into "score".
    void onChangeScore();
    /// The 1-s tick: one second less.
    void updateTimer(float dt);
    /// Stops the game and shows the game-over dialog 0.1 s later; only the first call counts.
    virtual void onGameOver() = 0;
    /// The pause button: freezes the game and opens the pause dialog.
    void onPause();
    /// The first round's how-to-play card ("howto.csb" of the game's folder) over the frozen
    /// game, which starts when a tap closes the card.
    void showHowToPlay();

    /// Hides the top bar and starts the clock.
    void onEnter() override;
    /// Shows the top bar again and stops the clock.
    void onExit() override;

    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    int getTimer() const { return timer; }
    void setTimer(int seconds) { timer = seconds; }
    bool getIsOver() const { return over; }

protected:
    explicit TimedMiniGameView(TimedMiniGameFiles files) : files_(std::move(files)) {}

    /// The build found every node: the game may be shown.
    void setComplete() { complete = true; }
    /// Sets the over flag; false when the game was over already (so nothing is paid twice).
    bool markOver();
    /// The game-over dialog with the score, 0.1 s from now.
    void showGameOverLater();
    /// Freezes the game: its clock and spawns, and every item out with its picture.
    virtual void holdGame() = 0;
    /// Thaws what holdGame froze.
    virtual void resumeGame() = 0;

    int timer = kGameSeconds;
    bool over = false;
    int score = 0;

private:
    TimedMiniGameFiles files_;
    bool complete = false;  // the studio files held every node the game needs
};
