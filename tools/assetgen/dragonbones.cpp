/*
 * Packs separately drawn pictures into one atlas and writes it together with its index and a
 * skeleton in the DragonBones JSON form. Placements are worked out first, because the height they
 * need sizes the canvas; the same list then drives both the pasting and the index. The skeleton
 * refers to the atlas by picture name alone, so slot images and atlas names must match exactly.
 */
#include "tools/assetgen/dragonbones.h"

#include "tools/assetgen/package.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace assetgen {

using nlohmann::json;

namespace {

struct Placement {
    int x, y;
};

/// Shelf packing into a fixed width; returns the atlas height.
int packAtlas(const std::vector<AtlasImage>& images, int width, std::vector<Placement>& out) {
    // Shelves fill in the order given, so out[i] belongs to images[i], provided out comes in
    // empty. Starting at 1 keeps a free pixel along the top and left edges.
    int x = 1, y = 1, row = 0;
    for (const AtlasImage& im : images) {
        // With width 1024, a 600x100 picture goes to (1, 1) and moves x to 603. A 500x50 one would
        // then need 1104, so it opens a new shelf at y = 1 + 101 + 1 = 103, and the atlas ends up
        // 155 high.
        if (x + im.canvas.width() + 1 > width) {
            x = 1;
            y += row + 1;
            row = 0;
        }
        out.push_back({x, y});
        x += im.canvas.width() + 2;
        row = std::max(row, im.canvas.height() + 1);
    }
    return y + row + 1;
}

// Zero values are left out, and an empty result tells the caller to write no transform at all.
// Equal skX and skY turn the picture without shearing it.
json transformOf(double x, double y, double rotation) {
    json t = json::object();
    if (x != 0) t["x"] = x;
    if (y != 0) t["y"] = y;
    if (rotation != 0) {
        t["skX"] = rotation;
        t["skY"] = rotation;
    }
    return t;
}

json animationJson(const AnimationDef& a) {
    json anim = {{"name", a.name}, {"duration", a.duration}, {"playTimes", a.playTimes}};
    for (const BoneTrack& track : a.bones) {
        json b = {{"name", track.bone}};
        for (const RotateKey& k : track.rotate) {
            json f = {{"duration", k.duration}, {"rotate", k.rotate}};
            // Easing 0 is a linear tween. A key of duration 0 has no following key to tween to, so
            // it gets none.
            if (k.duration > 0) f["tweenEasing"] = 0;
            // push_back turns the null made by [] into an array, so a track without rotation keys
            // has no rotateFrame entry.
            b["rotateFrame"].push_back(f);
        }
        for (const TranslateKey& k : track.translate) {
            json f = {{"duration", k.duration}, {"x", k.x}, {"y", k.y}};
            if (k.duration > 0) f["tweenEasing"] = 0;
            b["translateFrame"].push_back(f);
        }
        anim["bone"].push_back(b);
    }
    return anim;
}

}  // namespace

void writeDragonBones(Package& pkg, const std::string& folder, const std::string& stem, const SkeletonDef& s,
                      const std::vector<AtlasImage>& images) {
    const std::string base = folder + "/" + stem;
    int atlasWidth = 1024;
    std::vector<Placement> places;
    int atlasHeight = packAtlas(images, atlasWidth, places);

    Canvas atlas(atlasWidth, atlasHeight);
    // Made an array up front so that an empty image list is written as [] and not as null.
    json sub = json::array();
    for (size_t i = 0; i < images.size(); ++i) {
        atlas.paste(images[i].canvas, places[i].x, places[i].y);
        sub.push_back({{"name", images[i].name},
                       {"x", places[i].x},
                       {"y", places[i].y},
                       {"width", images[i].canvas.width()},
                       {"height", images[i].canvas.height()}});
    }
    pkg.writePng(base + "_tex.png", atlas);
    json tex = {{"name", stem},
                {"imagePath", stem + "_tex.png"},
                {"width", atlasWidth},
                {"height", atlasHeight},
                {"SubTexture", sub}};
    pkg.writeText(base + "_tex.json", tex.dump(1) + "\n");
    pkg.requireSibling(base + "_tex.json", stem + "_tex.png");

    json arm = {{"type", "Armature"}, {"name", s.armature}, {"frameRate", s.frameRate}};
    for (const BoneDef& b : s.bones) {
        json bone = {{"name", b.name}};
        if (!b.parent.empty()) bone["parent"] = b.parent;
        if (b.length != 0) bone["length"] = b.length;
        json t = transformOf(b.x, b.y, b.rotation);
        if (!t.empty()) bone["transform"] = t;
        arm["bone"].push_back(bone);
    }
    json skinSlots = json::array();
    for (const SlotDef& sl : s.slots) {
        arm["slot"].push_back({{"name", sl.name}, {"parent", sl.bone}});
        json display = {{"name", sl.image}, {"type", "image"}};
        json t = transformOf(sl.x, sl.y, sl.rotation);
        if (!t.empty()) display["transform"] = t;
        skinSlots.push_back({{"name", sl.name}, {"display", json::array({display})}});
        // A missing picture only causes a warning; the slot is still written and the run goes on.
        bool found = false;
        for (const AtlasImage& im : images) found = found || im.name == sl.image;
        if (!found) {
            std::fprintf(stderr, "assetgen: slot %s of %s shows %s, which is not in the atlas\n", sl.name.c_str(),
                         stem.c_str(), sl.image.c_str());
        }
    }
    arm["skin"] = json::array({{{"name", ""}, {"slot", skinSlots}}});
    for (const AnimationDef& a : s.animations) arm["animation"].push_back(animationJson(a));
    // front() needs at least one animation, so a skeleton without any gets no default action.
    if (!s.animations.empty()) {
        arm["defaultActions"] = json::array({{{"gotoAndPlay", s.animations.front().name}}});
    }

    json ske = {{"frameRate", s.frameRate},
                {"name", stem},
                {"version", "5.5"},
                {"compatibleVersion", "5.5"},
                {"armature", json::array({arm})}};
    pkg.writeText(base + "_ske.json", ske.dump(1) + "\n");
}

}  // namespace assetgen
