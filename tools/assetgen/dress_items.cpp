// Every wardrobe item as the game loads it: the pictures "3/1/…" on the full figure and the half
// body, the swaying skeletons under "dragonbones/dressup/" (dresses, skirts, the full figure's
// front hair), and the list icons "3/2/…_uiK.png". Icon 0 of a category whose icon 0 takes the
// item off shows a "none" sign; elsewhere it shows item 1 with a back-to-start arrow.
#include "tools/assetgen/dragonbones.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/dress_clothes.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/hair_design.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
using namespace dress;
namespace d = draw;

namespace {

constexpr int kIconSize = 110;
constexpr double kIconArt = 88;  // the item's picture fits a square this big inside the tile

using PaintItem = void (*)(cairo_t*, int);

struct Category {
    const char* picture;      // full-figure picture prefix, "" when every number is skeletal or hair
    const char* halfPicture;  // half-body picture prefix, or null
    const char* icon;         // icon prefix
    int icons;                // icons 0 … icons − 1
    Box box;
    PaintItem paint;
    bool iconZeroRemoves;
    bool (*isPicture)(int);   // which numbers the game draws as pictures
    Box iconBox;              // the part of the figure an icon shows
};

bool always(int) { return true; }
bool dressIsPicture(int n) { return n == 7 || n == 10; }
bool bottomIsPicture(int n) { return isTrousers(n); }
bool hairIsSkeletal(int n) { return n == 1 || n == 3 || n == 4 || n == 7 || n == 8; }

const Category kCategories[] = {
    {"3/1/lianyi", nullptr, "3/2/quanshen_ui", 11, kDressBox, paintDress, false, dressIsPicture, kDressBox},
    {"3/1/shangyi", nullptr, "3/2/shangyi_ui", 11, kTopBox, paintTop, false, always, kTopBox},
    {"3/1/xiayi", nullptr, "3/2/xiayi_ui", 11, kBottomBox, paintBottom, false, bottomIsPicture, kBottomBox},
    {"3/1/xie", nullptr, "3/2/xie_ui", 9, kShoesBox, paintShoes, false, always, kShoesBox},
    {"3/1/wazi", nullptr, "3/2/wazi_ui", 9, kSocksBox, paintSocks, true, always, kSocksBox},
    {"3/1/xianglian", "3/1/b_xianglian", "3/2/xianglian_ui", 9, kNecklaceBox, paintNecklace, true, always, kNecklaceBox},
    {"3/1/erhuan", "3/1/b_erhuan", "3/2/erhuan_ui", 9, kEarringsBox, paintEarrings, true, always, kEarringBox},
    {"3/1/yanjing", "3/1/b_yanjing", "3/2/yanjing_ui", 9, kGlassesBox, paintGlasses, true, always, kGlassesBox},
    {"3/1/shouchi", nullptr, "3/2/shouchi_ui", 9, kHandItemBox, paintHandItem, true, always, kHandItemBox},
};
constexpr int kHairIcons = 9;

/// Paints `src` onto `dst`, its centre on (cx, cy), scaled.
void pasteScaled(cairo_t* dst, const Canvas& src, double cx, double cy, double scale) {
    cairo_save(dst);
    cairo_translate(dst, cx, cy);
    cairo_scale(dst, scale, scale);
    cairo_set_source_surface(dst, src.surface(), -src.width() / 2.0, -src.height() / 2.0);
    cairo_paint(dst);
    cairo_restore(dst);
}

/// The part of a picture that is not transparent, in pixels (the whole picture when it is
/// all transparent).
Box paintedPart(const Canvas& art) {
    cairo_surface_flush(art.surface());
    const unsigned char* data = cairo_image_surface_get_data(art.surface());
    const int stride = cairo_image_surface_get_stride(art.surface());
    int x0 = art.width(), y0 = art.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < art.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < art.width(); ++x) {
            if ((row[x] >> 24) < 8) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, double(art.width()), double(art.height())};
    return {double(x0), double(y0), double(x1 + 1), double(y1 + 1)};
}

/// The icon tile with a picture fitted into it: the item itself fills the tile, however much
/// empty room its picture leaves around it (a lollipop in the hand's tall box).
Canvas iconTile(const Canvas& art) {
    Canvas c(kIconSize, kIconSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 5, 5, kIconSize - 10, kIconSize - 12, 18); },
             d::Style{.fill = cream, .outline = 4, .shadow = 3});
    const Box part = paintedPart(art);
    const double scale = std::min({kIconArt / part.w(), kIconArt / part.h(), 2.5});
    const double offX = (art.width() / 2.0 - (part.x0 + part.x1) / 2) * scale;
    const double offY = (art.height() / 2.0 - (part.y0 + part.y1) / 2) * scale;
    pasteScaled(cr, art, kIconSize / 2.0 + offX, kIconSize / 2.0 - 2 + offY, scale);
    return c;
}

/// The "take it off" sign of icon 0.
Canvas noneIcon() {
    Canvas c(kIconSize, kIconSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 5, 5, kIconSize - 10, kIconSize - 12, 18); },
             d::Style{.fill = cream, .outline = 4, .shadow = 3});
    cairo_new_path(cr);
    d::circle(cr, kIconSize / 2.0, kIconSize / 2.0 - 2, 30);
    d::line(cr, rose, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, kIconSize / 2.0 - 21, kIconSize / 2.0 + 19);
    cairo_line_to(cr, kIconSize / 2.0 + 21, kIconSize / 2.0 - 23);
    d::line(cr, rose, 8);
    return c;
}

