// Hair skeletons "dragonbones/dressup/b_toufaN/b_toufaN_{ske,tex}.json" for every hair number: each a
// colour and style of its own, drawn around the face design's middle (the skeleton origin), with side
// locks, pigtails and buns that sway in a two-second loop. The wardrobe's figures wear the same
// styles at their own scale, split into the back hair behind the body and the front over the face.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/dragonbones.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/hair_design.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kHairCount = kHairStyles;  // hair numbers 0..10

// Skeleton space: pixels, y down, origin on the face design's middle.
constexpr double kFaceY = face::kOvalY - face::kMidY;
// The lowest line of the fringe, measured from the origin; fringeEdge works mostly upwards from
// it, and the fringe's box ends 8 below it.
constexpr double kFringeY = face::kFringeBottomY - face::kMidY;
// One head ellipse, centred 20 above the face's, shapes the back hair, the fringe's clip and the
// headband, so changing it moves all three together.
constexpr double kHeadY = kFaceY - 20, kHeadRx = 222, kHeadRy = 282;

enum class Fringe { Straight, Side, Curtain, Scallop };
enum class Extra { None, Bow, TwinBuns, Headband, Pigtails, Bun };

// One row of kStyles. longHair picks the length of both the back hair and the side locks; accent
// colours the ties, the bow and the headband.
struct HairStyle {
    Rgb colour;
    Fringe fringe;
    bool longHair;
    Extra extra;
    Rgb accent;
};

// Indexed directly by the hair number, so reordering rows renumbers the styles. The rows must keep
// matching kHairCount: a missing one would leave an empty style at the end.
const HairStyle kStyles[kHairCount] = {
    {butter.mix(peach, 0.45).darker(0.12), Fringe::Straight, true, Extra::None, rose},
    {peach.darker(0.5), Fringe::Side, true, Extra::Bow, rose},
    {rose.lighter(0.1), Fringe::Curtain, false, Extra::None, butter},
    {lavender.darker(0.12), Fringe::Scallop, true, Extra::TwinBuns, blush},
    {sky.darker(0.15), Fringe::Straight, false, Extra::Headband, butter},
    {mint.darker(0.2), Fringe::Side, true, Extra::Pigtails, blush},
    {plum.lighter(0.12), Fringe::Curtain, true, Extra::Bun, rose.lighter(0.2)},
    {blush.mix(rose, 0.5), Fringe::Scallop, false, Extra::Bow, sky},
    {lavender.lighter(0.45).mix(cream, 0.2), Fringe::Straight, true, Extra::Headband, rose},
    {peach.mix(rose, 0.3).darker(0.22), Fringe::Side, false, Extra::TwinBuns, mint},
    {butter.darker(0.05), Fringe::Curtain, true, Extra::Pigtails, lavender},
};

/// A part picture covering a box of skeleton space; `paint` draws in skeleton coordinates.
struct Part {
    std::string name;
    // Corners of the box, y down. Parts on the lock, pigtail and bun bones measure it from their
    // bone's origin, the others from the skeleton's. Anything painted outside the box is cut off.
    double x0, y0, x1, y1;
};

/// The part drawn at `scale` (the spa's face is 1; smaller figures wear smaller hair).
AtlasImage drawPart(const Part& p, double scale, const std::function<void(cairo_t*)>& paint) {
    // Rounded up so that a fractional size loses no edge: a 152 wide bun at scale 0.3 needs 45.6
    // pixels and gets 46.
    Canvas c(int(std::ceil((p.x1 - p.x0) * scale)), int(std::ceil((p.y1 - p.y0) * scale)));
    cairo_scale(c.cr(), scale, scale);
    // Coming after the scale, this shift is in unscaled units: a point x lands on pixel (x - x0) *
    // scale, which puts the box's top left corner on pixel 0.
    cairo_translate(c.cr(), -p.x0, -p.y0);
    paint(c.cr());
    return {p.name, std::move(c)};
}

/// The slot showing a part on a bone whose set-up origin is (bx, by).
SlotDef slotFor(const Part& p, const std::string& bone, double bx, double by, double scale) {
    // The slot's offset runs from the bone to the box's centre. The bow's box, 70 to 190 by -320
    // to -220, on the head bone at the origin gives (130, -270) at scale 1. A box already measured
    // from its bone passes (0, 0).
    return {p.name, bone, p.name, ((p.x0 + p.x1) / 2 - bx) * scale, ((p.y0 + p.y1) / 2 - by) * scale};
}

