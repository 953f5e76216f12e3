// The effect layer and the one-shot effects: stars, hands, particles, the touch block while a
// dragged copy is up, the pop and the squash.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/event.h"
#include "engine/core/engine.h"
#include "engine/media/particle_pool.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "engine/media/sprite.h"
#include "toolkit/mivo_effect_manager.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Checks what appears on the effect layer by searching its children by picture, name or type,
// after a test has either called the layer and the effect manager or let time pass. The window is
// set before the launch and gives the two scales different values, so a node sized with the wrong
// one is noticed. Each test starts on the map, where no stars fall, and those about stars switch
// them on themselves. Changes of scene are part of what is tested, because they clear hints and
// kept bursts from the layer.
class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setWindow(384, 768);  // small scale 0.5, big scale 0.75
        usePlaceholderViews();
        launch();
        advance(3.0);
        switchTo(SCENE_MAP);  // no stars here
    }
    static MivoEffectLayer& effects() { return *MivoEffectLayer::getInstance(); }
    static int stars() {
        int n = 0;
        for (eng::Node* child : effects().getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            n += sprite && eng::audioPathMatches(sprite->getTextureFile(), "xingxing.png");
        }
        return n;
    }
};

TEST_F(EffectsTest, StarsComeFiftyASecondAndEachLeavesWithinOnePointOneSeconds) {
    effects().setIsScreenStar(true);
    // The wait is longer than a star's life of 1.1 s, so by now as many stars leave as arrive and
    // the count no longer depends on the exact moment.
    advance(3.0);
    // Steady state: 1.1 s of stars alive at 50 a second.
    EXPECT_NEAR(stars(), 55, 5);
    effects().setIsScreenStar(false);
    // Switching off stops new stars but lets the living ones finish. Even a star born just before
    // the switch is gone after 1.1 s.
    advance(1.2);
    EXPECT_EQ(stars(), 0);
}

// Stars are kept between twinkles; taken off the layer mid-twinkle (as a scene switch empties
// it), they come back as new ones: upright, opaque and growing from nothing.
TEST_F(EffectsTest, StarsTakenOffMidTwinkleComeBackAsNewOnes) {
    effects().setIsScreenStar(true);
    advance(1.0);  // the oldest are turned and fading by now
    effects().removeAllChildren();
    EXPECT_EQ(stars(), 0);
    // A tenth of a second brings about five stars, none older than that. One that is turned or
    // faded must therefore have kept its state from before it was taken off.
    advance(0.1);
    ASSERT_GT(stars(), 0);
    for (eng::Node* child : effects().getChildren()) {
        EXPECT_EQ(child->getRotation(), 0);
        EXPECT_EQ(child->getOpacity(), 255);
        // The bound is 0.675, the big scale of 0.75 times 0.9, with a little room for rounding.
        EXPECT_LT(child->getScale(), 0.75f * 0.9f + 1e-3f);
    }
    // The count has to settle at the same level as in the test before, which shows that stars used
    // again are neither lost nor added twice.
    advance(3.0);
    EXPECT_NEAR(stars(), 55, 5);
    effects().setIsScreenStar(false);
    advance(1.2);
    EXPECT_EQ(stars(), 0);
}

TEST_F(EffectsTest, ADraggedCopySwallowsEveryNewTouchUntilItIsGone) {
    GreedyView* view = GreedyView::create();
    MivoMainLayer::getInstance()->addChild(view);
    eng::Node* copy = eng::Node::create();
    effects().addChild(copy, 100, "drop_view");
    tapAtOnce({100, 100});
    EXPECT_EQ(view->began, 0);
    // Nothing tells the effect layer that the drag is over. Removing the copy is enough to let
    // touches through again, so there is no separate state that could stay behind and block the
    // screen.
    copy->removeFromParent();
    tapAtOnce({100, 100});
    EXPECT_EQ(view->began, 1);
}

