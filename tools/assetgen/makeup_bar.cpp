// The makeup salon's room ("2_bj.csb") and its three-page tool bar ("2_ui.csb"): pencils, brushes, a
// lipstick and four boxes, each painting tool wearing a flag of its chosen colour; and the copies the
// player drags ("2/3/gongjuN.png"). The game aims each copy at a fixed point: the pencils at their left
// end (they are turned 45° clockwise, tip up-left), the mascara and lipstick at their top (turned 45°
// the other way), the two brushes at their picture's upper-left corner, so the working end is drawn there.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"
#include "tools/assetgen/tool_bar.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr double kFlagScale = 1.3;  // the bar's tools are shown small; their flags less so
const Rgb kGold = butter.darker(0.15);

void diagonalFrom(cairo_t* cr, double x, double y) {
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -kPi / 4);
}

/// A pencil lying with its tip at the left end, halfway up.
Canvas pencil(Rgb body, Rgb stripe, Rgb lead, double thickness) {
    Canvas c(220, 110);
    cairo_t* cr = c.cr();
    const double top = 55 - thickness / 2;
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{4, 55}, {44, top}, {44, top + thickness}}); },
             d::Style{.fill = peach.lighter(0.3), .outline = 3, .shadow = 0});
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{4, 55}, {18, 55 - thickness * 0.18}, {18, 55 + thickness * 0.18}}); },
             d::Style{.fill = lead, .outline = 2, .shadow = 0});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 42, top, 168, thickness, 6); }, d::Style{.fill = body, .outline = 4, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 172, top, 16, thickness, 3); }, d::Style{.fill = kGold, .outline = 3, .shadow = 0});
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 55);
    cairo_line_to(cr, 160, 55);
    d::line(cr, stripe, 4);
    return c;
}

/// The mascara wand upright: the spiral brush at the top, the cap below.
Canvas mascara() {
    Canvas c(64, 240);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 29, 60, 6, 40, 3); }, d::Style{.fill = lavender.lighter(0.4), .outline = 2, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 20, 6, 24, 62, 12); }, d::Style{.fill = plum.darker(0.3), .outline = 3, .shadow = 0});
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 12 + i * 7.5);
        cairo_line_to(cr, 50, 16 + i * 7.5);
        d::line(cr, plum.darker(0.5), 2.5);
    }
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 96, 44, 14, 4); }, d::Style{.fill = kGold, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 108, 48, 128, 14); }, d::Style{.fill = lavender, .outline = 4, .gloss = true});
    icons::heart(cr, 32, 176, 22, rose);
    return c;
}

/// The lipstick upright: a slanted bullet on a gold sleeve and a pink case.
Canvas lipstick() {
    Canvas c(90, 240);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 22, 76);
        cairo_line_to(k, 22, 28);
        cairo_curve_to(k, 30, 8, 56, 2, 68, 10);
        cairo_line_to(k, 68, 76);
        cairo_close_path(k);
    }, d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 14, 72, 62, 40, 6); }, d::Style{.fill = kGold, .outline = 3.5, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 108, 74, 128, 16); }, d::Style{.fill = blush, .outline = 4, .gloss = true});
    icons::heart(cr, 45, 170, 30, rose);
    return c;
}

/// A brush from its bristles in the upper-left corner to the end of its handle.
Canvas brush(int size, double headLength, double headWidth, Rgb bristles, Rgb handle) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    diagonalFrom(cr, 8, 8);
    const double length = size * std::sqrt(2.0) - 20;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, -9, headLength, 18, length - headLength, 8); },
             d::Style{.fill = handle, .outline = 4, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, -headWidth * 0.42, headLength - 6, headWidth * 0.84, 24, 5); },
             d::Style{.fill = kGold, .outline = 3, .shadow = 0});
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, 0, headLength / 2, headWidth / 2, headLength / 2 + 2); },
             d::Style{.fill = bristles, .outline = 3.5, .shadow = 0});
    d::softDot(cr, 0, headLength * 0.3, headWidth * 0.3, cream, 0.6);
    return c;
}