d::Style hairStyle(const HairStyle& s) { return {.fill = s.colour, .outline = 4, .shadow = 0}; }

/// A glossy arc across the crown, clipped to the current clip.
void shine(cairo_t* cr, double cy) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, 1, 0.7);
    cairo_arc(cr, 0, 0, 150, kPi * 1.15, kPi * 1.85);
    // Restoring before the stroke keeps the path, which cairo holds apart from the saved state,
    // but drops the squash, so the line is equally thick along the whole arc.
    cairo_restore(cr);
    d::line(cr, cream, 14, 0.4);
}

// The y of the fringe's lower edge at x; a smaller value shows more forehead. Straight ripples by
// 14 every 66 pixels, Side drops 58 from left to right with a small wave, Curtain parts 112 high
// in the middle and levels out from 210 on, and Scallop hangs in bows 84 wide.
double fringeEdge(Fringe f, double x) {
    switch (f) {
    case Fringe::Straight: return kFringeY - 14 * (0.5 + 0.5 * std::cos(2 * kPi * x / 66));
    case Fringe::Side: return kFringeY - 58 + 58 * (x + 215) / 430 + 10 * std::sin(x / 38);
    case Fringe::Curtain: return kFringeY - 112 + 112 * std::pow(std::min(1.0, std::fabs(x) / 210), 0.75);
    case Fringe::Scallop: return kFringeY - 28 + 28 * std::sqrt(std::fabs(std::sin(kPi * x / 84)));
    }
    // Reached only by a value that is none of the enumerators.
    return kFringeY;
}

// Paints the whole mass of hair first, then the strands, and last cuts out the face and neck,
// which also removes the strand pieces that cross them.
AtlasImage backHair(const HairStyle& s, const Part& p, double k) {
    return drawPart(p, k, [&](cairo_t* cr) {
        const double bottom = s.longHair ? 320 : 150;
        d::paint(cr, [&](cairo_t* path) {
            d::ellipse(path, 0, kHeadY, kHeadRx, kHeadRy);
            // The long part, drawn clockwise like the ellipse so the two add up without a hole.
            cairo_new_sub_path(path);
            cairo_move_to(path, 196, -170);
            cairo_curve_to(path, 234, -100, 240, -30, 238, bottom - 30);
            for (int i = 0; i < 8; ++i) {  // rounded tips along the bottom
                // Eight tips of 59.5 span the 476 from 238 to -238, so the last one ends where the
                // left side's curve begins. Changing the count means changing the width too.
                double xa = 238 - i * 59.5, xb = xa - 59.5;
                cairo_curve_to(path, xa - 10, bottom + 20, xb + 10, bottom + 20, xb, bottom - 30);
            }
            cairo_curve_to(path, -240, -30, -234, -100, -196, -170);
            cairo_close_path(path);
        }, hairStyle(s));
        // The strands stop at bottom - 40, 10 above the notches between the tips.
        for (double x : {-200.0, -150.0, 150.0, 200.0}) {  // strands
            cairo_new_path(cr);
            cairo_move_to(cr, x * 0.9, -150);
            cairo_curve_to(cr, x * 1.02, -20, x * 0.96, 100, x, bottom - 40);
            d::line(cr, s.colour.darker(0.3), 3, 0.7);
        }
        // The face and the neck show through.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_new_path(cr);
        // Slightly smaller than the face oval, so the hair reaches a little under the face's rim
        // and no gap opens between them.
        d::ellipse(cr, 0, kFaceY + 2, face::kOvalRx - 6, face::kOvalRy - 4);
        // Runs past the bottom of the box at either hair length, so below the chin the hair is
        // split into two sides.
        cairo_rectangle(cr, -112, 60, 224, 400);
        // The oval and the rectangle overlap; with the even-odd rule that overlap would stay
        // filled with hair.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The operator is still CLEAR here, so anything painted after this would erase instead of
        // draw.
        cairo_fill(cr);
    });
}

