// The step-end overlay: eight balloons in four columns rising to the top edge, the cheer, every
// touch held back until the map replaces the step three seconds after next.
#include <gtest/gtest.h>

#include "app/mivo_button_layer.h"
#include "tests/dress/dress_fixture.h"
#include "engine/media/sprite.h"
#include "engine/platform/random.h"
#include "steps/dress/step_end_view.h"

namespace dress::testing {
namespace {

class StepEndViewTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        open(SCENE_MASK);
        CountingView* below = CountingView::create();
        MivoMainLayer::getInstance()->addChild(below, -1);  // under everything the step shows
        below_ = below;
    }
    static StepEndView* overlay() { return current<StepEndView>(); }

    eng::NodeRef<CountingView> below_;
};

/// A seed whose second four balloons include one still rising at the 3-s switch: 0.8 s late
/// and more than 2.2 s up.
uint64_t seedWithALateBalloon() {
    for (uint64_t seed = 1;; ++seed) {
        eng::Random random(seed);
        for (int i = 0; i < 8; ++i) {
            if (random.next() % 20 + 10 > 22 && i >= 4) return seed;
        }
    }
}

TEST_F(StepEndViewTest, EightBalloonsRiseInFourColumnsFromBelowTheBottomToTheTopEdge) {
    MivoButtonLayer::getInstance()->onNext(nullptr);
    ASSERT_NE(overlay(), nullptr);
    const auto& balloons = overlay()->getChildren();
    ASSERT_EQ(balloons.size(), 8u);
    for (size_t i = 0; i < balloons.size(); ++i) {
        auto* balloon = dynamic_cast<eng::Sprite*>(balloons[i]);
        ASSERT_NE(balloon, nullptr);
        const int column = int(i % 4) + 1;
        EXPECT_NE(balloon->getTextureFile().find("qiu" + std::to_string(column) + ".png"), std::string::npos);
        EXPECT_FLOAT_EQ(balloon->getScale(), 2.0f) << "twice the small scale (1 here)";
        EXPECT_FLOAT_EQ(balloon->getPositionX(), 768.0f / 5 * float(column));
        EXPECT_FLOAT_EQ(balloon->getPositionY(), -balloon->getContentSize().height);
    }
    EXPECT_EQ(audio().countEffectsPlayed("hecai.mp3"), 2) << "the bar's cheer and the overlay's";

    // The first four start at once, the others 0.8 s late; each ends with its centre on the top.
    advance(0.75);
    EXPECT_GT(balloons[0]->getPositionY(), balloons[4]->getPositionY());
    EXPECT_FLOAT_EQ(balloons[4]->getPositionY(), -balloons[4]->getContentSize().height);
    float highest = -1e9f;
    for (int frame = 0; frame < 60 * 2 && !balloons.empty(); ++frame) {
        for (eng::Node* b : overlay()->getChildren()) highest = std::max(highest, b->getPositionY());
        frames(1);
    }
    EXPECT_GT(highest, 1000.0f) << "the balloons reach the top";
    EXPECT_LE(highest, 1024.0f) << "no balloon goes past the top edge";
}

TEST_F(StepEndViewTest, EveryTouchIsTakenUntilTheMapReplacesTheStepWithBalloonsStillRising) {
    director().getRandom().setSeed(seedWithALateBalloon());
    winEveryTrophy();  // no trophy to announce: the map follows the overlay
    MivoButtonLayer::getInstance()->onNext(nullptr);
    for (int i = 0; i < 24; ++i) {  // a tap every 7 frames for 2.8 s, on the step and its tool bar
        tap(i % 2 ? eng::Vec2(384, 80) : eng::Vec2(384, 600));
        frames(6);
    }
    ASSERT_TRUE(below_);
    EXPECT_EQ(below_->began, 0);
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), 1) << "only next clicked: no tool answered";
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MASK);
    ASSERT_NE(overlay(), nullptr);
    bool stillRising = false;
    for (eng::Node* balloon : overlay()->getChildren()) stillRising |= balloon->getPositionY() < 1000;
    EXPECT_TRUE(stillRising) << "the late balloon is still on its way at the switch";

    advance(0.25);  // the switch to the map has begun: its cover is up
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    advance(1.5);  // the step's views, the overlay and its balloons have left
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(StepEndViewTest, LeavingThroughTheBarUnderTheBalloonsIsNotOverriddenByTheMap) {
    winEveryTrophy();
    MivoButtonLayer::getInstance()->onNext(nullptr);
    advance(1.0);
    MivoButtonLayer::getInstance()->onHome(nullptr);  // the bar is still usable above the overlay
    advance(4.0);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_HOME) << "the player went home, not to the map";
}

}  // namespace
}  // namespace dress::testing
