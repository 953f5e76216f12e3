// The makeup salon's girl ("2.csb"): the bare face "2/1/lian.png" and one picture per feature layer,
// each the bare canvas plus one coloured target per value 1–12 of the same size, so painting copies a
// colour exactly where a person expects it: lipstick on the lips, shadow on the lids, blush on the
// cheeks, liner and lashes along the upper lids, colour on the brows, lenses in the irises. Value 1 of
// the brows, liner, lips and lenses is the bare look; shadow, lashes and blush start from nothing (0).
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/face_paint.h"
#include "tools/assetgen/makeup_colours.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen {

using namespace palette;
using namespace face;
namespace d = draw;

namespace {

const Rgb kWhite{1, 1, 1};
constexpr double kEyeRx = 42, kEyeRy = 29;

/// A face layer: a box of the face picture (picture coordinates, y down).
struct Layer {
    const char* sprite;
    double x0, y0, w, h;
};
const Layer kEyes{"tongkong", 70, 255, 300, 90};
const Layer kShadow{"yanying", 50, 225, 340, 110};
const Layer kLashes{"yanjiemao", 60, 235, 320, 110};
const Layer kBrows{"meimao", 40, 196, 360, 80};
const Layer kBlush{"saihong", 20, 322, 400, 140};
const Layer kLips{"zui", 150, 407, 140, 70};

/// A picture of a layer's box; `paint` draws in face-picture coordinates.
Canvas layerPicture(const Layer& layer, const std::function<void(cairo_t*)>& paint) {
    Canvas c(int(layer.w), int(layer.h));
    cairo_save(c.cr());
    cairo_translate(c.cr(), -layer.x0, -layer.y0);
    paint(c.cr());
    cairo_restore(c.cr());
    return c;
}

void eyeOval(cairo_t* cr, double cx) { d::ellipse(cr, cx, kEyeY, kEyeRx, kEyeRy); }

/// The upper lid line of an eye, from the inner to the outer corner.
void upperLid(cairo_t* cr, double cx) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, kEyeY + 16, 46, kPi * 1.08, kPi * 1.92);
}

/// The skin with soft shading and a small nose: the features are layers of their own.
Canvas bareFace() {
    Canvas c(kWidth, kHeight);
    paintSkin(c.cr());
    paintNose(c.cr());
    return c;
}

/// The open eyes' whites, under the lenses.
Canvas eyeWhites() {
    return layerPicture(kEyes, [](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            d::paint(cr, [&](cairo_t* k) { eyeOval(k, cx); }, d::Style{.fill = kWhite, .outline = 3, .shadow = 0});
        }
    });
}

/// The closed eyes: skin-coloured lids over the whole eye with a curved lash line.
Canvas closedEyes() {
    return layerPicture(kEyes, [](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx, kEyeY, kEyeRx + 3, kEyeRy + 3); },
                     d::Style{.fill = skin.mix(peach, 0.2), .outline = 0, .shadow = 0});
            cairo_new_path(cr);
            cairo_arc_negative(cr, cx, kEyeY - 14, 44, kPi * 0.92, kPi * 0.08);
            d::line(cr, plum, 6);
        }
    });
}

/// Irises of one lens colour with a pupil and highlights, inside the eye outline.
Canvas lenses(Rgb colour) {
    return layerPicture(kEyes, [&](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            cairo_save(cr);
            cairo_new_path(cr);
            eyeOval(cr, cx);
            cairo_clip(cr);
            d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, kEyeY + 2, 25); },
                     d::Style{.fill = colour, .outline = 3, .shadow = 0});
            d::softDot(cr, cx, kEyeY + 10, 16, colour.lighter(0.45), 0.7);
            d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, kEyeY + 3, 11); }, d::Style{.fill = plum.darker(0.4), .outline = 0, .shadow = 0});
            d::softDot(cr, cx - 8, kEyeY - 8, 8, kWhite);
            d::softDot(cr, cx + 9, kEyeY + 10, 4, kWhite);
            cairo_restore(cr);
        }
    });
}

