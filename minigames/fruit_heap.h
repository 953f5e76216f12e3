// The heap of caught fruit in the catch game's basket: a caught fruit's copy drops onto the
// basket behind its picture, and sinks out of sight again half the time once the heap has
// another, so the heap changes as it grows. A copy that sank is kept with its drop and lands
// again as a later catch: a catch makes nothing new unless the heap is higher than ever before.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

namespace eng {
class Node;
class Texture2D;
}  // namespace eng

namespace minigame {

class FruitHeap {
public:
    /// Drops a copy of the picture onto the basket: from its top edge at a random x near its
    /// middle to a random height over 0.2 s, drawn behind the basket's own picture.
    void drop(eng::Node* basket, eng::Texture2D* picture);
    /// Copies made so far, on the heap or sunk.
    size_t keptCount() const { return kept_.size(); }

private:
    struct Fruit {
        eng::RefPtr<eng::Sprite> sprite;
        eng::RefPtr<eng::MoveTo> fall;
        eng::RefPtr<eng::Action> landing;  // the fall, then perhaps the sink
    };
    /// A copy out of the tree showing the picture whole, as a new one would; null on failure.
    Fruit* freeFruit(eng::Texture2D* picture);

    std::vector<Fruit> kept_;
};

}  // namespace minigame
