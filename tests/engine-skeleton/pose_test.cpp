// Posing the fixture rig: tweens and holds, the bone chain, the y flip and the play count.
// The rig's file is y-down at 10 frames per second: root at (100, 50), arm 10 to its right,
// hand 20 further with x scale 2.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/pose.h"
#include "tests/engine-skeleton/skeleton_fixture.h"

namespace eng {
namespace {

constexpr int kRoot = 0, kArm = 1, kHand = 2;

const SkeletonAnimation* animation(const char* name) {
    int index = rigArmature().findAnimation(name);
    return index >= 0 ? &rigArmature().animations[index] : nullptr;
}

Vec2 boneOrigin(const Pose& pose, int bone) { return pose.bones[bone].apply({0, 0}); }

TEST(Pose, SetUpPoseFlipsYOnce) {
    Pose pose = evaluatePose(rigArmature(), nullptr, 0, -1);
    expectNear(boneOrigin(pose, kRoot), {100, -50});
    expectNear(boneOrigin(pose, kArm), {110, -50});
    expectNear(boneOrigin(pose, kHand), {130, -50});
    expectNear(pose.bones[kHand], {2, 0, 0, 1, 130, -50});
}

TEST(Pose, TranslationHoldsThenTweensLinearly) {
    struct Case {
        float seconds;
        Vec2 root;
    };
    // Frames 0-4 hold (0, 0); frames 4-10 tween (10, 20) -> (30, 40); y is flipped.
    const Case cases[] = {
        {0.0f, {100, -50}}, {0.2f, {100, -50}}, {0.39f, {100, -50}},
        {0.4f, {110, -70}}, {0.7f, {120, -80}}, {1.0f, {130, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Pose pose = evaluatePose(rigArmature(), animation("swing"), c.seconds, -1);
        expectNear(boneOrigin(pose, kRoot), c.root);
    }
}

TEST(Pose, ParentRotationCarriesTheChild) {
    // At frame 5 the arm has turned 45° clockwise and the root has moved by (13.33, 23.33).
    Pose pose = evaluatePose(rigArmature(), animation("swing"), 0.5f, -1);
    Vec2 arm{113.333f + 10, -73.333f};
    expectNear(boneOrigin(pose, kArm), arm);
    float reach = 20 * std::sqrt(0.5f);
    expectNear(boneOrigin(pose, kHand), {arm.x + reach, arm.y - reach});  // clockwise: down-right
    EXPECT_NEAR(pose.boneLocals[kArm].skX, 45, 1e-3f);
    EXPECT_NEAR(pose.boneLocals[kArm].skY, 45, 1e-3f);
}

TEST(Pose, ScaleMultipliesTheSetUpScale) {
    // Last frame: the arm points straight down, the hand is scaled (2 * 3, 1 * 2).
    Pose pose = evaluatePose(rigArmature(), animation("swing"), 1.0f, -1);
    EXPECT_NEAR(pose.boneLocals[kHand].scX, 6, 1e-4f);
    EXPECT_NEAR(pose.boneLocals[kHand].scY, 2, 1e-4f);
    // Hand x axis points down (length 6), its y axis points right (length 2).
    expectNear(pose.bones[kHand], {0, -6, 2, 0, 140, -110});
}

TEST(Pose, PlayOnceStopsOnTheLastFrame) {
    const Armature& rig = rigArmature();
    const SkeletonAnimation& swing = *animation("swing");
    PlayPosition during = playPosition(rig, swing, 0.5f, 1);
    EXPECT_FLOAT_EQ(during.seconds, 0.5f);
    EXPECT_FALSE(during.finished);
    PlayPosition after = playPosition(rig, swing, 5.0f, 1);
    EXPECT_FLOAT_EQ(after.seconds, 1.0f);
    EXPECT_TRUE(after.finished);

    Pose pose = evaluatePose(rig, &swing, 5.0f, 1);
    expectNear(boneOrigin(pose, kRoot), {130, -90});
    EXPECT_EQ(pose.slots[kArm].displayIndex, -1);  // the last display key hides the arm
}

TEST(Pose, StoredZeroLoopsForEver) {
    const Armature& rig = rigArmature();
    const SkeletonAnimation& spin = *animation("spin");  // 4 frames = 0.4 s, 0 -> 40 degrees
    for (float seconds : {0.2f, 1.0f, 100.2f}) {
        SCOPED_TRACE(seconds);
        PlayPosition at = playPosition(rig, spin, seconds, -1);
        EXPECT_FALSE(at.finished);
        EXPECT_NEAR(at.seconds, 0.2f, 1e-3f);
        Pose pose = evaluatePose(rig, &spin, seconds, -1);
        EXPECT_NEAR(pose.boneLocals[kArm].skY, 20, 0.05f);
    }
}

TEST(Pose, NegativePlayTimesUsesTheStoredCount) {
    const Armature& rig = rigArmature();
    const SkeletonAnimation& thrice = *animation("thrice");  // 0.5 s a loop; x holds 0 until the last frame
    EXPECT_EQ(resolvePlayTimes(thrice, -1), 3);
    EXPECT_EQ(resolvePlayTimes(thrice, 1), 1);

    EXPECT_FALSE(playPosition(rig, thrice, 1.2f, -1).finished);
    expectNear(boneOrigin(evaluatePose(rig, &thrice, 1.2f, -1), kRoot), {100, -50});
    EXPECT_TRUE(playPosition(rig, thrice, 1.5f, -1).finished);
    expectNear(boneOrigin(evaluatePose(rig, &thrice, 1.6f, -1), kRoot), {150, -50});
    // Asked for one loop, the same animation ends after 0.5 s.
    EXPECT_TRUE(playPosition(rig, thrice, 0.7f, 1).finished);
    expectNear(boneOrigin(evaluatePose(rig, &thrice, 0.7f, 1), kRoot), {150, -50});
}

TEST(Pose, DisplayFramesSwitchWhatASlotShows) {
    const SkeletonAnimation* swing = animation("swing");
    Pose early = evaluatePose(rigArmature(), swing, 0.3f, -1);
    ASSERT_TRUE(early.slots[kArm].display);
    EXPECT_EQ(early.slots[kArm].display->name, "arm");
    Pose late = evaluatePose(rigArmature(), swing, 0.6f, -1);
    EXPECT_EQ(late.slots[kArm].displayIndex, 1);
    ASSERT_TRUE(late.slots[kArm].display);
    EXPECT_EQ(late.slots[kArm].display->name, "parts/arm2");
}

TEST(Pose, DisplayTransformAndPivotPlaceThePicture) {
    Pose pose = evaluatePose(rigArmature(), nullptr, 0, -1);
    // Body: 5 above the root in the file (y -5), pivot at the bottom centre.
    const SlotPose& body = pose.slots[0];
    expectNear(body.transform.apply({0, 0}), {100, -45});
    expectNear(body.anchor, {0.5f, 0});
    // A 40 x 20 picture standing on that point has its centre 10 higher.
    expectNear(centredDisplayTransform(body, {40, 20}).apply({0, 0}), {100, -35});
    EXPECT_EQ(body.color, (SlotColor{0.5f, 1.0f, 0.5f, 0.0f}));

    // Hand: the display turns 90° clockwise inside the bone, so its x axis points down and the
    // bone's x scale of 2 now stretches the picture's y axis.
    const SlotPose& hand = pose.slots[kHand];
    expectNear(hand.transform, {0, -1, 2, 0, 130, -50});
}

TEST(Pose, ReusedPoseKeepsItsStorage) {
    Pose pose;
    evaluatePose(rigArmature(), animation("swing"), 0.1f, -1, pose);
    const AffineTransform* bones = pose.bones.data();
    const SlotPose* slots = pose.slots.data();
    evaluatePose(rigArmature(), animation("swing"), 0.9f, -1, pose);
    EXPECT_EQ(pose.bones.data(), bones);
    EXPECT_EQ(pose.slots.data(), slots);
}

}  // namespace
}  // namespace eng