TEST_F(EffectsTest, TheTappingHandPointsAtTheCentreOfItsLatestTarget) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    MivoMainLayer::getInstance()->addChild(parent);
    eng::Node* first = eng::Node::create();
    eng::Node* second = eng::Node::create();
    second->setContentSize({40, 20});
    second->setAnchorPoint({0, 0});
    second->setPosition(10, 10);  // world (120, 70); its centre is 20 x 10 further at scale 2
    parent->addChild(first);
    parent->addChild(second);

    // Two calls in a row must leave a single hand, placed for the second target. The first target
    // has another position, so a hand that stayed with it would fail the checks below.
    effects().addClickHead(first, HEAD_CENTER);
    effects().addClickHead(second, HEAD_CENTER);
    int hands = 0;
    for (eng::Node* child : effects().getChildren()) hands += child->getName() == "click_head";
    EXPECT_EQ(hands, 1);
    eng::Node* hand = effects().getChildByName("click_head");
    // Half of 40 x 20 is 20 x 10, doubled by the parent's scale to 40 x 20, which puts the centre
    // at (160, 90).
    EXPECT_NEAR(hand->getPositionX(), 120 + 40, 0.01);
    EXPECT_NEAR(hand->getPositionY(), 70 + 20, 0.01);
    // The hand is a child of the effect layer, so it takes the window's small scale and not the
    // target's scale of 2. Its order of 101 puts it above a dragged copy, which the test before
    // adds at 100.
    EXPECT_FLOAT_EQ(hand->getScale(), 0.5f);
    EXPECT_EQ(hand->getLocalZOrder(), 101);

    auto* sprite = dynamic_cast<eng::Sprite*>(hand);
    advance(0.35);
    EXPECT_TRUE(eng::audioPathMatches(sprite->getTextureFile(), "tishi2_gongju.png")) << sprite->getTextureFile();
    advance(0.3);
    EXPECT_TRUE(eng::audioPathMatches(sprite->getTextureFile(), "tishi1_gongju.png")) << "the frames repeat";

    effects().removeClickHead();
    EXPECT_EQ(effects().getChildByName("click_head"), nullptr);
}

TEST_F(EffectsTest, TheDraggingHandMovesToItsEndAndStartsAgain) {
    effects().addMoveHead(eng::Vec2{10, 10}, eng::Vec2{110, 60});
    eng::Node* hand = effects().getChildByName("move_head");
    ASSERT_NE(hand, nullptr);
    advance(0.5);
    // The hand covers 100 points in about a second, or 1.7 points a frame, so the tolerance of 2
    // allows for being one frame off.
    EXPECT_NEAR(hand->getPositionX(), 60, 2);
    advance(0.51);
    EXPECT_NEAR(hand->getPositionX(), 10, 2) << "back at the start after 1.01 s";
    switchTo(SCENE_MASK);
    EXPECT_EQ(effects().getChildByName("move_head"), nullptr) << "a scene change removes the hints";
}

TEST_F(EffectsTest, ParticlesLandAtTheNodesWorldPositionScaledToTheWindow) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(50, 60);
    eng::Node* item = eng::Node::create();
    item->setPosition(5, 6);
    parent->addChild(item);
    MivoMainLayer::getInstance()->addChild(parent);
    effects().addParticle("xiaoxing.plist", item);
    eng::ParticleSystem* burst = nullptr;
    for (eng::Node* child : effects().getChildren()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) burst = p;
    }
    ASSERT_NE(burst, nullptr);
    // The burst belongs to the effect layer and not to the item, so it needs the item's world
    // position: (50, 60) + (5, 6).
    EXPECT_EQ(burst->getPosition(), eng::Vec2(55, 66));
    EXPECT_FLOAT_EQ(burst->getScale(), 0.5f);
}

