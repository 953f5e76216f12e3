// The bottle game: a press under 0.5 s launches at twice the speed of a longer one; touches
// while scrolling or in the air do nothing; a bottle rising through the top plank passes it and
// lands coming down, scoring 1 s later; a landing off the plank scores nothing; leaving the
// screen ends the game; planks scrolled below the screen are destroyed; the game over pays ten
// coins a point and "again" starts afresh; the same touches replay the same game.
#include <gtest/gtest.h>

#include <numbers>

#include "tests/minigames/minigame_fixture.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_pieces.h"
#include "minigames/mini_game_dialogs.h"
#include "minigames/rong_ping_zi_view.h"
#include "engine/core/engine.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_reader.h"

namespace minigames::testing {
namespace {

class RongPingZiTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game_ = openGame<RongPingZiView>("rongpingzi", "RongPingZiView");
        ASSERT_NE(game_.get(), nullptr);
        advance(0.5);  // the first scroll
    }
    RongPingZiView* game() const { return game_.get(); }
    static RongPingZiData& data() { return *RongPingZiData::getInstance(); }
    eng::PhysicsWorld& world() const { return *game()->getWorld(); }
    eng::BodyId bottleBody() const { return world().findBody(game()->getPingZi()); }
    static float winWidth() { return director().getWinSize().width; }
    static float winHeight() { return director().getWinSize().height; }

    /// A flick: pressed for `held` seconds, released dx further right.
    void flick(double held, float dx) {
        const eng::Vec2 at{winWidth() / 2, 300};
        press(at);
        advance(held);
        release(at + eng::Vec2{dx, 0});
    }
    /// Puts the top plank straight above the bottle, so a vertical flick lands on it.
    void plankAboveBottle() {
        data().getTopQiao()->setPositionX(game()->getPingZi()->getPositionX());
    }
    /// Flicks straight up onto the plank above and waits for the landing and the scroll.
    void landOnce() {
        plankAboveBottle();
        flick(0.1, 0);
        advance(3.5);
    }

    eng::NodeRef<RongPingZiView> game_;
};

TEST_F(RongPingZiTest, OnlyTheGamesArtSetIsBuiltAndOnlyItsBackgroundLoaded) {
    eng::Engine& engine = *eng::Engine::current();
    const auto file = engine.sceneReader().load("minigame/rongpingzi/rongpingzi_bg.csb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->root.children.size(), 4u);
    eng::Node* bg = game()->getUIBgNode();
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->getChildrenCount(), 1u);
    EXPECT_EQ(bg->getChildren().front()->getTag(), data().getUiStyle());
    for (const eng::SceneNodeDef& set : file->root.children) {
        const bool shown = set.tag == data().getUiStyle();
        EXPECT_EQ(engine.textures().getTextureForKey(set.picture) != nullptr, shown) << set.picture;
    }
}

