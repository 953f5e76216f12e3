/*
 * Lends out sprites that have no parent and makes another only when all are showing; an action
 * that detaches its sprite thereby returns it.
 */
#include "minigames/flourish_pool.h"

#include <utility>

#include "engine/core/node.h"

namespace minigame {

FlourishPool::FlourishPool(std::string picture, MakeAction makeAction)
    : picture_(std::move(picture)), makeAction_(std::move(makeAction)) {}

FlourishPool::Flourish* FlourishPool::take() {
    for (Flourish& kept : kept_)
        if (!kept.sprite->getParent()) {
            kept.sprite->stopAllActions();
            return &kept;
        }
    Flourish made{eng::Sprite::create(picture_), nullptr};
    if (!made.sprite) return nullptr;
    made.action = makeAction_();
    if (!made.action) return nullptr;
    kept_.push_back(std::move(made));
    // Points into kept_, so it is good only until a later take() grows the vector.
    return &kept_.back();
}

void FlourishPool::show(Flourish& flourish, eng::Node* into) {
    into->addChild(flourish.sprite.get());
    flourish.sprite->runAction(flourish.action.get());
}

}  // namespace minigame
