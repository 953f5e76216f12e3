/*
 * Shows a caught picture in the basket with a parentless sprite from kept_, or a new one when none
 * is free. The landing sequence is built once around the fall, so drop() aims that same MoveTo at
 * a new end before each run.
 */
#include "minigames/fruit_heap.h"

#include "engine/core/actions_instant.h"
#include "engine/core/node.h"
#include "engine/media/texture.h"
#include "minigames/mini_game_kit.h"

namespace minigame {
namespace {
constexpr float kDropSeconds = 0.2f;
constexpr int kSpreadX = 40;   // points either side of the middle, in all
constexpr int kSpreadY = 30;
constexpr float kRestAbove = 10;
}  // namespace

void FruitHeap::drop(eng::Node* basket, eng::Texture2D* picture) {
    if (!basket || !picture) return;
    Fruit* fruit = freeFruit(picture);
    if (!fruit) return;
    eng::Sprite* sprite = fruit->sprite.get();
    const eng::Size box = basket->getContentSize();
    // For a basket 200 wide this is 100 + (0 to 39) - 20, so 80 to 119.
    const float x = 0.5f * box.width + float(randomInt(*basket) % kSpreadX) - 0.5f * float(kSpreadX);
    sprite->setPosition(x, box.height);
    basket->addChild(sprite, -1);
    // A picture 50 high comes to rest between 60 and 89.
    const float restY = sprite->getContentSize().height + kRestAbove + float(randomInt(*basket) % kSpreadY);
    fruit->fall->setEndPosition({x, restY});
    sprite->runAction(fruit->landing.get());
}

FruitHeap::Fruit* FruitHeap::freeFruit(eng::Texture2D* picture) {
    Fruit* fruit = nullptr;
    for (Fruit& kept : kept_) {
        if (kept.sprite->getParent()) continue;
        fruit = &kept;
        break;
    }
    if (!fruit) {
        Fruit made{eng::Sprite::createWithTexture(picture), eng::MoveTo::create(kDropSeconds, {}), nullptr};
        if (!made.sprite || !made.fall) return nullptr;
        // The sprite's own action holds this callback, so it keeps a NodeRef and not an owning
        // pointer.
        eng::NodeRef<eng::Sprite> self(made.sprite.get());
        made.landing = eng::Sequence::create({
            made.fall.get(),
            eng::CallFunc::create([self] {
                // Keeps the heap changing: the new fruit may sink out of sight again.
                eng::Node* heap = self ? self->getParent() : nullptr;
                if (heap && heap->getChildrenCount() > 1 && randomInt(*heap) % 2 == 1) self->removeFromParent();
            }),
        });
        if (!made.landing) return nullptr;
        kept_.push_back(std::move(made));
        return &kept_.back();
    }
    fruit->sprite->stopAllActions();
    fruit->sprite->setTexture(picture);
    // The last fruit may have had another size, and its rect would not fit this picture.
    fruit->sprite->setTextureRect({{0, 0}, picture->getContentSize()});
    return fruit;
}

}  // namespace minigame
