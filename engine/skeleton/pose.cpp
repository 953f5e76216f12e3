/*
 * Computes an armature's pose for one moment in three passes that must run in order. The elapsed
 * time is first folded into a frame number inside the animation; then bone locals are sampled,
 * bones are composed from parent to child, and slots are placed on the finished bone matrices. All
 * passes write into one Pose, where the later ones read what the earlier ones left. Sampling stays
 * in the file's y-down terms, and each local matrix is mirrored just before it is multiplied.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
SlotColor lerp(const SlotColor& a, const SlotColor& b, float t) {
    return {lerp(a.alpha, b.alpha, t), lerp(a.red, b.red, t), lerp(a.green, b.green, t), lerp(a.blue, b.blue, t)};
}
// Lets sample compile for int timelines; an index has no in-between value, so the earlier key's is
// held.
int lerp(int a, int, float) { return a; }

/// The timeline's value at `frame`: the last key started by then, tweened towards the next one.
template <class Value>
Value sample(const Timeline<Value>& timeline, float frame, Value fallback) {
    if (timeline.empty()) return fallback;
    // Finds the first key starting after `frame`, which needs starts in ascending order. With keys
    // at 0, 5 and 10, frame 5 finds the key at 10, so the one at 5 applies. Of several keys with
    // the same start, the last wins.
    auto after = std::upper_bound(timeline.begin(), timeline.end(), frame,
                                  [](float f, const Keyframe<Value>& key) { return f < key.start; });
    if (after == timeline.begin()) return timeline.front().value;
    const Keyframe<Value>& key = *(after - 1);
    // The last key has no successor to tween towards, and a zero duration would divide by zero
    // below.
    if (!key.tweened || after == timeline.end() || key.duration <= 0) return key.value;
    // A key at 5 lasting 10 frames gives t = 0.3 at frame 8.
    float t = std::clamp((frame - key.start) / key.duration, 0.0f, 1.0f);
    return lerp(key.value, after->value, t);
}

/// The file's y-down matrix seen in the engine's y-up space (conjugated by the y mirror).
AffineTransform flipY(const AffineTransform& m) { return {m.a, -m.b, -m.c, m.d, m.tx, -m.ty}; }

void animateBones(const Armature& armature, const SkeletonAnimation* animation, float frame, Pose& out) {
    out.boneLocals.resize(armature.bones.size());
    // Starting again from the set-up transforms keeps a reused pose from piling up the offsets of
    // earlier frames.
    for (size_t i = 0; i < armature.bones.size(); ++i) out.boneLocals[i] = armature.bones[i].transform;
    if (!animation) return;
    for (const BoneTimeline& timeline : animation->bones) {
        BoneTransform& local = out.boneLocals[timeline.bone];
        Vec2 move = sample(timeline.translate, frame, Vec2{0, 0});
        float turn = sample(timeline.rotate, frame, 0.0f);
        Vec2 scale = sample(timeline.scale, frame, Vec2{1, 1});
        local.x += move.x;
        local.y += move.y;
        local.skX += turn;
        local.skY += turn;
        local.scX *= scale.x;
        local.scY *= scale.y;
    }
}

void composeBones(const Armature& armature, Pose& out) {
    out.bones.resize(armature.bones.size());
    for (size_t i = 0; i < armature.bones.size(); ++i) {
        AffineTransform local = flipY(out.boneLocals[i].toMatrix());
        int parent = armature.bones[i].parent;
        // One forward pass is enough because a parent's index is always lower than its child's, so
        // its matrix is already final here.
        out.bones[i] = parent >= 0 ? out.bones[parent] * local : local;
    }
}

void poseSlots(const Armature& armature, const SkeletonAnimation* animation, float frame, Pose& out) {
    out.slots.resize(armature.slots.size());
    for (size_t i = 0; i < armature.slots.size(); ++i) {
        out.slots[i].displayIndex = armature.slots[i].displayIndex;
        out.slots[i].color = armature.slots[i].color;
    }
    if (animation) {
        for (const SlotTimeline& timeline : animation->slots) {
            SlotPose& slot = out.slots[timeline.slot];
            // The set-up value just stored is the fallback, so an empty timeline leaves it in
            // place.
            slot.displayIndex = sample(timeline.display, frame, slot.displayIndex);
            slot.color = sample(timeline.color, frame, slot.color);
        }
    }
    for (size_t i = 0; i < armature.slots.size(); ++i) {
        const SlotData& data = armature.slots[i];
        SlotPose& slot = out.slots[i];
        // Checked after sampling because neither the set-up index nor a keyed one is known to fit
        // the display list.
        bool shown = slot.displayIndex >= 0 && slot.displayIndex < static_cast<int>(data.displays.size());
        slot.display = shown ? &data.displays[slot.displayIndex] : nullptr;
        if (!shown) slot.displayIndex = -1;
        const AffineTransform& bone = out.bones[data.bone];
        slot.transform = slot.display ? bone * flipY(slot.display->transform.toMatrix()) : bone;
        Vec2 pivot = slot.display ? slot.display->pivot : Vec2{0.5f, 0.5f};
        // The pivot counts y from the top and the anchor from the bottom, so a pivot y of 0.25
        // becomes 0.75.
        slot.anchor = {pivot.x, 1 - pivot.y};
    }
}

}  // namespace

int resolvePlayTimes(const SkeletonAnimation& animation, int playTimes) {
    return playTimes < 0 ? animation.playTimes : playTimes;
}

PlayPosition playPosition(const Armature& armature, const SkeletonAnimation& animation, float elapsedSeconds,
                          int playTimes) {
    int loops = resolvePlayTimes(animation, playTimes);
    float duration = armature.durationSeconds(animation);
    // Handles zero length before fmod would divide by it. Such an animation counts as finished at
    // once, unless it loops for ever.
    if (duration <= 0) return {0, loops > 0};
    float elapsed = std::max(0.0f, elapsedSeconds);
    // With a 2 second animation and 3 loops, 5 seconds gives position 1, while 6 gives position 2
    // and finished. Without this test fmod would wrap the end back to 0 and show the first frame.
    if (loops > 0 && elapsed >= duration * static_cast<float>(loops)) return {duration, true};
    return {std::fmod(elapsed, duration), false};
}

AffineTransform centredDisplayTransform(const SlotPose& slot, Size frameSize) {
    // The shift runs from the pivot to the picture's middle: anchor (0, 0) with a 100 by 50 frame
    // gives (50, 25). It is applied in display space, so the slot's rotation and scale act on it
    // too.
    Vec2 offset{(0.5f - slot.anchor.x) * frameSize.width, (0.5f - slot.anchor.y) * frameSize.height};
    return slot.transform * AffineTransform::translation(offset.x, offset.y);
}

void evaluatePose(const Armature& armature, const SkeletonAnimation* animation, float timeSeconds, int playTimes,
                  Pose& out) {
    float frame = 0;
    if (animation) frame = playPosition(armature, *animation, timeSeconds, playTimes).seconds * armature.frameRate;
    animateBones(armature, animation, frame, out);
    composeBones(armature, out);
    poseSlots(armature, animation, frame, out);
}

Pose evaluatePose(const Armature& armature, const SkeletonAnimation* animation, float timeSeconds, int playTimes) {
    Pose pose;
    evaluatePose(armature, animation, timeSeconds, playTimes, pose);
    return pose;
}

}  // namespace eng
