// Catch the fruit: an item is caught only with its centre over the basket's opening (never
// below the basket's anchor), one item per 0.1-s tick, and a caught bomb ends the game at once,
// paying the score so far; the basket follows the finger's x without bounds; pausing freezes
// the falling items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/minigames/minigame_fixture.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/shui_guo_view.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace minigames::testing {
namespace {

class JieShuiGuoTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game_ = openGame<JieShuiGuoView>("jieshuiguo", "JieShuiGuoView");
        ASSERT_NE(game_.get(), nullptr);
        // Only the items a test places fall: the spawned ones are taken away.
        for (ShuiGuoView* item : game()->getShuiGuos()) item->onDied();
        game()->unschedule("updateShow");
    }
    JieShuiGuoView* game() const { return game_.get(); }
    /// The basket's anchor in window points.
    eng::Vec2 basketAnchor() const { return pointOf(game()->getBasket()); }
    /// A new listed item standing still just over the basket's anchor (a bomb when asked).
    ShuiGuoView* placeItem(eng::Vec2 offset, bool bomb) {
        game()->onAddShuiGuo();
        ShuiGuoView* item = game()->getShuiGuos().back();
        item->setIsZhaDan(bomb);
        item->stopAllActions();
        item->setPosition(game()->convertToNodeSpace(basketAnchor() + offset));
        return item;
    }

    eng::NodeRef<JieShuiGuoView> game_;
};

TEST_F(JieShuiGuoTest, OnlyACentreOverTheOpeningIsCaughtOneItemATick) {
    const struct {
        float dy;
        bool caught;
    } cases[] = {{20, true}, {0, true}, {-1, false}, {-30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        const int before = game()->getScore();
        ShuiGuoView* item = placeItem({0, c.dy}, false);
        game()->onDecodeHit();
        EXPECT_EQ(game()->getScore(), before + (c.caught ? 1 : 0));
        EXPECT_EQ(item->getSprite() == nullptr, c.caught) << "a caught item empties itself";
        if (!c.caught) item->onDied();
    }
    // Two items in the basket: the first listed now, the other at the next tick.
    for (int i = 0; i < 2; ++i) {
        placeItem({float(i * 10), 10}, false);
    }
    const int before = game()->getScore();
    advance(0.1);
    EXPECT_EQ(game()->getScore(), before + 1);
    EXPECT_EQ(game()->getShuiGuos().size(), 1u);
    advance(0.1);
    EXPECT_EQ(game()->getScore(), before + 2);
    EXPECT_TRUE(game()->getShuiGuos().empty());
    EXPECT_EQ(played("minigame/jieshuiguo/jieshuiguo.mp3"), 4);
    EXPECT_EQ(text(part(game(), "score")), std::to_string(before + 2));
}

TEST_F(JieShuiGuoTest, ACaughtBombEndsTheGameAtOnceAndPaysTheScoreSoFar) {
    game()->setScore(5);
    placeItem({0, 10}, true);
    game()->onDecodeHit();
    EXPECT_TRUE(game()->getIsOver());
    EXPECT_EQ(played("minigame/jieshuiguo/zhadan.mp3"), 1);
    EXPECT_EQ(played("minigame/jieshuiguo/guoguan.mp3"), 0);
    advance(0.1);
    MivoBaseView* over = dialogOf(game(), "JieShuiGuoGameOverView");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(text(part(over, "coin")), "5");
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(storedCoins(), 5);
}

TEST_F(JieShuiGuoTest, AnItemCaughtMidFallFallsWholeWhenItComesAgain) {
    game()->onAddShuiGuo();
    ShuiGuoView* item = game()->getShuiGuos().back();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        advance(1);      // part way down a fall of 3 to 6 s
        item->onDied();  // caught: spent while that fall would run on out of sight
        game()->onAddShuiGuo();
        ASSERT_EQ(game()->getShuiGuos().back(), item) << "the spent item comes again";
        // A fall lasts 3 s at least: the old one must neither end the new one nor move it back up.
        float y = item->getPositionY();
        for (int tick = 0; tick < 29; ++tick) {
            advance(0.1);
            ASSERT_EQ(game()->getShuiGuos().size(), 1u) << "ended early, at " << (tick + 1) * 0.1 << " s";
            EXPECT_LT(item->getPositionY(), y);
            y = item->getPositionY();
        }
    }
}

