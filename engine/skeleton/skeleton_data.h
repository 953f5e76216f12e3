// Skeleton data: armatures of bones and slots, their default skin and their animations, as read
// from a "…_ske.json" file. Plain values, no engine nodes; every index is into the owning
// armature's vectors. Coordinates stay as the file has them (y down, angles clockwise);
// evaluatePose converts them to the engine's y-up space.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// A set-up transform as the file writes it: translation, two skew angles in degrees (a plain
/// rotation has skX == skY) and scale.
struct BoneTransform {
    float x = 0, y = 0;
    float skX = 0, skY = 0;
    float scX = 1, scY = 1;

    /// The matrix of translate, then rotate/skew, then scale (in the file's y-down space).
    AffineTransform toMatrix() const;
};

/// A slot's colour multipliers, each 0..1 (the file writes percentages).
struct SlotColor {
    float alpha = 1, red = 1, green = 1, blue = 1;
    bool operator==(const SlotColor&) const = default;
};

/// One key of a timeline: holds or tweens linearly from `start` for `duration` frames.
template <class Value>
struct Keyframe {
    float start = 0;     // first frame of this key, counted from the animation's start
    float duration = 0;  // length in frames (the last key usually has 0)
    bool tweened = false;
    Value value{};
};

template <class Value>
using Timeline = std::vector<Keyframe<Value>>;

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root; always before this bone
    float length = 0;
    BoneTransform transform;
};

/// One picture a slot can show.
struct DisplayData {
    std::string name;           // the atlas SubTexture name (the file's "path" when present)
    std::string type = "image"; // only images are drawn; other kinds show nothing
    BoneTransform transform;    // within the slot's bone
    Vec2 pivot{0.5f, 0.5f};     // point of the picture on the origin, 0..1 from its top-left
};

struct SlotData {
    std::string name;
    int bone = 0;               // parent bone index
    int displayIndex = 0;       // set-up display; -1 shows nothing
    SlotColor color;
    std::vector<DisplayData> displays;  // from the default skin
};

struct BoneTimeline {
    int bone = 0;
    Timeline<Vec2> translate;  // added to the set-up translation
    Timeline<float> rotate;    // degrees added to both skew angles
    Timeline<Vec2> scale;      // multiplies the set-up scale
};

struct SlotTimeline {
    int slot = 0;
    Timeline<int> display;     // display index (never tweened)
    Timeline<SlotColor> color; // replaces the set-up colour
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // frames
    int playTimes = 1;   // 0 plays for ever
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct Armature {
    std::string name;
    float frameRate = 24;  // frames per second, already resolved from the skeleton's default
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order, first drawn first
    std::vector<SkeletonAnimation> animations;

    /// Index of the named bone / slot / animation, or -1.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    int findAnimation(const std::string& name) const;
    /// Length of an animation in seconds at this armature's frame rate.
    float durationSeconds(const SkeletonAnimation& animation) const;
};

struct SkeletonData {
    std::string name;
    std::string version;
    float frameRate = 24;
    std::vector<Armature> armatures;
};

}  // namespace eng
