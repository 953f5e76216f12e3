// The one-shot effects used all over the game: a pop, a squash, a celebration burst and the
// rising balloons of a cheer; and the full turn that spinners and rays repeat.
#pragma once

#include <functional>

#include "engine/core/current_instance.h"
#include "engine/core/ref.h"

namespace eng {
class Action;
class Node;
class ScaleTo;
class Sequence;
}  // namespace eng

/// The pop of playBigToSmall (without a callback) kept to be played again, on one node at a
/// time: a pop played over and over allocates nothing after the first.
class MivoKeptPop {
public:
    /// Pops the node from its present scale; while the kept pop still plays on another node,
    /// that one finishes and a new pop is kept.
    void play(eng::Node* node);

private:
    eng::RefPtr<eng::ScaleTo> grow_, settle_;
    eng::RefPtr<eng::Action> pop_;
};

class MivoEffectManager : public eng::CurrentInstance<MivoEffectManager> {
public:
    /// The game's effect manager (a member of the Game).
    static MivoEffectManager* getInstance();
    /// Built by the Game, once per run.
    MivoEffectManager() = default;

    /// Pop: the node grows to 1.2 times its scale and back (0.2 s each, back-out easing). A
    /// callback given runs 0.4 s later, when the pop is over.
    void playBigToSmall(eng::Node* node, std::function<void()> callback);
    /// Squash: the node narrows to 0.8 of its x scale and back (0.2 s each, back-out easing).
    void playFineToWide(eng::Node* node);
    /// Celebration: one of the bursts "sanhua1.plist" to "sanhua3.plist" at the node's
    /// position, picked at random, and the sound "lingling.mp3".
    void addDressUpPar(eng::Node* node);
    /// Eight balloons ("common/qiu1.png" to "qiu4.png", each twice) at `scale` rise on `onto`
    /// from just below the bottom edge until their centres reach the top edge, at 1/5 to 4/5
    /// of the width, each in a random 1.0 to 2.9 s (the second four start 0.8 s late), then
    /// remove themselves.
    void addBalloons(eng::Node* onto, float scale);

    virtual ~MivoEffectManager() = default;

};

/// One clockwise turn of the node in two half turns of `halfTurnSeconds`, ending back at 0
/// degrees so that a repeat starts from the same place; for the node to run.
eng::Sequence* makeFullTurn(eng::Node* node, float halfTurnSeconds);