// A burst that has gone is the next one of its file, placed anew; a screen switch lets every
// kept burst go, so the switch's purge frees their picture as it did when each burst was new.
TEST_F(EffectsTest, ABurstIsKeptForTheNextOneAndAScreenSwitchLetsItsPictureGo) {
    eng::Node* item = eng::Node::create();
    item->setPosition(40, 50);
    effects().addChild(item);
    auto burstOnLayer = [] {
        eng::ParticleSystem* found = nullptr;
        for (eng::Node* child : effects().getChildren()) {
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) found = p;
        }
        return found;
    };
    effects().addParticle("xiaoxing.plist", item);
    eng::ParticleSystem* first = burstOnLayer();
    ASSERT_NE(first, nullptr);
    // This reference must not keep the picture alive, or the last check of the test could not come
    // out false. It empties once the last real owner lets the texture go.
    eng::NodeRef<eng::Texture2D> picture(first->getTexture());
    ASSERT_TRUE(picture);
    advance(1.0);
    ASSERT_EQ(burstOnLayer(), nullptr) << "the burst has played out";

    item->setPosition(80, 20);
    effects().addParticle("xiaoxing.plist", item);
    // Equal pointers prove that the same object was used again. The new position and the active
    // state then show that it was restarted and not just put back as it had ended.
    EXPECT_EQ(burstOnLayer(), first);
    EXPECT_EQ(first->getPosition(), eng::Vec2(80, 20));
    EXPECT_TRUE(first->isActive());
    eng::ParticlePool& pool = effects().engine().particlePool();
    // The burst is playing on the layer at this moment and is still counted, so the pool holds on
    // to its bursts while they are in use too.
    EXPECT_EQ(pool.keptCount(), 1u);

    switchTo(SCENE_MASK);  // mid-burst: the switch takes it off the layer
    EXPECT_EQ(pool.keptCount(), 0u);
    EXPECT_FALSE(picture) << "no kept burst holds its picture past the switch";
}

TEST_F(EffectsTest, PopAndSquashEndWhereTheyBeganAndAnEmptyCallbackSchedulesNothing) {
    eng::Node* button = eng::Node::create();
    button->setScale(0.5f);
    MivoMainLayer::getInstance()->addChild(button);
    MivoEffectManager::getInstance()->playBigToSmall(button, {});
    // One action is the pop alone. With a callback, further down, there are two, the second being
    // the delayed call; an empty callback must not add one.
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    advance(0.2);
    // The pop goes up to 1.2 times the starting scale, 0.5 to 0.6, and is back after 0.4 s. It
    // works from the scale it finds, so a button that is already scaled for the window keeps its
    // size.
    EXPECT_NEAR(button->getScale(), 0.6f, 0.01f);
    advance(0.25);
    EXPECT_NEAR(button->getScale(), 0.5f, 0.001f);

    int called = 0;
    MivoEffectManager::getInstance()->playBigToSmall(button, [&] { ++called; });
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
    EXPECT_NEAR(secondsUntil([&] { return called == 1; }, 1), 0.4, kFrameTolerance);

    MivoEffectManager::getInstance()->playFineToWide(button);
    advance(0.2);
    // The squash narrows only the width, to 0.8 of its start: 0.5 to 0.4. The height stays where
    // it was.
    EXPECT_NEAR(button->getScaleX(), 0.4f, 0.01f);
    EXPECT_NEAR(button->getScaleY(), 0.5f, 0.001f);
    advance(0.25);
    EXPECT_NEAR(button->getScaleX(), 0.5f, 0.001f);
}

TEST_F(EffectsTest, TheCelebrationBurstPicksOneOfThreeFilesAndRings) {
    // The three files have to exist before the first pick, because any of them may be chosen.
    for (int n = 1; n <= 3; ++n) writeParticle("particle/sanhua" + std::to_string(n) + ".plist");
    eng::Node* item = eng::Node::create();
    MivoMainLayer::getInstance()->addChild(item);
    std::set<std::string> picked;
    // No time passes between the picks, so all twelve bursts are still on the layer when their
    // files are collected. If the picks are even, the chance that all twelve agree is 3 in 3 to
    // the power of 12, about 1 in 177,000.
    for (int i = 0; i < 12; ++i) MivoEffectManager::getInstance()->addDressUpPar(item);
    for (eng::Node* child : effects().getChildren()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) picked.insert(p->getFile());
    }
    EXPECT_GE(picked.size(), 2u) << "twelve picks use more than one file";
    for (const std::string& file : picked) {
        EXPECT_TRUE(eng::audioPathMatches(file, "sanhua1.plist") || eng::audioPathMatches(file, "sanhua2.plist") ||
                    eng::audioPathMatches(file, "sanhua3.plist"))
            << file;
    }
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 12);
}

}  // namespace
}  // namespace tessaluna::testing
