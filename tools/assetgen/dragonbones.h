// Skeletal animations in the DragonBones JSON form: a skeleton file, an atlas file and the atlas
// picture packed from separately drawn parts.
#pragma once

#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class Package;

/// A bone; coordinates are y-down, angles in degrees clockwise, relative to the parent bone.
struct BoneDef {
    std::string name, parent;  ///< parent "" for the root bone
    double x = 0, y = 0, rotation = 0, length = 0;
};

/// A slot showing one picture of the atlas, placed in its bone's space (picture centred on x, y).
struct SlotDef {
    std::string name, bone, image;
    double x = 0, y = 0, rotation = 0;
};

struct RotateKey {
    int duration;   ///< frames until the next key (0 for the last)
    double rotate;  ///< degrees added to the set-up rotation
};

struct TranslateKey {
    int duration;
    double x, y;  ///< offset added to the set-up position
};

/// The keys of one bone within an animation; every key tweens linearly to the next.
struct BoneTrack {
    std::string bone;
    std::vector<RotateKey> rotate = {};
    std::vector<TranslateKey> translate = {};
};

struct AnimationDef {
    std::string name;
    int duration = 0;   ///< frames
    int playTimes = 0;  ///< 0 = for ever
    std::vector<BoneTrack> bones = {};
};

/// One armature with its animations.
struct SkeletonDef {
    std::string armature;
    int frameRate = 24;
    std::vector<BoneDef> bones = {};  ///< parents before children
    std::vector<SlotDef> slots = {};  ///< in draw order, first drawn first
    std::vector<AnimationDef> animations = {};
};

/// A named part picture for the atlas.
struct AtlasImage {
    std::string name;
    Canvas canvas;
};

/// Write FOLDER/STEM_ske.json, FOLDER/STEM_tex.json and the atlas picture FOLDER/STEM_tex.png.
void writeDragonBones(Package& pkg, const std::string& folder, const std::string& stem, const SkeletonDef& skeleton,
                      const std::vector<AtlasImage>& images);

}  // namespace assetgen