AtlasImage fringe(const HairStyle& s, const Part& p, double k) {
    return drawPart(p, k, [&](cairo_t* cr) {
        cairo_new_path(cr);
        d::ellipse(cr, 0, kHeadY, kHeadRx - 8, kHeadRy - 8);
        // The clip gives the fringe its crown and sides. The shape below is wider and taller than
        // this ellipse, so only its lower edge, with that edge's outline, shows.
        cairo_clip(cr);
        d::paint(cr, [&](cairo_t* path) {
            cairo_new_sub_path(path);
            cairo_move_to(path, -240, -400);
            for (double x = -240; x <= 240; x += 3) cairo_line_to(path, x, fringeEdge(s.fringe, x));
            cairo_line_to(path, 240, -400);
            cairo_close_path(path);
        }, hairStyle(s));
        for (double x : {-120.0, -45.0, 40.0, 115.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x * 0.5, kHeadY - kHeadRy + 30);
            cairo_curve_to(cr, x * 0.8, -230, x, -190, x * 1.05, fringeEdge(s.fringe, x) - 12);
            d::line(cr, s.colour.darker(0.3), 3, 0.6);
        }
        shine(cr, -205);
    });
}

/// A tapered lock hanging from its bone at the origin.
AtlasImage lock(const HairStyle& s, const Part& p, double side, double k) {
    // buildHair repeats these two lengths to size the lock's box; change both places together or
    // the tip gets cut off.
    const double length = s.longHair ? 300 : 190;
    return drawPart(p, k, [&](cairo_t* cr) {
        d::paint(cr, [&](cairo_t* path) {
            cairo_new_sub_path(path);
            // The lock's top sits on y = 0, the bone's origin, so it swings from its root. side is
            // -1 or 1 and mirrors every x, which makes the tip lean outwards on both sides.
            cairo_move_to(path, -26 * side, 0);
            cairo_curve_to(path, -34 * side, length * 0.4, -10 * side, length * 0.7, 4 * side, length);
            cairo_curve_to(path, 20 * side, length * 0.75, 30 * side, length * 0.35, 24 * side, 0);
            cairo_close_path(path);
        }, hairStyle(s));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 10);
        cairo_curve_to(cr, -6 * side, length * 0.4, 2 * side, length * 0.7, 4 * side, length - 20);
        d::line(cr, s.colour.darker(0.3), 3, 0.6);
    });
}

// Serves pigtails and buns alike: an ellipse with a highlight and a tie in the accent colour. tieY
// puts the tie at the top of a pigtail (0) or near the bottom of a bun (48 or 92).
AtlasImage puff(const HairStyle& s, const Part& p, double cx, double cy, double rx, double ry, double tieY, double k) {
    return drawPart(p, k, [&](cairo_t* cr) {
        d::paint(cr, [&](cairo_t* path) { d::ellipse(path, cx, cy, rx, ry); }, hairStyle(s));
        cairo_new_path(cr);
        d::ellipse(cr, cx, cy, rx, ry);
        cairo_clip(cr);
        d::softDot(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.45, cream, 0.35);
        // The clip was for the highlight only; the tie sticks out past the ellipse and would be
        // trimmed by it.
        cairo_reset_clip(cr);
        d::paint(cr, [&](cairo_t* path) { d::roundRect(path, cx - 20, tieY - 8, 40, 16, 8); },
                 d::Style{.fill = s.accent, .outline = 3, .shadow = 0, .gloss = true});
    });
}

AtlasImage bow(const HairStyle& s, const Part& p, double cx, double cy, double k) {
    return drawPart(p, k, [&](cairo_t* cr) {
        d::paint(cr, [&](cairo_t* path) {
            d::polygon(path, {{cx, cy}, {cx - 50, cy - 30}, {cx - 46, cy + 30}});
            d::polygon(path, {{cx, cy}, {cx + 50, cy - 30}, {cx + 46, cy + 30}});
        }, d::Style{.fill = s.accent, .outline = 4, .shadow = 0, .gloss = true});
        // The knot comes last, to cover the point where the two wings meet.
        d::paint(cr, [&](cairo_t* path) { d::circle(path, cx, cy, 13); }, d::Style{.fill = s.accent.lighter(0.3), .outline = 3.5, .shadow = 0});
    });
}

