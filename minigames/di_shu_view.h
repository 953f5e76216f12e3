// One mole or bomb of the whack-a-mole game, living in a hole. It pops up, waits and goes back
// down; struck, it freezes, and 0.3 s later a mole scores and jumps back into its hole while a
// bomb explodes. Until then its hole stays taken.
#pragma once

#include "toolkit/mivo_base_view.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

class DaDiShuView;

class DiShuView : public MivoBaseView {
public:
    /// A new mole or bomb (one chance in four of a bomb), already popping up; null on failure.
    static DiShuView* create() { return eng::make<DiShuView>(); }
    DiShuView() { setName("DiShuView"); }

    /// Decides mole or bomb and starts the pop-up.
    void onRun() override;
    /// Comes up again out of its hole as a new mole or bomb, as a fresh one would: a hole keeps
    /// its view, pictures and actions from one mole to the next.
    void popUp();
    /// True once it has gone (back down, scored or exploded) and left the game's list.
    bool hasLeft() const { return IsDied && !getSprite(); }
    /// It went back down (hit false) or was struck (hit true).
    void onDied(bool hit);

    /// The picture that pops up ("dishu"), or null.
    eng::Node* getSprite() const { return getChildByName("dishu"); }

    int getDiShuPos() const { return DiShuPos; }
    void setDiShuPos(int hole) { DiShuPos = hole; }
    DaDiShuView* getGameView() const { return GameView.get(); }
    void setGameView(DaDiShuView* game) { GameView = game; }
    bool getIsZhaDan() const { return IsZhaDan; }
    void setIsZhaDan(bool bomb) { IsZhaDan = bomb; }
    bool getIsDied() const { return IsDied; }
    void setIsDied(bool died) { IsDied = died; }

private:
    /// Leaves the game's list and empties the hole.
    void leave();
    /// The struck mole scores and jumps home; the struck bomb explodes.
    void onStruck();

    /// The kept picture of a mole or a bomb, made at its first use.
    eng::Sprite* pictureFor(bool bomb);
    /// The kept action of that name, made by `make` at its first use.
    eng::Action* kept(eng::RefPtr<eng::Action>& action, eng::Action* (*make)(DiShuView*));

    eng::RefPtr<eng::Sprite> mole_, bomb_;
    eng::RefPtr<eng::Action> rise_, struck_, jumpHome_;  // pop-up and back, the 0.3-s freeze, the jump home
    int DiShuPos = 0;
    eng::NodeRef<DaDiShuView> GameView;
    bool IsZhaDan = false;
    bool IsDied = false;
};