// Each catch drops a copy of the fruit's picture onto the basket, behind the basket's own, from
// its top edge to a resting place near its middle in 0.2 s; half the time the new copy sinks
// again, and a sunk copy is the next catch's, showing that fruit's picture whole.
TEST_F(JieShuiGuoTest, EachCatchDropsACopyOntoTheHeapAndASunkCopyLandsAgain) {
    eng::Node* basket = game()->getBasket();
    const eng::Size box = basket->getContentSize();
    std::set<const eng::Node*> copies;
    int sunk = 0;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        ShuiGuoView* item = placeItem({0, 10}, false);
        auto* picture = dynamic_cast<eng::Sprite*>(item->getSprite());
        ASSERT_NE(picture, nullptr);
        const std::vector<eng::Node*> before = basket->getChildren();
        game()->onDecodeHit();
        eng::Sprite* copy = nullptr;
        for (eng::Node* child : basket->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) copy = dynamic_cast<eng::Sprite*>(child);
        }
        ASSERT_NE(copy, nullptr) << "a copy joins the heap";
        copies.insert(copy);
        EXPECT_EQ(copy->getLocalZOrder(), -1);
        EXPECT_EQ(copy->getTexture(), picture->getTexture());
        EXPECT_EQ(copy->getContentSize(), picture->getTexture()->getContentSize());
        EXPECT_EQ(copy->getPositionY(), box.height) << "it starts at the basket's top edge";
        const float x = copy->getPositionX();
        EXPECT_GE(x, box.width / 2 - 20);
        EXPECT_LT(x, box.width / 2 + 20);
        advance(0.25);
        if (!copy->getParent()) {
            ++sunk;
            continue;
        }
        EXPECT_EQ(copy->getPositionX(), x);
        EXPECT_GE(copy->getPositionY(), copy->getContentSize().height + 10);
        EXPECT_LT(copy->getPositionY(), copy->getContentSize().height + 40);
    }
    EXPECT_GT(sunk, 0);
    EXPECT_LT(copies.size(), 16u) << "sunk copies land again as later catches";
}

TEST_F(JieShuiGuoTest, TheBasketFollowsTheFingersXEvenOffTheScreen) {
    eng::Node* holder = game()->getBasketHolder();
    const eng::Vec2 start = pointOf(holder);
    press(pointOf(game()->getBasket()));
    moveTo({start.x + 100, start.y + 300});
    EXPECT_NEAR(pointOf(holder).x, start.x + 100, 0.5);
    EXPECT_NEAR(pointOf(holder).y, start.y, 0.5) << "only x follows";
    moveTo({-40, start.y});
    EXPECT_NEAR(pointOf(holder).x, -40, 0.5);
    release({-40, start.y});
    // A touch away from the basket does not pick it up.
    press({700, 900});
    moveTo({300, 900});
    release({300, 900});
    EXPECT_NEAR(pointOf(holder).x, -40, 0.5);
}

TEST_F(JieShuiGuoTest, PausingFreezesTheFallingItemsAndTheClock) {
    game()->onAddShuiGuo();
    ShuiGuoView* item = game()->getShuiGuos().back();
    advance(0.5);
    tap(pauseButton(game()));
    frames(1);
    const float y = item->getPositionY();
    const std::string clock = text(part(game(), "shijian"));
    advance(3.0);
    EXPECT_FLOAT_EQ(item->getPositionY(), y);
    EXPECT_EQ(text(part(game(), "shijian")), clock);
    tap(part(dialogOf(game(), "JieShuiGuoPauseView"), "goon"));
    advance(0.5);
    EXPECT_LT(item->getPositionY(), y);
}

}  // namespace
}  // namespace minigames::testing
