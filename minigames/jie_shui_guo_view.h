// Catch the fruit: sixty seconds in which fruits and bombs fall from the top (one or two every
// 2 s) and the player slides a basket left and right. Every 0.1 s the first listed item over the
// basket's opening is caught: a fruit scores a point and drops onto the heap in the basket, a
// bomb ends the game at once. The score is paid out in coins by the game-over dialog.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "minigames/flourish_pool.h"
#include "minigames/fruit_heap.h"
#include "minigames/timed_mini_game_view.h"

class ShuiGuoView;

class JieShuiGuoView : public TimedMiniGameView {
public:
    /// A new game (60 s, score 0); null when its studio files lack a node it needs.
    static JieShuiGuoView* create() { return eng::make<JieShuiGuoView>(); }
    JieShuiGuoView();

    /// Builds the screen, shows clock and score, adds the pause button, starts the first spawn.
    void onRun() override;
    /// The 2-s spawn tick: one item, sometimes two.
    void updateShow(float dt);
    /// One new falling item.
    void onAddShuiGuo();
    /// The 0.1-s catch tick.
    void updateHit(float dt);
    /// Catches at most one item over the basket's opening.
    void onDecodeHit();
    /// Stops the game, freezes the items and shows the game-over dialog 0.1 s later.
    void onGameOver() override;
    /// A touch on the basket picks it up; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// The picked-up basket follows the finger's x.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {}

    /// Starts the clock, the 2-s spawn tick and the 0.1-s catch tick.
    void onEnter() override;
    /// Stops the ticks and the clock.
    void onExit() override;

    /// Items still falling, in order of appearance.
    std::vector<ShuiGuoView*> getShuiGuos() const;
    /// The same list as kept, gone entries included, without copying it.
    const std::vector<eng::NodeRef<ShuiGuoView>>& getShuiGuoRefs() const { return fruits; }
    /// An item leaves the list.
    void removeShuiGuo(ShuiGuoView* item);
    /// The basket's holder "lanzi_hou" and the basket proper "lanzi".
    eng::Node* getBasketHolder() const;
    eng::Node* getBasket() const;

protected:
    /// Freezes the game view and every falling item.
    void holdGame() override;
    /// Thaws them with their pictures.
    void resumeGame() override;

private:
    /// An item that has landed, been caught or gone, to fall again as the next one; or null.
    ShuiGuoView* spentItem() const;
    /// Whether the item's centre is over the basket's opening.
    bool isOverBasket(ShuiGuoView* item) const;
    /// A copy of the fruit drops onto the heap; scores and shows "+1".
    void catchFruit(ShuiGuoView* item, eng::Vec2 world);

    std::vector<eng::NodeRef<ShuiGuoView>> fruits;
    minigame::FlourishPool plusOnes_;
    minigame::FruitHeap heap_;
};