AtlasImage headband(const HairStyle& s, const Part& p, double k) {
    return drawPart(p, k, [&](cairo_t* cr) {
        // Two strokes on the same arc: 26 wide in the dark shade, then 18 wide in the accent,
        // leaving a rim of 4 on each side.
        for (auto [colour, width] : {std::pair{s.accent.darker(0.5), 26.0}, std::pair{s.accent, 18.0}}) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, kHeadY + 40);
            // Stretches the circle to the head's proportions, so a radius of 208 becomes about 264
            // in height. As in shine, the restore comes before the stroke to keep the band's width
            // even.
            cairo_scale(cr, 1, kHeadRy / double(kHeadRx));
            cairo_arc(cr, 0, 0, kHeadRx - 14, kPi * 1.12, kPi * 1.88);
            cairo_restore(cr);
            d::line(cr, colour, width);
        }
    });
}

/// Two-second sway: locks and pigtails swing, the fringe breathes, buns nod.
AnimationDef sway(const HairStyle& s, double k) {
    // 48 frames at the skeleton's 24 per second make the two seconds; a playTimes of 0 repeats
    // without end.
    AnimationDef a{.name = "sway", .duration = 48, .playTimes = 0};
    auto swing = [](const char* bone, double degrees) {
        // Each key holds its length in frames and then its value: 24 frames out, 24 back, and a
        // closing key equal to the first so the loop has no jump. The lengths must add up to the
        // duration.
        return BoneTrack{.bone = bone, .rotate = {{24, 0}, {24, degrees}, {0, 0}}};
    };
    a.bones.push_back(swing("lock_l", 3.5));
    a.bones.push_back(swing("lock_r", -3.5));
    // A shift is in pixels and so follows the scale, while the angles of the other tracks hold at
    // any size.
    a.bones.push_back(BoneTrack{.bone = "fringe", .translate = {{24, 0, 0}, {24, 0, 2.5 * k}, {0, 0, 0}}});
    // These conditions repeat the ones in buildHair, so that a track is added only when its bone
    // exists.
    if (s.extra == Extra::Pigtails) {
        a.bones.push_back(swing("pig_l", 6));
        a.bones.push_back(swing("pig_r", -6));
    }
    if (s.extra == Extra::Bun || s.extra == Extra::TwinBuns) a.bones.push_back(swing("bun", 2));
    return a;
}

/// One hair style's parts, bones and slots, at a scale; the front layer leaves out the back hair.
struct HairBuild {
    SkeletonDef skeleton;
    // Runs in step with skeleton.slots: hairPicture takes image i and slot i as one part.
    std::vector<AtlasImage> images;
    std::vector<Part> parts;  // the box of each image, in skeleton space before scaling
};

