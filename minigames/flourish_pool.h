// Pictures shown for a moment (a hammer's swing, a "+1" that flies up) kept with their action
// and shown again once they have left the tree, so a strike or a catch makes no new nodes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

namespace minigame {

class FlourishPool {
public:
    /// Makes the action a new flourish runs; it must end with the sprite leaving the tree.
    using MakeAction = std::function<eng::Action*()>;

    /// Flourishes of one picture, each with an action of its own from makeAction.
    FlourishPool(std::string picture, MakeAction makeAction);

    struct Flourish {
        eng::RefPtr<eng::Sprite> sprite;
        eng::RefPtr<eng::Action> action;
    };
    /// A free flourish: its sprite out of the tree with its actions stopped, to be set up as a
    /// new sprite would be. Makes one when every kept one is showing; null when the picture or
    /// the action is missing.
    Flourish* take();
    /// Adds the flourish's sprite to into and runs its action again from the start.
    static void show(Flourish& flourish, eng::Node* into);

private:
    std::string picture_;
    MakeAction makeAction_;
    std::vector<Flourish> kept_;
};

}  // namespace minigame