/// A small arrow turning back, laid over item 1 on icon 0.
void addBackArrow(Canvas& c) {
    cairo_t* cr = c.cr();
    const double x = kIconSize - 26, y = 26;
    d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 17); }, d::Style{.fill = rose, .outline = 3, .shadow = 0});
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 9, kPi * 0.1, kPi * 1.6);
    d::line(cr, cream, 3.5);
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{x + 9, y - 2}, {x + 3, y - 8}, {x + 13, y - 9}}); },
             d::Style{.fill = cream, .outline = 0, .shadow = 0});
}

void writeIcons(Package& pkg, const char* prefix, int count, bool iconZeroRemoves, const std::function<Canvas(int)>& art) {
    for (int k = 0; k < count; ++k) {
        Canvas icon = k == 0 && iconZeroRemoves ? noneIcon() : iconTile(art(std::max(k, 1)));
        if (k == 0 && !iconZeroRemoves) addBackArrow(icon);
        pkg.writePng(std::string(prefix) + std::to_string(k) + ".png", icon);
    }
}

/// A swaying skeleton of a dress or skirt: the top stays, the skirt swings from the waist.
void writeSkirtSkeleton(Package& pkg, const std::string& stem, const Box& box, const Painter& top, const Painter& skirt) {
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    const double waistX = kMidX - cx, waistY = kWaistY + 10 - cy;  // the skirt's pivot, from the box centre
    SkeletonDef sk{.armature = stem, .frameRate = 24};
    sk.bones = {{"root", ""}, {"skirt", "root", waistX, waistY}};
    std::vector<AtlasImage> images;
    images.push_back({"skirt", paintBox(box, 1, skirt)});
    sk.slots.push_back({"skirt", "skirt", "skirt", -waistX, -waistY});
    if (top) {
        images.push_back({"top", paintBox(box, 1, top)});
        sk.slots.push_back({"top", "root", "top", 0, 0});
    }
    sk.animations.push_back(AnimationDef{.name = "sway", .duration = 48, .playTimes = 0,
                                         .bones = {BoneTrack{.bone = "skirt", .rotate = {{12, 0}, {24, 1.6}, {12, -1.6}, {0, 0}}}}});
    writeDragonBones(pkg, "dragonbones/dressup/" + stem, stem, sk, images);
}

void writeCategory(Package& pkg, const Category& c) {
    const int items = c.icons - 1;
    for (int n = 1; n <= items; ++n) {
        const auto paint = [&](cairo_t* cr) { c.paint(cr, n); };
        if (c.isPicture(n)) pkg.writePng(c.picture + std::to_string(n) + ".png", paintBox(c.box, 1, paint));
        if (c.halfPicture) pkg.writePng(c.halfPicture + std::to_string(n) + ".png", paintBox(c.box, kHalfScale, paint));
    }
    writeIcons(pkg, c.icon, c.icons, c.iconZeroRemoves, [&](int n) {
        return paintBox(c.iconBox, kHalfScale, [&](cairo_t* cr) { c.paint(cr, n); });
    });
}

void writeSkeletalClothes(Package& pkg) {
    for (int n = 1; n <= 10; ++n) {
        if (!dressIsPicture(n)) {
            writeSkirtSkeleton(pkg, "lianyi" + std::to_string(n), kDressBox,
                               [n](cairo_t* cr) { paintDressBodice(cr, n); }, [n](cairo_t* cr) { paintDressSkirt(cr, n); });
        }
        if (!bottomIsPicture(n)) {
            writeSkirtSkeleton(pkg, "xiayi" + std::to_string(n), kBottomBox, nullptr, [n](cairo_t* cr) { paintBottom(cr, n); });
        }
    }
}

/// Hair on the full figure (back picture, front picture or skeleton) and the half body's
/// pictures; the half body's skeletons are the spa's.
void writeHair(Package& pkg) {
    for (int n = 1; n < kHairIcons; ++n) {
        const std::string num = std::to_string(n);
        pkg.writePng("3/1/toufa_hou" + num + ".png", hairPicture(n, HairLayer::Back, kFaceScale));
        if (hairIsSkeletal(n)) {
            writeHairSkeleton(pkg, n, HairLayer::Front, kFaceScale, "toufa_qian" + num);
        } else {
            pkg.writePng("3/1/toufa_qian" + num + ".png", hairPicture(n, HairLayer::Front, kFaceScale));
            pkg.writePng("3/1/b_toufa" + num + ".png", hairPicture(n, HairLayer::Whole, 1.0));
        }
    }
    const Canvas faceArt = faceWithOpenEyes();
    writeIcons(pkg, "3/2/toufa_ui", kHairIcons, false, [&](int n) {
        Canvas head(int(2 * kHairHalfWidth), int(2 * kHairHalfHeight));
        pasteScaled(head.cr(), hairPicture(n, HairLayer::Back, 1.0), kHairHalfWidth, kHairHalfHeight, 1);
        pasteScaled(head.cr(), faceArt, kHairHalfWidth, kHairHalfHeight, 1);
        pasteScaled(head.cr(), hairPicture(n, HairLayer::Front, 1.0), kHairHalfWidth, kHairHalfHeight, 1);
        return head;
    });
}

}  // namespace

void generateDressItems(Package& pkg) {
    for (const Category& c : kCategories) writeCategory(pkg, c);
    writeSkeletalClothes(pkg);
    writeHair(pkg);
}

}  // namespace assetgen