/// Eye shadow on both upper lids, strongest along the lash line.
Canvas eyeShadow(Rgb colour) {
    return layerPicture(kShadow, [&](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            const double side = cx < kMidX ? -1 : 1;
            cairo_save(cr);
            cairo_new_path(cr);
            d::ellipse(cr, cx + side * 4, kEyeY - 14, kEyeRx + 18, kEyeRy + 16);
            cairo_clip(cr);
            d::softDot(cr, cx + side * 4, kEyeY - 6, 66, colour, 0.95);
            d::softDot(cr, cx + side * 10, kEyeY - 12, 40, colour.darker(0.12), 0.6);
            cairo_restore(cr);
        }
    });
}

/// The upper lid liner: thin and soft for the bare look (item 1), bold with a wing for the rest.
Canvas eyeliner(Rgb colour, bool bare) {
    return layerPicture(kEyes, [&](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            const double side = cx < kMidX ? -1 : 1;
            upperLid(cr, cx);
            d::line(cr, colour, bare ? 4.5 : 8);
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * 40, kEyeY - 16);
            cairo_line_to(cr, cx + side * (bare ? 48 : 58), kEyeY - (bare ? 22 : 30));
            d::line(cr, colour, bare ? 4 : 7);
        }
    });
}

/// Long curled lashes fanning out of both upper lids.
Canvas lashes(Rgb colour) {
    return layerPicture(kLashes, [&](cairo_t* cr) {
        for (double cx : {kEyeLeftX, kEyeRightX}) {
            const double side = cx < kMidX ? -1 : 1;
            for (int i = 0; i < 9; ++i) {
                const double a = kPi * (1.12 + 0.095 * i);  // along the lid arc, left to right
                const double t = side < 0 ? 8 - i : i;       // longer towards the outer corner
                const double ux = std::cos(a), uy = std::sin(a);  // straight out of the lid
                const double x = cx + 46 * ux, y = kEyeY + 16 + 46 * uy, len = 8 + t * 1.6;
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + ux * len * 0.5, y + uy * len * 0.5, x + (ux + side * 0.5) * len,
                               y + uy * len * 0.9, x + (ux + side * 0.8) * len, y + (uy * 0.8) * len);
                d::line(cr, colour, 3.2);
            }
            upperLid(cr, cx);
            d::line(cr, colour, 4);
        }
    });
}

/// Both brows: a tapered arch, fuller once coloured.
Canvas brows(Rgb colour, bool bare) {
    return layerPicture(kBrows, [&](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            const double cx = side < 0 ? kEyeLeftX : kEyeRightX;
            d::paint(cr, [&](cairo_t* k) {
                cairo_new_sub_path(k);
                cairo_move_to(k, cx - side * 46, kBrowY + 10);
                cairo_curve_to(k, cx - side * 20, kBrowY - 12, cx + side * 22, kBrowY - (bare ? 14 : 18), cx + side * 50, kBrowY + 2);
                cairo_curve_to(k, cx + side * 22, kBrowY - (bare ? 4 : 2), cx - side * 18, kBrowY + (bare ? 0 : 4), cx - side * 46, kBrowY + 10);
                cairo_close_path(k);
            }, d::Style{.fill = colour, .outline = 2.5, .shadow = 0, .alpha = bare ? 0.85 : 1.0});
        }
    });
}

/// Blush: a soft round glow on each cheek with a touch of shimmer.
Canvas cheekBlush(Rgb colour) {
    return layerPicture(kBlush, [&](cairo_t* cr) {
        for (double cx : {kCheekLeftX, kCheekRightX}) {
            d::softDot(cr, cx, kCheekY, 62, colour, 0.9);
            d::softDot(cr, cx, kCheekY, 36, colour.darker(0.08), 0.5);
            for (int i = 0; i < 3; ++i) d::softDot(cr, cx - 14 + i * 14, kCheekY - 10 + (i % 2) * 12, 3, kWhite, 0.8);
        }
    });
}

