// The title screen: buttons that only answer once they have grown in, the start button that
// leads to the map once, and its pulse around the scale of the studio file.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/home/home_fixture.h"

namespace home::testing {
namespace {

class HomeViewTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        open(SCENE_HOME);
        ASSERT_NE(home(), nullptr);
        start_ = homeButton("start");
        common_ = homeButton("common");
        ASSERT_NE(start_, nullptr);
        ASSERT_NE(common_, nullptr);
    }
    /// Whether the title screen would take a touch at a point now (and forgets the pick).
    bool takes(eng::Vec2 at) {
        eng::Touch touch;
        touch.begin(2, at);
        const bool taken = home()->onTouchBegan(&touch, nullptr);
        home()->setClickNode(nullptr);
        return taken;
    }

    eng::Node* start_ = nullptr;
    eng::Node* common_ = nullptr;
};

TEST_F(HomeViewTest, StartRestsAtItsFileScaleAboveItsFilePlace) {
    EXPECT_FLOAT_EQ(home()->getStartScale(), 0.9f) << "the demo file gives start the scale 0.9";
    EXPECT_FLOAT_EQ(start_->getPositionY(), 400 + 30);
    EXPECT_FLOAT_EQ(start_->getPositionX(), 384);
}

TEST_F(HomeViewTest, StartAndCommonCannotBeHitBeforeTheyHaveGrownIn) {
    double age = 0;
    for (double until : {0.0, 1.0, 1.95}) {
        advance(until - age);
        age = until;
        SCOPED_TRACE(age);
        EXPECT_EQ(start_->getScale(), 0);
        EXPECT_FALSE(takes(pointOf(start_))) << "start's single point caught the tap";
        EXPECT_FALSE(takes(pointOf(common_)));
    }
    tap(start_);
    tap(common_);
    advance(0.5);
    EXPECT_EQ(scene(), SCENE_HOME);
    EXPECT_EQ(host().count("onCommon"), 0);

    advance(2.0);  // both are up now
    EXPECT_TRUE(takes(pointOf(common_)));
    EXPECT_TRUE(takes(pointOf(start_)));
    tap(common_);
    EXPECT_EQ(host().count("onCommon"), 1);
}

TEST_F(HomeViewTest, StartSwitchesToTheMapAFifthOfASecondAfterThePressAndNothingElseAnswers) {
    advance(3.5);
    tap(start_);
    EXPECT_EQ(played("click_btn.mp3"), 1);
    EXPECT_EQ(bursts("xiaoxing.plist").size(), 1u);

    advance(0.1);
    tap(start_);   // during the press animation
    tap(common_);
    EXPECT_EQ(played("click_btn.mp3"), 1);
    EXPECT_EQ(host().count("onCommon"), 0);
    advance(0.05);
    EXPECT_EQ(scene(), SCENE_HOME);
    advance(0.05);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_EQ(covers(), 1);

    tap(start_);  // the title screen is still up under the cover
    advance(0.3);
    EXPECT_EQ(covers(), 1) << "a later tap asked for a second switch";
    advance(1.0);
    EXPECT_NE(map(), nullptr);
    EXPECT_EQ(home(), nullptr);
}

TEST_F(HomeViewTest, ThePulseComesBackToTheFileScaleEverySecond) {
    const float rest = home()->getStartScale();
    advance(2.0);
    float biggest = 0;
    advance(1.0);  // the first pulse runs while start's own pop-in ends
    for (int second = 2; second <= 4; ++second) {
        float closest = 1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            frames(1);
            biggest = std::max(biggest, start_->getScale());
            if (frame >= 57) closest = std::min(closest, std::fabs(start_->getScale() - rest));
        }
        EXPECT_LT(closest, rest * 0.005f) << "second " << second;
    }
    EXPECT_GT(biggest, 1.09f * rest);
    EXPECT_LT(biggest, 1.2f * rest);
}

TEST_F(HomeViewTest, APressAnywhereInThePulseEndsAtTheFileScale) {
    const float rest = home()->getStartScale();
    for (double phase : {0.2, 0.45, 0.8}) {
        open(SCENE_HOME);
        start_ = homeButton("start");
        advance(3.0 + phase);
        SCOPED_TRACE(phase);
        ASSERT_NE(start_->getScale(), rest);
        tap(start_);
        advance(0.2);
        EXPECT_FLOAT_EQ(start_->getScale(), rest);
        EXPECT_EQ(start_->getNumberOfRunningActions(), 0u) << "the pulse went on after the press";
        advance(1.2);
    }
}

}  // namespace
}  // namespace home::testing