/// The lens case: two round cups side by side.
Canvas lensCase() {
    Canvas c(130, 80);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 50, 32, 30, 16, 6); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    const Rgb cups[] = {sky, mint};
    for (int i = 0; i < 2; ++i) {
        const double cx = 32 + i * 66;
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, 40, 30); }, d::Style{.fill = cups[i], .outline = 4, .shadow = 3, .gloss = true});
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, 40, 16); }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
        d::label(cr, i == 0 ? "L" : "R", cx, 41, 16, cream, plum, 3);
    }
    return c;
}

/// A flat box of false lashes: its window shows a lashed eye.
Canvas lashBox() {
    Canvas c(110, 90);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 8, 98, 74, 14); }, d::Style{.fill = lavender.lighter(0.2), .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 18, 20, 74, 50, 10); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 52, 22, 12); }, d::Style{.fill = Rgb{1, 1, 1}, .outline = 2.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 55, 53, 8); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (1.1 + 0.8 * i / 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 55 + 24 * std::cos(a), 58 + 16 * std::sin(a));
        cairo_line_to(cr, 55 + 34 * std::cos(a), 58 + 28 * std::sin(a));
        d::line(cr, plum, 3);
    }
    return c;
}

/// An eye-shadow palette with six pans.
Canvas shadowPalette() {
    Canvas c(140, 96);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 8, 128, 80, 14); }, d::Style{.fill = plum.lighter(0.35), .outline = 4, .gloss = true});
    const Rgb pans[] = {blush, peach, butter, mint, sky, lavender};
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3, column = i % 3;
        d::paint(cr, [&](cairo_t* k) { d::circle(k, 32 + column * 38, 32 + row * 32, 14); },
                 d::Style{.fill = pans[i], .outline = 2.5, .shadow = 0, .gloss = true});
    }
    return c;
}

/// A round blush compact, its mirror lid open behind.
Canvas blushCompact() {
    Canvas c(110, 110);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 34, 44, 28); }, d::Style{.fill = sky.lighter(0.4), .outline = 4, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 72, 48, 32); }, d::Style{.fill = rose.lighter(0.3), .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 70, 34, 20); }, d::Style{.fill = blush.darker(0.05), .outline = 2.5, .shadow = 0});
    icons::heart(cr, 55, 70, 16, rose);
    return c;
}

/// The makeup room: striped pink wallpaper, a vanity mirror with bulbs, shelves of bottles.
void writeRoom(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    for (int x = 0; x < 768; x += 48) {
        cairo_rectangle(cr, x, 0, 48, 1024);
        d::setColor(cr, (x / 48) % 2 ? blush.lighter(0.55) : blush.lighter(0.4));
        cairo_fill(cr);
    }
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 104, 170, 560, 760, 120); }, d::Style{.fill = butter.lighter(0.2), .outline = 6, .shadow = 6});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 134, 200, 500, 700, 100); }, d::Style{.fill = sky.lighter(0.55), .outline = 4, .shadow = 0});
    for (int i = 0; i < 3; ++i) {  // reflections on the glass
        cairo_new_path(cr);
        cairo_move_to(cr, 190 + i * 40, 330 + i * 30);
        cairo_line_to(cr, 250 + i * 40, 250 + i * 30);
        d::line(cr, cream, 10 - i * 3, 0.8);
    }
    for (int i = 0; i < 9; ++i) {  // bulbs round the mirror's top and sides
        const double a = kPi * (1.0 + i / 8.0);
        const double x = 384 + 300 * std::cos(a), y = 420 + 280 * std::sin(a);
        d::softDot(cr, x, y, 30, butter, 0.7);
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 14); }, d::Style{.fill = cream, .outline = 3, .shadow = 0, .gloss = true});
    }
    for (double side : {0.0, 1.0}) {
        const double x0 = side == 0 ? 0 : 668;
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x0 - 10, 520, 110, 16, 6); }, d::Style{.fill = peach, .outline = 4});
        const Rgb bottles[] = {lavender, rose, mint};
        for (int b = 0; b < 2; ++b) {
            const double bx = x0 + 18 + b * 40;
            d::paint(cr, [&](cairo_t* k) { d::roundRect(k, bx, 462 + b * 12, 30, 58 - b * 12, 10); },
                     d::Style{.fill = bottles[(b + int(side)) % 3], .outline = 3.5, .shadow = 0, .gloss = true});
            d::paint(cr, [&](cairo_t* k) { d::roundRect(k, bx + 8, 448 + b * 12, 14, 16, 4); }, d::Style{.fill = kGold, .outline = 3, .shadow = 0});
        }
    }
    pkg.writePng("2/bj.png", c);
    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "2/bj.png").at(384, 512));
    writeScene(pkg, "2_bj.csb", root);
}

