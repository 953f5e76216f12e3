// The spa view: the face in its start state, blinking, hair, and the cucumber slices coming off.
#include <gtest/gtest.h>

#include "app/dragon_bones_view.h"
#include "engine/skeleton/armature_display.h"
#include "tests/spa/spa_fixture.h"
#include "state/mivo_data.h"
#include "toolkit/mivo_effect_layer.h"

namespace spa::testing {
namespace {

using MaskViewTest = SpaTest;

TEST_F(MaskViewTest, StartsWithPatchesMarksAndSlicesAbsentAndTheSpaSoundsLoaded) {
    ASSERT_NE(spa(), nullptr);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(MaskToolView::MaskToolViewInstance, bar());
    // Absent parts sit at opacity 1, not 0. It is the value from which the sprayer can wet a
    // patch, so a different start value would leave the patches dead to it.
    for (eng::Node* patch : face("lianshi")->getChildren()) EXPECT_EQ(patch->getOpacity(), 1);
    for (eng::Node* spot : face("dou")->getChildren()) {
        EXPECT_EQ(spot->getOpacity(), spot->getName() == "dou2" ? 1 : 255) << spot->getName();
    }
    EXPECT_EQ(face("shuiguo_left")->getOpacity(), 1);
    EXPECT_EQ(face("shuiguo_right")->getOpacity(), 1);
    EXPECT_EQ(spa()->getLeftSliceHome(), face("shuiguo_left")->getPosition());
    EXPECT_EQ(bar()->getUINode()->getChildByName("biao")->getScale(), 0);
    for (const char* sound : {"pentou.mp3", "tumo.mp3", "shua.mp3", "tuodongchenggong.mp3", "click_btn.mp3"}) {
        bool preloaded = false;
        for (const auto& call : audio().calls()) {
            // The log mixes all kinds of audio calls and holds paths, so the kind is filtered and
            // the name is looked for inside the path.
            if (call.kind == eng::AudioCall::Kind::PreloadEffect && call.path.find(sound) != std::string::npos) preloaded = true;
        }
        EXPECT_TRUE(preloaded) << sound;
    }
}

TEST_F(MaskViewTest, BlinksEveryTwoSecondsUnlessAToolHoldsTheEyesShut) {
    eng::Node* shut = face("biyan");
    eng::Node* open = face("yan");
    advance(1.0);
    EXPECT_FALSE(shut->isVisible());
    EXPECT_TRUE(open->isVisible());
    bool blinked = false;
    // 150 frames outlast the two-second interval, so a blink falls among them wherever the cycle
    // stands. Stepping one frame at a time keeps a short blink from slipping by between checks.
    for (int i = 0; i < 150; ++i) {  // 2.5 s: one blink
        frames(1);
        blinked |= shut->isVisible() && !open->isVisible();
    }
    EXPECT_TRUE(blinked);

    spa()->onCloseEye(true);
    // Five seconds span at least two blink intervals. A blink that still ran would reopen the eyes
    // at its end and fail here.
    for (int i = 0; i < 300; ++i) {
        frames(1);
        ASSERT_TRUE(shut->isVisible()) << "frame " << i;
        ASSERT_FALSE(open->isVisible()) << "frame " << i;
    }
    spa()->onCloseEye(false);
    EXPECT_FALSE(shut->isVisible());
    EXPECT_TRUE(open->isVisible());
}

TEST_F(MaskViewTest, HairIsTheSkeletonOfTheChosenStyle) {
    // The hair is looked up afresh on each call, because reopening the spa builds a new view.
    // Asking for exactly one child also catches a second skeleton added beside the first.
    auto hairOf = [&]() -> DragonBonesView* {
        eng::Node* holder = face("toufa");
        return holder->getChildrenCount() == 1 ? dynamic_cast<DragonBonesView*>(holder->getChildren()[0]) : nullptr;
    };
    DragonBonesView* hair = hairOf();
    ASSERT_NE(hair, nullptr) << "the default hair (1) was not built";
    EXPECT_NE(hair->getArmatureDisplay(), nullptr);
    const eng::Size holder = face("toufa")->getContentSize();
    EXPECT_EQ(hair->getPosition(), eng::Vec2(holder.width / 2, holder.height / 2));

    // The style is set before the spa is opened again, since the skeleton is built along with the
    // view.
    MivoData::getInstance()->setTouFa(7);
    openSpa();
    hair = hairOf();
    ASSERT_NE(hair, nullptr);
    EXPECT_NE(hair->getArmatureDisplay(), nullptr) << "hair 7 did not load";
}

TEST_F(MaskViewTest, SlicesTappedBeforeTheirTimeStayOnAndTheTouchIsNotTaken) {
    placeSlice("shuiguo1", "shuiguo_left");
    EXPECT_TRUE(spa()->getEyesClosed()) << "a placed slice keeps the eyes shut";
    EXPECT_TRUE(bar()->getLeftSlicePlaced());
    placeSlice("shuiguo2", "shuiguo_right");
    ASSERT_FALSE(spa()->getSlicesRemovable());

    eng::Touch touch;
    touch.begin(2, centreOf(face("shuiguo_left")));
    // The handler is called directly to see its answer: false leaves the touch to others. The tap
    // after it sends the same gesture through the normal touch path.
    EXPECT_FALSE(spa()->onTouchBegan(&touch, nullptr));
    tap(centreOf(face("shuiguo_left")));
    // Long enough for a lifted slice to have faded back to 1, yet well short of the 1.6 s in which
    // the clock would release the slices.
    advance(0.6);
    EXPECT_EQ(face("shuiguo_left")->getOpacity(), 255);
    EXPECT_TRUE(bar()->getLeftSlicePlaced());
    EXPECT_TRUE(bar()->getRightSlicePlaced());
}

TEST_F(MaskViewTest, AnEyeWithoutASliceIgnoresTaps) {
    placeSlice("shuiguo1", "shuiguo_left");
    // Setting the flag by hand skips the clock, so the touch can be refused only because this eye
    // has no slice.
    spa()->setSlicesRemovable(true);
    eng::Touch touch;
    touch.begin(2, centreOf(face("shuiguo_right")));
    EXPECT_FALSE(spa()->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(face("shuiguo_right")->getOpacity(), 1);
    EXPECT_TRUE(bar()->getLeftSlicePlaced());
}

TEST_F(MaskViewTest, TheClockLetsTheSlicesOffAndPointsAtTheLeftOne) {
    slicesOnAndClockRun();
    eng::Node* hint = MivoEffectLayer::getInstance()->getChildByName("click_head");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(bar()->getUINode()->getChildByName("biao")->getScale(), 0);
    EXPECT_EQ(looping("shizhong.mp3"), 0);
    // Two slices were laid but the tick started once: the clock waits for the second slice.
    EXPECT_EQ(audio().countEffectsPlayed("shizhong.mp3"), 1);
}

TEST_F(MaskViewTest, TheLeftSliceIsTriedFirst) {
    slicesOnAndClockRun();
    // Lay the right slice over the left one: a tap on both lifts the left.
    face("shuiguo_right")->setPosition(spa()->getLeftSliceHome());
    // Both slices now cover this point, so the order in which they are tried decides which one
    // comes off.
    tap(centreOf(face("shuiguo_left")));
    EXPECT_FALSE(bar()->getLeftSlicePlaced());
    EXPECT_TRUE(bar()->getRightSlicePlaced());
    EXPECT_EQ(MivoEffectLayer::getInstance()->getChildByName("click_head"), nullptr);
    EXPECT_FALSE(spa()->getEyesClosed());
    advance(0.6);
    // The lifted slice ends at opacity 1 in its home position, the state in which an eye can take
    // a slice again.
    EXPECT_EQ(face("shuiguo_left")->getOpacity(), 1);
    EXPECT_EQ(face("shuiguo_left")->getPosition(), spa()->getLeftSliceHome());
    EXPECT_EQ(face("shuiguo_right")->getOpacity(), 255);
}

TEST_F(MaskViewTest, OneLiftDoesNotPeelTheMaskTheSecondDoes) {
    eng::Vec2 middle = centreOf(face("ximiannai"));
    useTool("mianmo", middle, 20, 12);
    ASSERT_FALSE(canvasIsPristine("1/2/lian0.png")) << "the face mask painted nothing";
    auto* canvas = dynamic_cast<eng::Sprite*>(face("ximiannai"));

    slicesOnAndClockRun();
    tap(centreOf(face("shuiguo_left")));
    advance(0.6);
    EXPECT_EQ(canvas->getOpacity(), 255);
    EXPECT_FALSE(canvasIsPristine("1/2/lian0.png")) << "one lift peeled the mask";
    // The flag has to outlast the first lift, or the second slice could not be tapped off. It is
    // dropped on the second tap, before the mask has finished fading.
    EXPECT_TRUE(spa()->getSlicesRemovable());

    tap(centreOf(face("shuiguo_right")));
    EXPECT_FALSE(spa()->getSlicesRemovable());
    advance(0.25);
    EXPECT_LT(canvas->getOpacity(), 255) << "the mask fades as it comes off";
    advance(0.35);
    // The sprite comes back to full opacity only with a clean canvas under it. With the paint
    // still there, the peeled mask would reappear.
    EXPECT_EQ(canvas->getOpacity(), 255);
    EXPECT_EQ(canvas->getTextureFile(), "1/2/lian0.png");
    EXPECT_TRUE(canvasIsPristine("1/2/lian0.png"));

    // The slices can go on again.
    placeSlice("shuiguo2", "shuiguo_left");
    EXPECT_EQ(face("shuiguo_left")->getOpacity(), 255);
}

}  // namespace
}  // namespace spa::testing