/// The lips in one colour, glossy.
Canvas lips(Rgb colour) {
    return layerPicture(kLips, [&](cairo_t* cr) {
        d::paint(cr, [](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, kMouthX - 44, kMouthY - 2);
            cairo_curve_to(k, kMouthX - 26, kMouthY - 22, kMouthX - 8, kMouthY - 18, kMouthX, kMouthY - 10);
            cairo_curve_to(k, kMouthX + 8, kMouthY - 18, kMouthX + 26, kMouthY - 22, kMouthX + 44, kMouthY - 2);
            cairo_curve_to(k, kMouthX + 28, kMouthY + 26, kMouthX - 28, kMouthY + 26, kMouthX - 44, kMouthY - 2);
            cairo_close_path(k);
        }, d::Style{.fill = colour, .outline = 3, .shadow = 0, .gloss = true});
        cairo_new_path(cr);
        cairo_move_to(cr, kMouthX - 40, kMouthY - 1);
        cairo_curve_to(cr, kMouthX - 16, kMouthY + 6, kMouthX + 16, kMouthY + 6, kMouthX + 40, kMouthY - 1);
        d::line(cr, colour.darker(0.45), 2.5);
    });
}

/// Neck and shoulders in a blouse with a lace collar.
Canvas shoulders() {
    Canvas c(620, 400);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 250, 0, 120, 300, 50); }, skin.mix(peach, 0.3), 4);
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 30, 400);
        cairo_curve_to(k, 40, 260, 150, 230, 250, 225);
        cairo_curve_to(k, 280, 270, 340, 270, 370, 225);
        cairo_curve_to(k, 470, 230, 580, 260, 590, 400);
        cairo_close_path(k);
    }, d::Style{.fill = lavender.lighter(0.35), .outline = 5, .shadow = 0});
    for (int i = 0; i < 9; ++i) {  // lace scallops along the neckline
        const double t = i / 8.0, x = 250 + t * 120, y = 225 + std::sin(t * kPi) * 38;
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 9); }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
    }
    d::paint(cr, [](cairo_t* k) { d::heart(k, 310, 292, 26); }, d::Style{.fill = rose, .outline = 2.5, .shadow = 0, .gloss = true});
    return c;
}

/// A hand raised at the side, palm out, and the cream on it: the dollop and its shiny spread.
void writeHandCream(Package& pkg) {
    Canvas hand(120, 170);
    cairo_t* cr = hand.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 34, 110, 52, 70, 20); }, skin.mix(peach, 0.3), 4);
    for (int f = 0; f < 4; ++f) {
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 22 + f * 20, 20 + std::abs(f - 1.5) * 10, 18, 70, 9); },
                 skin.mix(peach, 0.25), 3.5);
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 60, 108, 42, 40); }, skin.mix(peach, 0.25), 4);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 88, 70, 18, 50, 9); }, skin.mix(peach, 0.25), 3.5);
    pkg.writePng("2/1/shou.png", hand);

    Canvas dollop(64, 52);
    d::paint(dollop.cr(), [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 6, 44);
        cairo_curve_to(k, 0, 24, 22, 16, 30, 20);
        cairo_curve_to(k, 28, 4, 48, 2, 46, 18);
        cairo_curve_to(k, 62, 20, 64, 44, 58, 44);
        cairo_close_path(k);
    }, d::Style{.fill = cream.lighter(0.6), .outline = 3, .shadow = 2, .gloss = true});
    pkg.writePng("2/1/hushoushuang.png", dollop);

    Canvas spread(90, 70);
    d::softDot(spread.cr(), 45, 35, 42, kWhite, 0.75);
    d::softDot(spread.cr(), 36, 28, 12, kWhite, 0.9);
    pkg.writePng("2/1/hushoushuangtumo.png", spread);
}

