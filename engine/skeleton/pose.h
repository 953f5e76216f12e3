// Posing an armature: samples an animation at a moment and composes every bone's transform
// from the root down. The result is in the engine's space (y up, positive angles clockwise),
// relative to the armature's origin. Pure data in, data out: no engine nodes.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

/// Where an animation stands after playing for a while.
struct PlayPosition {
    float seconds = 0;      // position inside the animation, 0..its duration
    bool finished = false;  // every requested loop is played; the pose holds the last frame
};

/// The loop count a play request means: below 0 takes the animation's stored count; 0 is for ever.
int resolvePlayTimes(const SkeletonAnimation& animation, int playTimes);
/// The position after `elapsedSeconds` of playing `playTimes` loops (resolved as above).
PlayPosition playPosition(const Armature& armature, const SkeletonAnimation& animation, float elapsedSeconds,
                          int playTimes);

struct SlotPose {
    int displayIndex = -1;               // the shown display, -1 when the slot shows nothing
    const DisplayData* display = nullptr; // that display, or null (also for an index out of range)
    AffineTransform transform;           // display space -> armature space; origin on the pivot
    Vec2 anchor{0.5f, 0.5f};             // the pivot as an engine anchor (y counted from the bottom)
    SlotColor color;
};

/// The transform of a slot's picture centred on its own middle, for a picture of `frameSize`
/// points (its untrimmed size): what a sprite with anchor (0.5, 0.5) needs.
AffineTransform centredDisplayTransform(const SlotPose& slot, Size frameSize);

struct Pose {
    std::vector<BoneTransform> boneLocals;  // animated local transforms, in the file's y-down terms
    std::vector<AffineTransform> bones;     // bone space -> armature space
    std::vector<SlotPose> slots;            // in draw order
};

/// Poses the armature `timeSeconds` after `animation` started playing `playTimes` loops
/// (below 0: its stored count). A null animation gives the set-up pose.
Pose evaluatePose(const Armature& armature, const SkeletonAnimation* animation, float timeSeconds, int playTimes);
/// The same into an existing pose, reusing its storage (no allocation once sized).
void evaluatePose(const Armature& armature, const SkeletonAnimation* animation, float timeSeconds, int playTimes,
                  Pose& out);

}  // namespace eng
