// The final show "5.csb": a round stage under two spotlights, the girl's full figure "role" (the
// wardrobe's, with every holder) and beside her the boy "nan2" in his best shirt and bow tie,
// holding a rose for her.
#include "tools/assetgen/dress_design.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kCanvasW = 768, kCanvasH = 1024;
constexpr int kBoyW = 300, kBoyH = 1000;
constexpr double kBoyMid = kBoyW / 2.0;

const Rgb kShirt = Rgb::hex(0x8CC3EA), kTrousers = Rgb::hex(0x4B5A9A), kHair = Rgb::hex(0x7A5236);
const Rgb kShoes = Rgb::hex(0x6B4A3A);

d::Style plain(Rgb c) { return {.fill = c, .outline = 3, .shadow = 0}; }

void boyLegs(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 30, 958, 28, 17); }, plain(kShoes));
        d::paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, kBoyMid + side * 4, 500);
            cairo_line_to(k, kBoyMid + side * 62, 500);
            cairo_line_to(k, kBoyMid + side * 50, 945);
            cairo_line_to(k, kBoyMid + side * 12, 945);
            cairo_close_path(k);
        }, plain(kTrousers));
    }
}

void boyTorso(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {  // sleeves and hands
        d::paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, kBoyMid + side * 60, 262);
            cairo_curve_to(k, kBoyMid + side * 96, 270, kBoyMid + side * 104, 420, kBoyMid + side * 112, 510);
            cairo_line_to(k, kBoyMid + side * 84, 514);
            cairo_curve_to(k, kBoyMid + side * 80, 430, kBoyMid + side * 70, 330, kBoyMid + side * 52, 300);
            cairo_close_path(k);
        }, plain(kShirt));
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 98, 528, 15, 17); }, plain(skin));
    }
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, kBoyMid - 16, 200, 32, 70, 10); }, plain(skin));
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, kBoyMid - 76, 270);
        cairo_curve_to(k, kBoyMid - 40, 250, kBoyMid + 40, 250, kBoyMid + 76, 270);
        cairo_line_to(k, kBoyMid + 64, 520);
        cairo_line_to(k, kBoyMid - 64, 520);
        cairo_close_path(k);
    }, plain(kShirt));
    for (int i = 0; i < 4; ++i) {  // buttons
        cairo_new_path(cr);
        d::circle(cr, kBoyMid, 310 + i * 52, 4.5);
        d::setColor(cr, cream);
        cairo_fill(cr);
    }
    d::setColor(cr, kTrousers.darker(0.3));  // the belt
    cairo_rectangle(cr, kBoyMid - 64, 496, 128, 14);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {  // collar and bow tie
        d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{kBoyMid, 272}, {kBoyMid + side * 34, 252}, {kBoyMid + side * 30, 284}}); }, plain(cream));
        d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{kBoyMid, 280}, {kBoyMid + side * 24, 266}, {kBoyMid + side * 24, 294}}); },
                 d::Style{.fill = rose, .outline = 2.5, .shadow = 0, .gloss = true});
    }
}