/// Writes the bare canvas (`bareValue` 0 or 1) and the twelve coloured targets of a layer.
void writeLayerSet(Package& pkg, const Layer& layer, int bareValue, const makeup::Colours& colours,
                   const std::function<Canvas(Rgb, bool bare)>& draw) {
    const std::string prefix = std::string("2/1/") + layer.sprite;
    if (bareValue == 0) pkg.writePng(prefix + "0.png", Canvas(int(layer.w), int(layer.h)));
    for (int n = 1; n <= makeup::kColourCount; ++n) {
        pkg.writePng(prefix + std::to_string(n) + ".png", draw(colours[n - 1], n == bareValue));
    }
}

void writeFacePictures(Package& pkg) {
    pkg.writePng("2/1/lian.png", bareFace());
    pkg.writePng("2/1/yanjing.png", eyeWhites());
    pkg.writePng("2/1/biyan.png", closedEyes());
    pkg.writePng("2/1/shenti.png", shoulders());
    writeLayerSet(pkg, kEyes, 1, makeup::kLens, [](Rgb c, bool) { return lenses(c); });
    writeLayerSet(pkg, kShadow, 0, makeup::kShadow, [](Rgb c, bool) { return eyeShadow(c); });
    writeLayerSet(pkg, Layer{"yanxian", kEyes.x0, kEyes.y0, kEyes.w, kEyes.h}, 1, makeup::kLiner, eyeliner);
    writeLayerSet(pkg, kLashes, 0, makeup::kLash, [](Rgb c, bool) { return lashes(c); });
    writeLayerSet(pkg, kBrows, 1, makeup::kBrow, brows);
    writeLayerSet(pkg, kBlush, 0, makeup::kBlush, [](Rgb c, bool) { return cheekBlush(c); });
    writeLayerSet(pkg, kLips, 1, makeup::kLip, [](Rgb c, bool) { return lips(c); });
    writeHandCream(pkg);
}

/// A layer's sprite on the face, in the face sprite's own space (y up).
SceneNode onFace(const std::string& name, const std::string& picture, const Layer& box) {
    return SceneNode::sprite(name, picture).at(box.x0 + box.w / 2, kHeight - (box.y0 + box.h / 2));
}

void writeGirlScene(Package& pkg) {
    SceneNode faceNode = SceneNode::sprite("face", "2/1/lian.png").at(kSceneX, kSceneY);
    faceNode.add(onFace("yanying", "2/1/yanying0.png", kShadow));
    faceNode.add(onFace("yanjing", "2/1/yanjing.png", kEyes));
    faceNode.add(onFace("tongkong", "2/1/tongkong1.png", kEyes));
    faceNode.add(onFace("yanxian", "2/1/yanxian1.png", kEyes));
    faceNode.add(onFace("yanjiemao", "2/1/yanjiemao0.png", kLashes));
    faceNode.add(onFace("meimao", "2/1/meimao1.png", kBrows));
    faceNode.add(onFace("saihong", "2/1/saihong0.png", kBlush));
    faceNode.add(onFace("zui", "2/1/zui1.png", kLips));
    faceNode.add(onFace("biyan", "2/1/biyan.png", kEyes).visible(false));

    SceneNode ren = SceneNode::node("ren").size(768, 1024).at(0, -kGirlDrop);
    ren.add(SceneNode::sprite("shenti", "2/1/shenti.png").at(384, 300));
    ren.add(std::move(faceNode));
    ren.add(SceneNode::node("toufa").size(kWidth, kHeight).anchor(0.5, 0.5).at(kSceneX, kSceneY));

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(std::move(ren));
    root.add(SceneNode::sprite("shou", "2/1/shou.png").at(80, 330).rotation(-12));
    root.add(SceneNode::sprite("hushoushuangtumo", "2/1/hushoushuangtumo.png").at(82, 328));
    root.add(SceneNode::sprite("hushoushuang", "2/1/hushoushuang.png").at(82, 332));
    writeScene(pkg, "2.csb", root);
}

}  // namespace

void generateMakeupFace(Package& pkg) {
    writeFacePictures(pkg);
    writeGirlScene(pkg);
}

}  // namespace assetgen