void writeToolPictures(Package& pkg) {
    pkg.writePng("2/3/gongju3.png", pencil(lavender, cream, peach.darker(0.55), 34));
    pkg.writePng("2/3/gongju1.png", pencil(plum.lighter(0.2), lavender.lighter(0.4), plum.darker(0.6), 26));
    pkg.writePng("2/3/gongju12.png", mascara());
    pkg.writePng("2/3/gongju15.png", lipstick());
    pkg.writePng("2/3/gongju7.png", brush(150, 34, 30, lavender.lighter(0.3), mint.darker(0.1)));
    pkg.writePng("2/3/gongju17.png", brush(160, 60, 62, blush.lighter(0.3), rose.lighter(0.1)));
    pkg.writePng("2/3/meitong.png", lensCase());
    pkg.writePng("2/3/jiemaohe.png", lashBox());
    pkg.writePng("2/3/yanyinghe.png", shadowPalette());
    pkg.writePng("2/3/saihonghe.png", blushCompact());

    pkg.writePng("2/3/tool_bg.png", toolbar::background(rose.lighter(0.45)));
}

/// How much of a page the salon's tools spread over: the colour list's frame starts at 588.
constexpr double kToolSpan = 660;

/// The bar: brows and liner with the lens box, lashes and shadow with their boxes, blush and lips.
void writeBarScene(Package& pkg) {
    const std::vector<std::vector<toolbar::Tool>> pages = {
        {{"meibi", "2/3/gongju3.png", 0.75, "2/3/meibi_j2.png", -2.53, 59.88, kFlagScale},
         {"yanxianbi", "2/3/gongju1.png", 0.75, "2/3/yanxian_j2.png", -6.75, 61.06, kFlagScale},
         {"meitong", "2/3/meitong.png", 1.0}},
        {{"jiemaoshua", "2/3/gongju12.png", 0.62, "2/3/jiemao_j1.png", 23.71, 214.52, kFlagScale},
         {"jiemaohe", "2/3/jiemaohe.png", 1.0},
         {"yanyingshua", "2/3/gongju7.png", 0.9, "2/3/yanying_j1.png", 3.73, 68.23, kFlagScale},
         {"yanyinghe", "2/3/yanyinghe.png", 1.0}},
        {{"saihongshua", "2/3/gongju17.png", 0.85, "2/3/saihong_j1.png", -1.69, 77.59, kFlagScale},
         {"saihonghe", "2/3/saihonghe.png", 1.0},
         {"kouhong", "2/3/gongju15.png", 0.62, "2/3/kouhong_j2.png", 42.45, 219.14, kFlagScale}},
    };
    // The colour list covers the page's right part (a 3:4 screen shows it over the bar): the
    // tools stand left of it.
    SceneNode tools = toolbar::pages(pages, "1/1/yingzi.png", kToolSpan);
    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "2/3/tool_bg.png").at(384, 118));
    root.add(std::move(tools));
    writeScene(pkg, "2_ui.csb", root);
}

}  // namespace

void generateMakeupAssets(Package& pkg) {
    writeRoom(pkg);
    writeToolPictures(pkg);
    writeBarScene(pkg);
    generateMakeupFace(pkg);
    generateMakeupIcons(pkg);
}

}  // namespace assetgen
