// The armature display on the stage: its slot sprites follow the pose as the virtual clock
// runs, the play count ends the animation, and the pictures land where the rig puts them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/media/sprite.h"
#include "engine/render/software_renderer.h"
#include "engine/skeleton/armature_display.h"
#include "engine/skeleton/skeleton_factory.h"
#include "tests/engine-skeleton/skeleton_fixture.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

constexpr int kBody = 0, kArm = 1, kHand = 2;

class ArmatureDisplayTest : public eng::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().getFileUtils().setAssetRoot(fixtureDir());
        factory_.emplace(*Engine::current());
    }

    /// The fixture rig's display, on the stage at `position`.
    RefPtr<ArmatureDisplay> showRig(Vec2 position = {}) {
        EXPECT_TRUE(factory().loadSkeleton("rig_ske.json"));
        EXPECT_TRUE(factory().loadAtlas("rig_tex.json"));
        RefPtr<ArmatureDisplay> display = factory().buildArmatureDisplay();
        if (display) {
            display->setPosition(position);
            stage()->addChild(display.get());
        }
        return display;
    }

    // Built in SetUp, on this test's engine: the fixture is constructed before SetUp replaces
    // the engine, and a factory bound then would reach a destroyed one.
    std::optional<SkeletonFactory> factory_;
    SkeletonFactory& factory() { return *factory_; }
};

/// What a slot's sprite must hold: its picture centred on the posed display.
void expectSpriteFollows(const Sprite& sprite, const SlotPose& slot) {
    EXPECT_EQ(sprite.isVisible(), slot.display != nullptr);
    if (!slot.display) return;
    Size size = sprite.getContentSize();
    AffineTransform expected = centredDisplayTransform(slot, size) *
                               AffineTransform::translation(-size.width / 2, -size.height / 2);
    expectNear(sprite.getNodeToParentTransform(), expected);
}

TEST_F(ArmatureDisplayTest, SlotSpritesFollowThePoseAsTheClockRuns) {
    RefPtr<ArmatureDisplay> display = showRig();
    ASSERT_TRUE(display);
    const Armature& rig = display->getArmature();
    ASSERT_TRUE(display->play("swing", -1));

    advance(0.45);  // frame 4.5: the root tweens, the arm has turned 40.5°
    EXPECT_TRUE(display->isPlaying());
    EXPECT_NEAR(display->getAnimationTime(), 0.45f, 1e-4f);
    Pose expected = evaluatePose(rig, &rig.animations[0], display->getAnimationTime(), -1);
    for (int slot : {kBody, kArm, kHand}) {
        SCOPED_TRACE(slot);
        expectSpriteFollows(*display->getSlotSprite(slot), expected.slots[slot]);
    }
    EXPECT_EQ(display->getSlotSprite("arm")->getContentSize(), Size(20, 10));  // the untrimmed frame
    EXPECT_EQ(display->getSlotSprite(kBody)->getOpacity(), 128);
    EXPECT_EQ(display->getSlotSprite(kBody)->getColor(), (Color3B{255, 128, 0}));

    advance(0.2);  // frame 6.5: the arm slot shows its second picture
    expected = evaluatePose(rig, &rig.animations[0], display->getAnimationTime(), -1);
    expectSpriteFollows(*display->getSlotSprite(kArm), expected.slots[kArm]);
    EXPECT_EQ(display->getSlotSprite(kArm)->getContentSize(), Size(16, 8));

    advance(1.0);  // past the only loop: the last frame holds and the arm is hidden
    EXPECT_FALSE(display->isPlaying());
    EXPECT_FLOAT_EQ(display->getAnimationTime(), 1.0f);
    EXPECT_FALSE(display->getSlotSprite(kArm)->isVisible());
    Vec2 hand = display->getSlotSprite(kHand)->getPosition();
    advance(0.5);
    EXPECT_EQ(display->getSlotSprite(kHand)->getPosition(), hand);
    expectNear(hand, {140, -110});
}

