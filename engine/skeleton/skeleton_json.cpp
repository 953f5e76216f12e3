/*
 * Turns skeleton JSON into SkeletonData, resolving bone and slot names to indexes on the way.
 * loadSkeletonData reads the text, parseSkeletonData parses it and puts the source name in front
 * of error messages, and readSkeleton hands each armature to ArmatureReader. Faults in the
 * structure, such as a missing bone list or an unknown parent, end the whole read with a status.
 * An unknown name in a skin or an animation costs only its own entry.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/skeleton/json_fields.h"

namespace eng {
namespace {

using namespace json_fields;

constexpr const char* kTag = "skeleton";
constexpr float kDefaultFrameRate = 24;

// A missing transform gives a default BoneTransform. Within a present one, a missing scale reads
// as 1, not 0, so the bone or picture keeps its size.
BoneTransform readTransform(const Json* t) {
    BoneTransform out;
    if (!t) return out;
    out.x = number(*t, "x", 0);
    out.y = number(*t, "y", 0);
    out.skX = angle(*t, "skX", 0);
    out.skY = angle(*t, "skY", 0);
    out.scX = number(*t, "scX", 1);
    out.scY = number(*t, "scY", 1);
    return out;
}

// The file holds percentages and SlotColor holds fractions: an aM of 50 becomes 0.5, and a missing
// channel becomes 1.
SlotColor readColor(const Json* c) {
    SlotColor out;
    if (!c) return out;
    out.alpha = number(*c, "aM", 100) / 100.0f;
    out.red = number(*c, "rM", 100) / 100.0f;
    out.green = number(*c, "gM", 100) / 100.0f;
    out.blue = number(*c, "bM", 100) / 100.0f;
    return out;
}

/// Frames follow each other; a frame tweens only when it carries a numeric tweenEasing
/// (every easing is played as linear).
template <class Value, class ReadValue>
Timeline<Value> readTimeline(const Json* frames, bool tweenable, ReadValue readValue) {
    Timeline<Value> out;
    if (!frames) return out;
    // Frames store only durations, so starts are summed up here: durations 5, 3 and 1 give starts
    // 0, 5 and 8.
    float start = 0;
    for (const Json& f : *frames) {
        // A skipped entry takes up no time; the next frame starts where it would have.
        if (!f.is_object()) continue;
        Keyframe<Value> key;
        key.start = start;
        // A negative duration counts as 0, which keeps the starts from running backwards.
        key.duration = std::max(0.0f, number(f, "duration", 1));
        const Json* easing = member(f, "tweenEasing");
        key.tweened = tweenable && easing && easing->is_number();
        key.value = readValue(f);
        start += key.duration;
        out.push_back(key);
    }
    return out;
}

Status malformed(std::string message) { return {StatusCode::Malformed, std::move(message)}; }

/// Reads one armature; a Malformed status says why when the file cannot be used.
class ArmatureReader {
public:
    // The order matters: slots look up bones by name, and skins and animations look up slots or
    // bones, so each list must be complete before the next step uses it. On failure out is left
    // partly filled, and the caller drops it.
    static Status read(const Json& in, float defaultFrameRate, Armature& out) {
        out.name = text(in, "name");
        out.frameRate = number(in, "frameRate", 0);
        // An armature without a positive rate of its own takes the file's rate, which readSkeleton
        // has already made positive.
        if (out.frameRate <= 0) out.frameRate = defaultFrameRate;
        if (Status bones = readBones(in, out); !bones) return bones;
        if (Status slots = readSlots(in, out); !slots) return slots;
        readSkin(in, out);
        readAnimations(in, out);
        return Status::ok();
    }

private:
    // Bones keep their file order, and a parent's index is smaller than its child's. With root,
    // arm and hand listed in that order, a hand whose parent is arm gets parent 1.
    static Status readBones(const Json& in, Armature& out) {
        const Json* bones = array(in, "bone");
        if (!bones || bones->empty()) {
            return malformed("armature \"" + out.name + "\" has no \"bone\" list; export at least a root bone");
        }
        for (const Json& b : *bones) {
            BoneData bone;
            bone.name = text(b, "name");
            bone.length = number(b, "length", 0);
            bone.transform = readTransform(member(b, "transform"));
            std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // The bone itself is appended only after this lookup, so the search covers just
                // the bones listed before it. That rules out parent cycles.
                bone.parent = out.findBone(parent);
                if (bone.parent < 0) {
                    return malformed("bone \"" + bone.name + "\" names parent \"" + parent +
                                "\", which is not a bone listed before it; list every parent bone before its children");
                }
            }
            out.bones.push_back(std::move(bone));
        }
        return Status::ok();
    }

    static Status readSlots(const Json& in, Armature& out) {
        const Json* slots = array(in, "slot");
        // Slots are optional, unlike bones: an armature without them is still valid.
        if (!slots) return Status::ok();
        for (const Json& s : *slots) {
            SlotData slot;
            slot.name = text(s, "name");
            std::string bone = text(s, "parent");
            slot.bone = out.findBone(bone);
            if (slot.bone < 0) {
                return malformed("slot \"" + slot.name + "\" names parent bone \"" + bone +
                            "\", which the armature does not have; give the slot an existing bone");
            }
            // The slot's displays are read later, by readSkin, so the index is stored here without
            // a check against them.
            slot.displayIndex = integer(s, "displayIndex", 0);
            slot.color = readColor(member(s, "color"));
            out.slots.push_back(std::move(slot));
        }
        return Status::ok();
    }

    /// The default skin: the one named "" when there is one, else the first.
    static const Json* defaultSkin(const Json& in) {
        // The result points into the parsed JSON, so it is good only while that document lives.
        const Json* skins = array(in, "skin");
        if (!skins || skins->empty()) return nullptr;
        for (const Json& skin : *skins) {
            if (text(skin, "name").empty()) return &skin;
        }
        return &skins->front();
    }

    // Fills the displays of slots that readSlots has already made; the other skins are not read.
    // Displays are appended in file order, since displayIndex refers to them by position.
    static void readSkin(const Json& in, Armature& out) {
        const Json* skin = defaultSkin(in);
        const Json* slots = skin ? array(*skin, "slot") : nullptr;
        if (!slots) return;
        for (const Json& s : *slots) {
            int index = out.findSlot(text(s, "name"));
            const Json* displays = array(s, "display");
            // A skin entry for an unknown slot is passed over without a log line, unlike in
            // animations, which warn.
            if (index < 0 || !displays) continue;
            for (const Json& d : *displays) out.slots[index].displays.push_back(readDisplay(d));
        }
    }

    static DisplayData readDisplay(const Json& d) {
        DisplayData display;
        // The path wins over the name when both are given: name "arm" with path "parts/arm" gives
        // "parts/arm".
        display.name = text(d, "path", text(d, "name"));
        display.type = text(d, "type", "image");
        display.transform = readTransform(member(d, "transform"));
        // Without a pivot object DisplayData's own default stays; a pivot that gives only x gets
        // 0.5 for y.
        if (const Json* pivot = member(d, "pivot")) {
            display.pivot = {number(*pivot, "x", 0.5f), number(*pivot, "y", 0.5f)};
        }
        return display;
    }

    static void readAnimations(const Json& in, Armature& out) {
        const Json* animations = array(in, "animation");
        if (!animations) return;
        for (const Json& a : *animations) {
            SkeletonAnimation animation;
            animation.name = text(a, "name");
            animation.duration = std::max(0.0f, number(a, "duration", 0));
            // A missing count means one play, and a negative one becomes 0.
            animation.playTimes = std::max(0, integer(a, "playTimes", 1));
            readBoneTimelines(a, out, animation);
            readSlotTimelines(a, out, animation);
            out.animations.push_back(std::move(animation));
        }
    }

    // The fallback is the value that changes nothing, 0 for moves and 1 for scales: a frame with
    // only x = 2 reads as (2, 0) or (2, 1).
    static Vec2 readPair(const Json& f, float fallback) {
        return {number(f, "x", fallback), number(f, "y", fallback)};
    }

    // Each timeline stores the bone's index in the armature, not its name. An unknown bone loses
    // its timeline with a warning, while the rest of the animation is kept.
    static void readBoneTimelines(const Json& a, const Armature& armature, SkeletonAnimation& animation) {
        const Json* bones = array(a, "bone");
        if (!bones) return;
        for (const Json& b : *bones) {
            BoneTimeline timeline;
            timeline.bone = armature.findBone(text(b, "name"));
            if (timeline.bone < 0) {
                ENG_LOG_WARN(kTag, "animation \"%s\" moves unknown bone \"%s\"; ignoring it",
                             animation.name.c_str(), text(b, "name").c_str());
                continue;
            }
            // A missing frame list gives an empty timeline, so a bone may have any mix of the
            // three.
            timeline.translate = readTimeline<Vec2>(array(b, "translateFrame"), true,
                                                    [](const Json& f) { return readPair(f, 0); });
            timeline.rotate = readTimeline<float>(array(b, "rotateFrame"), true,
                                                  [](const Json& f) { return angle(f, "rotate", 0); });
            timeline.scale = readTimeline<Vec2>(array(b, "scaleFrame"), true,
                                                [](const Json& f) { return readPair(f, 1); });
            animation.bones.push_back(std::move(timeline));
        }
    }

    static void readSlotTimelines(const Json& a, const Armature& armature, SkeletonAnimation& animation) {
        const Json* slots = array(a, "slot");
        if (!slots) return;
        for (const Json& s : *slots) {
            SlotTimeline timeline;
            timeline.slot = armature.findSlot(text(s, "name"));
            if (timeline.slot < 0) {
                ENG_LOG_WARN(kTag, "animation \"%s\" changes unknown slot \"%s\"; ignoring it",
                             animation.name.c_str(), text(s, "name").c_str());
                continue;
            }
            // A display index cannot be blended between two pictures, so these frames are not
            // tweened even when they carry an easing.
            timeline.display = readTimeline<int>(array(s, "displayFrame"), false,
                                                 [](const Json& f) { return integer(f, "value", 0); });
            // A colour frame without a value reads as the default SlotColor.
            timeline.color = readTimeline<SlotColor>(array(s, "colorFrame"), true,
                                                     [](const Json& f) { return readColor(member(f, "value")); });
            animation.slots.push_back(std::move(timeline));
        }
    }
};

Status readSkeleton(const Json& root, SkeletonData& out) {
    if (!root.is_object()) {
        return malformed("the top level is not a JSON object; export the skeleton as DragonBones JSON");
    }
    out.name = text(root, "name");
    out.version = text(root, "version");
    out.frameRate = number(root, "frameRate", 0);
    // This must come before the armatures are read, as they inherit the rate. A file without one
    // gets 24, but an armature that says 30 keeps 30.
    if (out.frameRate <= 0) out.frameRate = kDefaultFrameRate;
    const Json* armatures = array(root, "armature");
    if (!armatures || armatures->empty()) {
        return malformed("no \"armature\" list; the file must hold at least one armature");
    }
    for (const Json& a : *armatures) {
        Armature armature;
        // One unusable armature fails the whole file, even when those before it were read.
        if (Status read = ArmatureReader::read(a, out.frameRate, armature); !read) return read;
        out.armatures.push_back(std::move(armature));
    }
    return Status::ok();
}

}  // namespace

// The status code is kept as it came, so callers can still tell causes apart; only the message
// gains the source. Data filled before a failure is dropped with the local variable.
Result<SkeletonData> parseSkeletonData(std::string_view json, const std::string& source) {
    Result<Json> root = json_fields::parse(json);
    if (!root) return Status(root.status().code(), source + ": " + root.status().message());
    SkeletonData data;
    if (Status read = readSkeleton(*root, data); !read) return Status(read.code(), source + ": " + read.message());
    return data;
}

// Messages name the path as the caller gave it, not the resolved one. The text stays alive here
// during parsing, which only views it.
Result<SkeletonData> loadSkeletonData(const FileUtils& files, const std::string& path) {
    std::optional<std::string> text = files.readText(path);
    if (!text) {
        return Status(StatusCode::NotFound,
                      path + ": cannot read the skeleton file; check the name and the asset search paths");
    }
    return parseSkeletonData(*text, path);
}

}  // namespace eng