TEST_F(RongPingZiTest, AQuickPressLaunchesAtTwiceTheSpeedAndTheBottleSpins) {
    const float half = game()->getPingZi()->getScaledSize().height / 2;
    const struct {
        double held;
        float dx;
        float speed;
    } cases[] = {{0.1, 0, 2 * winHeight()}, {0.6, 0, winHeight()}, {0.2, 40, 2 * winHeight()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        data().setIsStart(false);
        flick(c.held, c.dx);
        EXPECT_TRUE(data().getIsStart());
        const eng::Vec2 v = world().getLinearVelocity(bottleBody());
        EXPECT_NEAR(v.x, c.dx, 0.01);
        EXPECT_NEAR(v.y, c.speed - half, 0.05);
    }
    EXPECT_EQ(played("minigame/rongpingzi/rong.mp3"), 3);
    const float turned = game()->getPingZi()->getRotation();
    advance(0.1);
    EXPECT_LT(game()->getPingZi()->getRotation(), turned) << "half a turn a second, counter-clockwise";
}

TEST_F(RongPingZiTest, TouchesWhileScrollingOrInTheAirDoNothing) {
    data().setIsPause(true);
    flick(0.1, 0);
    EXPECT_FALSE(data().getIsStart());
    data().setIsPause(false);
    flick(0.1, 0);
    ASSERT_TRUE(data().getIsStart());
    advance(0.1);
    const eng::Vec2 v = world().getLinearVelocity(bottleBody());
    flick(0.1, 300);
    EXPECT_EQ(world().getLinearVelocity(bottleBody()).x, v.x);
    EXPECT_EQ(played("minigame/rongpingzi/rong.mp3"), 1);
}

TEST_F(RongPingZiTest, ARisingBottlePassesTheTopPlankAndLandsOnItComingDown) {
    plankAboveBottle();
    QiaoView* top = data().getTopQiao();
    EXPECT_EQ(world().findBody(top), 0u) << "the top plank is not solid yet";
    flick(0.1, 0);
    float highest = 0;
    for (int i = 0; i < 120 && !data().getIsFall(); ++i) {
        frames(1);
        highest = std::max(highest, game()->getPingZi()->getPositionY());
    }
    EXPECT_GT(highest, top->getPositionY() + top->getScaledSize().height / 2) << "it rose through";
    ASSERT_TRUE(data().getIsFall());
    EXPECT_NE(world().findBody(top), 0u) << "solid once the bottle comes down above it";
    advance(1.0);
    EXPECT_GE(played("minigame/rongpingzi/luodi.mp3"), 1);
    EXPECT_EQ(data().getScore(), 0) << "a landing counts after 1 s";
    advance(1.5);
    EXPECT_EQ(data().getScore(), 1);
    EXPECT_EQ(played("minigame/rongpingzi/success.mp3"), 1);
    EXPECT_EQ(text(part(game(), "score")), "1");
    EXPECT_FALSE(data().getIsEnd());
}

TEST_F(RongPingZiTest, ALandingOffThePlankScoresNothing) {
    QiaoView* top = data().getTopQiao();
    game()->getPingZi()->setPositionX(top->getPositionX() + top->getScaledSize().width / 2 + 5);
    game()->onDecodeHit(top);
    EXPECT_EQ(game()->getNumberOfRunningActions(), 0u);
    game()->getPingZi()->setPositionX(top->getPositionX());
    game()->onDecodeHit(top);
    EXPECT_EQ(game()->getNumberOfRunningActions(), 1u) << "a landing on the plank waits its second";
}

TEST_F(RongPingZiTest, LeavingTheScreenEndsTheGame) {
    const float y = winHeight() / 2;
    const eng::Vec2 places[] = {{-1, y}, {winWidth() + 1, y}, {winWidth() / 2, -1}};
    for (const eng::Vec2& at : places) {
        SCOPED_TRACE(at.x);
        data().setIsEnd(false);
        world().setTransform(bottleBody(), at, 0);
        advance(0.05);
        EXPECT_TRUE(data().getIsEnd());
    }
    MivoBaseView* over = dialogOf(game(), "RongPingZiGameOverView");
    ASSERT_NE(over, nullptr);
}

TEST_F(RongPingZiTest, PlanksBelowTheScreenAreDestroyed) {
    // Four landings in a row: the bottle is put on the top plank, standing still, each time.
    for (int i = 0; i < 4; ++i) {
        QiaoView* top = data().getTopQiao();
        game()->addQiaoBody();  // solid, as for a bottle coming down on it
        const float y = top->getPositionY() + top->getScaledSize().height / 2 + game()->getPingZi()->getScaledSize().height / 2;
        game()->getPingZi()->setPosition(top->getPositionX(), y);
        game()->getPingZi()->setRotation(0);
        world().moveBodyToNode(bottleBody());
        world().setLinearVelocity(bottleBody(), {0, 0});
        world().setAngularVelocity(bottleBody(), 0);
        game()->onGameSuccess();
        advance(0.6);
    }
    ASSERT_EQ(data().getScore(), 4);
    EXPECT_FALSE(data().getIsEnd());
    EXPECT_LE(data().getQiaos().size(), 3u);
    EXPECT_LE(world().getBodyCount(), 3u);
    int planks = 0;
    for (eng::Node* child : game()->getChildren()) planks += dynamic_cast<QiaoView*>(child) != nullptr;
    EXPECT_EQ(planks, int(data().getQiaos().size()));
}

TEST_F(RongPingZiTest, TheGameOverPaysTenCoinsAPointAndAgainStartsAfresh) {
    landOnce();
    landOnce();
    ASSERT_EQ(data().getScore(), 2);
    flick(0.1, 900);  // off the side
    advance(2.0);
    ASSERT_TRUE(data().getIsEnd());
    MivoBaseView* over = dialogOf(game(), "RongPingZiGameOverView");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(text(part(over, "score")), "2");
    EXPECT_EQ(text(part(over, "coin")), "20");
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(storedCoins(), 20);

    advance(MiniGameOverView::kButtonsWait);  // the buttons answer once the payout has been seen
    tap(part(over, "again"));
    frames(1);
    auto* fresh = onUi<RongPingZiView>("RongPingZiView");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game());
    EXPECT_EQ(data().getScore(), 0);
    EXPECT_FALSE(data().getIsEnd());
    EXPECT_EQ(data().getQiaos().size(), 2u);
    EXPECT_EQ(coins(), 20);
}

TEST_F(RongPingZiTest, TheSameTouchesReplayTheSameGame) {
    struct Outcome {
        int score;
        std::vector<eng::Vec2> bodies;
    };
    // Each play starts a fresh run, as a replayed script does.
    auto play = [&] {
        restartOnMap();
        game_ = openGame<RongPingZiView>("rongpingzi", "RongPingZiView", true);
        EXPECT_NE(game_.get(), nullptr);
        if (!game_) return Outcome{};
        // The how-to-play card goes at once (a tap would take two frames): the flicks below are
        // timed from the game's start.
        if (eng::Node* card = game_->getChildByName("MiniGameHowToView")) card->removeFromParent();
        advance(0.5);
        for (float dx : {0.0f, 15.0f, -15.0f, 8.0f, 400.0f}) {
            if (!data().getIsEnd()) plankAboveBottle();
            flick(0.1, dx);
            advance(3.0);
        }
        Outcome out{data().getScore(), {}};
        for (eng::BodyId body : world().getBodies()) out.bodies.push_back(world().getPosition(body));
        return out;
    };
    const Outcome first = play();
    const Outcome second = play();
    EXPECT_GE(first.score, 2) << "the replay should hold landings";
    EXPECT_EQ(first.score, second.score);
    ASSERT_EQ(first.bodies.size(), second.bodies.size());
    for (size_t i = 0; i < first.bodies.size(); ++i) EXPECT_EQ(first.bodies[i], second.bodies[i]) << i;
}

}  // namespace
}  // namespace minigames::testing