TEST_F(ArmatureDisplayTest, PlaysTheStoredLoopCountAndRejectsUnknownAnimations) {
    RefPtr<ArmatureDisplay> display = showRig();
    ASSERT_TRUE(display);
    ASSERT_TRUE(display->play("thrice", -1));  // 0.5 s a loop, three loops
    advance(1.4);
    EXPECT_TRUE(display->isPlaying());
    advance(0.2);
    EXPECT_FALSE(display->isPlaying());

    ASSERT_TRUE(display->play(1, -1));  // "spin" loops for ever
    advance(30);
    EXPECT_TRUE(display->isPlaying());
    EXPECT_EQ(display->getAnimationName(), "spin");

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(display->play("dance"));
    EXPECT_FALSE(display->play(7));
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countErrorLines(log), 2) << log;
    EXPECT_EQ(display->getAnimationName(), "spin");  // the running animation goes on
}

TEST_F(ArmatureDisplayTest, DrawsEachPictureWhereTheRigPutsIt) {
    // Set-up pose, drawn at (200, 300): the root is at (300, 250) on screen, the arm at (310, 250)
    // and the hand at (330, 250). Screen rows count from the top of the 960-point window.
    RefPtr<ArmatureDisplay> display = showRig({200, 300});
    ASSERT_TRUE(display);
    SoftwareRenderer renderer(540, 960);
    director().drawScene(renderer);
    const Image& screen = renderer.surface();
    auto pixel = [&](int x, int y) { const uint8_t* p = screen.at(x, 960 - 1 - y); return Color3B{p[0], p[1], p[2]}; };
    const Color3B green{40, 200, 40}, yellow{220, 220, 40}, black{0, 0, 0};

    // The arm picture is trimmed: 16 x 8 inside a 20 x 10 frame centred on the arm, 1 in from the
    // left and 2 down from the top, so it covers x -9..7 and y -5..3 around the arm.
    EXPECT_EQ(pixel(310 - 9, 250), green);
    EXPECT_EQ(pixel(310 + 8, 250), black);
    EXPECT_EQ(pixel(310, 250 - 5), green);
    EXPECT_EQ(pixel(310, 250 + 3), black);
    // The hand picture (8 x 8) is turned 90° and the bone's x scale 2 stretches it sideways.
    EXPECT_EQ(pixel(330 + 7, 250), yellow);
    EXPECT_EQ(pixel(330, 250 + 5), black);
    // The body stands on a point 5 above the root (pivot at its bottom), tinted and half see-through.
    Color3B body = pixel(300, 265);
    EXPECT_GT(body.r, 80);
    EXPECT_LT(body.g, 30);
    EXPECT_EQ(pixel(300, 250 + 4), black);
    EXPECT_NE(pixel(300, 250 + 5), black);
}

TEST_F(ArmatureDisplayTest, MissingFilesAndPicturesFailSafely) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(factory().loadSkeleton("nowhere_ske.json"));
    EXPECT_FALSE(factory().buildArmatureDisplay());
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countErrorLines(log), 2) << log;
    EXPECT_NE(log.find("nowhere_ske.json"), std::string::npos) << log;

    // A broken skeleton or atlas file: the factory holds nothing after one line naming the file.
    for (const char* file : {"broken_ske.json", "broken_tex.json"}) {
        SCOPED_TRACE(file);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(std::string(file).ends_with("_ske.json") ? factory().loadSkeleton(file) : factory().loadAtlas(file));
        log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(countErrorLines(log), 1) << log;
        EXPECT_NE(log.find(file), std::string::npos) << log;
        EXPECT_NE(log.find("not valid JSON"), std::string::npos) << log;
    }
    EXPECT_FALSE(factory().getSkeleton());
    EXPECT_FALSE(factory().getAtlas());

    // An atlas without one of the rig's pictures: that slot shows nothing, the rest still works.
    ASSERT_TRUE(factory().loadSkeleton("rig_ske.json"));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(factory().loadAtlas("no_hand_tex.json"));
    RefPtr<ArmatureDisplay> display = factory().buildArmatureDisplay();
    log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(display);
    EXPECT_EQ(countErrorLines(log), 1) << log;
    EXPECT_NE(log.find("\"hand\""), std::string::npos) << log;
    EXPECT_FALSE(display->getSlotSprite(kHand)->isVisible());
    EXPECT_TRUE(display->getSlotSprite(kBody)->isVisible());

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(factory().loadAtlas("lost_picture_tex.json"));
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countErrorLines(log), 1) << log;
    EXPECT_NE(log.find("lost_picture_tex.json"), std::string::npos) << log;
}

}  // namespace
}  // namespace eng