// number must be 0 to kHairStyles - 1, as it indexes the table unchecked. Parts are added from
// back to front, and that order is also the one hairPicture pastes them in.
HairBuild buildHair(int number, HairLayer layer, double k) {
    const HairStyle& s = kStyles[number];
    HairBuild h{.skeleton = {.armature = "toufa", .frameRate = 24}, .images = {}, .parts = {}};
    SkeletonDef& sk = h.skeleton;
    const double lockX = 168, lockY = -120, pigX = 212, pigY = -160, fringeY = -250;

    auto bone = [k](const char* name, const char* parent, double x, double y, double length) {
        return BoneDef{name, parent, x * k, y * k, 0, length * k};
    };
    // Every bone but the root hangs directly or through "head" from the origin, so its x and y are
    // also its place in the skeleton. hairPicture counts on this.
    sk.bones = {bone("root", "", 0, 0, 0), bone("head", "root", 0, 0, 0), bone("fringe", "head", 0, fringeY, 0),
                bone("lock_l", "head", -lockX, lockY, 200), bone("lock_r", "head", lockX, lockY, 200)};
    if (s.extra == Extra::Pigtails) {
        sk.bones.push_back(bone("pig_l", "head", -pigX, pigY, 160));
        sk.bones.push_back(bone("pig_r", "head", pigX, pigY, 160));
    }
    if (s.extra == Extra::Bun || s.extra == Extra::TwinBuns) sk.bones.push_back(bone("bun", "head", 0, -280, 0));

    auto add = [&](AtlasImage image, const Part& p, const std::string& boneName, double bx, double by) {
        h.images.push_back(std::move(image));
        h.parts.push_back(p);
        sk.slots.push_back(slotFor(p, boneName, bx, by, k));
    };

    // Leaves 4 above the crown for the outline and 24 below the hem, which the rounded tips pass
    // by about 7.5.
    const Part back{"back", -240, kHeadY - kHeadRy - 4, 240, (s.longHair ? 320.0 : 150.0) + 24};
    if (layer != HairLayer::Front) add(backHair(s, back, k), back, "head", 0, 0);
    // A back layer ends here with one picture and no animation.
    if (layer == HairLayer::Back) return h;
    if (s.extra == Extra::Pigtails) {  // hanging beside the head, over the long hair
        for (double side : {-1.0, 1.0}) {
            Part p{side < 0 ? "pig_l" : "pig_r", -62, -20, 62, 240};
            add(puff(s, p, 0, 110, 52, 118, 0, k), p, p.name, 0, 0);
        }
    }
    if (s.extra == Extra::Bun) {
        Part p{"bun", -76, -76, 76, 76};
        add(puff(s, p, 0, -8, 64, 58, 48, k), p, "bun", 0, 0);
    }
    if (s.extra == Extra::TwinBuns) {
        for (double side : {-1.0, 1.0}) {
            // Both buns hang on the one "bun" bone midway between them, so a 2 degree turn lifts
            // one by about 5 pixels and lowers the other.
            Part p{side < 0 ? "bun_l" : "bun_r", side * 150 - 64, -16, side * 150 + 64, 110};
            add(puff(s, p, side * 150, 44, 54, 50, 92, k), p, "bun", 0, 0);
        }
    }
    for (double side : {-1.0, 1.0}) {
        const double length = s.longHair ? 300 : 190;
        Part p{side < 0 ? "lock_l" : "lock_r", -40, -4, 40, length + 6};
        add(lock(s, p, side, k), p, p.name, 0, 0);
    }
    // Added after the locks, so the fringe covers their tops; the bow and headband follow and lie
    // on the fringe.
    const Part fr{"fringe", -240, kHeadY - kHeadRy - 4, 240, kFringeY + 8};
    add(fringe(s, fr, k), fr, "fringe", 0, fringeY);
    if (s.extra == Extra::Bow) {
        Part p{"bow", 70, -320, 190, -220};
        add(bow(s, p, 130, -270, k), p, "head", 0, 0);
    }
    if (s.extra == Extra::Headband) {
        Part p{"band", -232, -300, 232, -130};
        add(headband(s, p, k), p, "head", 0, 0);
    }
    sk.animations.push_back(sway(s, k));
    return h;
}

}  // namespace

void writeHairSkeleton(Package& pkg, int number, HairLayer layer, double scale, const std::string& stem) {
    HairBuild h = buildHair(number, layer, scale);
    writeDragonBones(pkg, "dragonbones/dressup/" + stem, stem, h.skeleton, h.images);
}

// Assembles the set-up pose from the same parts as the skeleton, without any sway.
Canvas hairPicture(int number, HairLayer layer, double scale) {
    HairBuild h = buildHair(number, layer, scale);
    Canvas c(int(std::ceil(2 * kHairHalfWidth * scale)), int(std::ceil(2 * kHairHalfHeight * scale)));
    for (size_t i = 0; i < h.images.size(); ++i) {
        const SlotDef& slot = h.skeleton.slots[i];
        double bx = 0, by = 0;  // the bone's origin in skeleton space, scaled
        for (const BoneDef& b : h.skeleton.bones) {
            if (b.name == slot.bone && b.name != "root") bx = b.x, by = b.y;
        }
        if (slot.bone == "head") bx = by = 0;
        const Canvas& part = h.images[i].canvas;
        const double cx = bx + slot.x, cy = by + slot.y;  // the part's centre
        // Moves the origin to the canvas's middle and goes from the part's centre to its corner.
        // The long left lock at scale 1 has its bone at (-168, -120) and its slot at (0, 151), so
        // its centre lands on (112, 391) and its 80 by 310 picture starts at (72, 236).
        c.paste(part, kHairHalfWidth * scale + cx - part.width() / 2.0, kHairHalfHeight * scale + cy - part.height() / 2.0);
    }
    return c;
}


void generateHairAssets(Package& pkg) {
    for (int n = 0; n < kHairCount; ++n) writeHairSkeleton(pkg, n, HairLayer::Whole, 1.0, "b_toufa" + std::to_string(n));
}

}  // namespace assetgen
