// Whack-a-mole: sixty seconds in which moles and bombs pop out of ten holes, ever faster (every
// 2 s at first, 0.05 s sooner each time, never under 0.8 s). A struck mole scores a point, a
// struck bomb ends the game 0.3 s later; time running out ends it too. The score is paid out
// in coins by the game-over dialog. Full-screen on the UI layer; it takes every touch.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "minigames/flourish_pool.h"
#include "minigames/timed_mini_game_view.h"

class DiShuView;

class DaDiShuView : public TimedMiniGameView {
public:
    static constexpr int kHoles = 10;

    /// A new game (60 s, score 0); null when its studio files lack a node it needs.
    static DaDiShuView* create() { return eng::make<DaDiShuView>(); }
    DaDiShuView();

    /// Builds the screen, shows clock and score, adds the pause button, starts the first spawn.
    void onRun() override;
    /// The spawn tick: one mole (sometimes two), then the next tick 0.05 s sooner.
    void updateShow(float dt);
    /// Puts a new mole or bomb into a free hole (none when all ten are taken).
    void onAddDiShu();
    /// Stops the game and shows the game-over dialog 0.1 s later.
    void onGameOver() override;
    /// Strikes the earliest listed mole under the finger; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    /// Starts the clock and the spawn tick (the first mole 2 s in).
    void onEnter() override;
    /// Stops the spawn tick and the clock.
    void onExit() override;

    /// Moles and bombs out of their holes, in order of appearance.
    std::vector<DiShuView*> getDiShus() const;
    /// The same list as kept, gone entries included, without copying it.
    const std::vector<eng::NodeRef<DiShuView>>& getDiShuRefs() const { return moles; }
    /// A mole leaves the list (its hole is free again).
    void removeDiShu(DiShuView* mole);
    /// The hole node "dishuN", or null.
    eng::Node* getHole(int n) const;

protected:
    /// Freezes the game view and every mole with its sprite.
    void holdGame() override;
    /// Thaws them.
    void resumeGame() override;

private:
    /// The hole's own mole when it has gone and can come up again, or null.
    DiShuView* keptMoleIn(eng::Node* hole) const;
    /// The hammer and, for a mole, the "+1" over the struck sprite.
    void showStrike(DiShuView* struck);

    std::vector<eng::NodeRef<DiShuView>> moles;
    minigame::FlourishPool hammers_;
    minigame::FlourishPool plusOnes_;
};