void boyHead(cairo_t* cr) {
    const double cy = 130;
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid, cy, 66, 80); }, plain(skin));
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 66, cy + 8, 11, 16); }, plain(skin));
        cairo_new_path(cr);  // eyes with a shine
        d::ellipse(cr, kBoyMid + side * 26, cy + 6, 9, 12);
        d::setColor(cr, plum);
        cairo_fill(cr);
        d::softDot(cr, kBoyMid + side * 26 - 3, cy + 2, 4, {1, 1, 1});
        cairo_new_path(cr);  // brows
        cairo_move_to(cr, kBoyMid + side * 14, cy - 18);
        cairo_line_to(cr, kBoyMid + side * 40, cy - 20);
        d::line(cr, kHair.darker(0.3), 5);
        d::softDot(cr, kBoyMid + side * 40, cy + 34, 14, blush.mix(rose, 0.3), 0.6);
    }
    cairo_new_path(cr);
    cairo_arc(cr, kBoyMid, cy + 34, 16, 0.15 * 3.14159, 0.85 * 3.14159);
    d::line(cr, plum, 4);
    d::paint(cr, [&](cairo_t* k) {  // short hair swept to one side
        cairo_move_to(k, kBoyMid - 72, cy + 10);
        cairo_curve_to(k, kBoyMid - 84, cy - 80, kBoyMid - 30, cy - 104, kBoyMid + 10, cy - 98);
        cairo_curve_to(k, kBoyMid + 70, cy - 96, kBoyMid + 84, cy - 50, kBoyMid + 72, cy + 6);
        cairo_curve_to(k, kBoyMid + 62, cy - 30, kBoyMid + 40, cy - 44, kBoyMid + 10, cy - 44);
        cairo_curve_to(k, kBoyMid - 20, cy - 40, kBoyMid - 50, cy - 50, kBoyMid - 60, cy - 20);
        cairo_close_path(k);
    }, d::Style{.fill = kHair, .outline = 3.5, .shadow = 0, .gloss = true});
}

void boyRose(cairo_t* cr) {
    const double hx = kBoyMid - 98, hy = 528;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + 10);
    cairo_line_to(cr, hx + 6, hy - 80);
    d::line(cr, mint.darker(0.35), 5);
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, hx + 14, hy - 50, 12, 6); }, plain(mint.darker(0.15)));
    d::paint(cr, [&](cairo_t* k) { d::circle(k, hx + 6, hy - 96, 20); }, d::Style{.fill = Rgb::hex(0xE04B55), .outline = 3, .shadow = 0, .gloss = true});
    cairo_new_path(cr);
    cairo_arc(cr, hx + 6, hy - 96, 10, 0, 5);
    d::line(cr, Rgb::hex(0xE04B55).darker(0.35), 2.5);
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, hx, hy, 14, 12); }, plain(skin));
}

void writeBoy(Package& pkg) {
    Canvas c(kBoyW, kBoyH);
    boyLegs(c.cr());
    boyTorso(c.cr());
    boyHead(c.cr());
    boyRose(c.cr());
    pkg.writePng("5/nan2.png", c);
}

void writeStage(Package& pkg) {
    Canvas c(kCanvasW, 360);
    cairo_t* cr = c.cr();
    for (double x : {160.0, 610.0}) {  // spotlight cones falling on the stage
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 300);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0.45);
        cairo_set_source(cr, p);
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x + 140, 300);
        cairo_line_to(cr, x - 140, 300);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, kCanvasW / 2.0, 290, 360, 62); }, d::Style{.fill = rose.lighter(0.2), .outline = 5, .shadow = 6});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, kCanvasW / 2.0, 278, 330, 48); }, d::Style{.fill = blush.lighter(0.3), .outline = 3, .shadow = 0, .gloss = true});
    for (int i = 0; i < 9; ++i) icons::star(cr, 110 + i * 68, 318 + (i % 2) * 8, 18, butter);
    pkg.writePng("5/stage.png", c);
}

}  // namespace

void generateShowAssets(Package& pkg) {
    writeBoy(pkg);
    writeStage(pkg);
    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    root.add(SceneNode::sprite("stage", "5/stage.png").at(kCanvasW / 2.0, 120));
    // Both stand at nine tenths of the wardrobe's size, feet on the stage and heads under the top
    // bar's row: on a 3:4 screen the scene fills the height and the bar's buttons would hide a face.
    // Her box is only as wide as her arms reach, so a tap on the boy's arm and rose is his.
    root.add(fullFigure(330, 470, 280).scale(0.9));
    root.add(SceneNode::sprite("nan2", "5/nan2.png").at(555, 470).scale(0.9));
    writeScene(pkg, "5.csb", root);
}

}  // namespace assetgen
