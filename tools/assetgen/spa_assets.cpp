// The facial spa's room ("1_bj.csb") and its five-page tool bar ("1_ui.csb"), plus the face (spa_face.cpp).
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

/// The spa room: mint tiles, a lavender frieze, shelves with jars and towels, a plant, bubbles.
void writeRoom(Package& pkg) {
    // Painted back to front, so a later shape covers an earlier one. Picture y runs down from the
    // top, while scene positions run up from the bottom.
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, 1024);
    Rgb top = mint.lighter(0.55), bottom = mint.lighter(0.2);
    cairo_pattern_add_color_stop_rgb(wall, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(wall, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, wall);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(wall);
    for (int x = 0; x <= 768; x += 64) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 1024);
        d::line(cr, cream, 3, 0.7);
    }
    // Grout starts at y 120, where the frieze ends. The last line falls at 120 + 14 * 64 = 1016,
    // which leaves an 8-pixel strip of tile at the foot.
    for (int y = 120; y <= 1024; y += 64) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
        d::line(cr, cream, 3, 0.7);
    }
    // The rectangle overhangs the canvas by 10 on the left, top and right, so only its lower
    // outline shows, at y 120.
    d::paint(cr, [](cairo_t* k) { cairo_rectangle(k, -10, -10, 788, 130); }, d::Style{.fill = lavender.lighter(0.3), .outline = 5, .shadow = 5});
    // Centres at 32, 96, ... 736 put one heart in the middle of each 64-wide tile column.
    for (int i = 0; i < 12; ++i) icons::heart(cr, 32 + i * 64, 84, 22, blush);

    for (double side : {0.0, 1.0}) {  // a shelf on each side
        double x0 = side == 0 ? 0 : 608;
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x0 - 10, 380, 170, 18, 6); }, d::Style{.fill = peach, .outline = 4});
        const Rgb jars[] = {blush, sky, butter};
        for (int j = 0; j < 3; ++j) {
            double jx = x0 + 22 + j * 44;
            // The middle jar starts 16 higher and is 16 taller, so all three end at the same
            // height: 330 + 52 = 314 + 68 = 382, just over the shelf's top edge at 380.
            d::paint(cr, [&](cairo_t* k) { d::roundRect(k, jx, 330 - j % 2 * 16, 34, 52 + j % 2 * 16, 10); },
                     d::Style{.fill = jars[j], .outline = 3.5, .shadow = 0, .gloss = true});
            d::paint(cr, [&](cairo_t* k) { d::roundRect(k, jx + 4, 322 - j % 2 * 16, 26, 12, 4); },
                     d::Style{.fill = cream, .outline = 3, .shadow = 0});
        }
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x0 - 10, 610, 170, 18, 6); }, d::Style{.fill = peach, .outline = 4});
        for (int t = 0; t < 3; ++t) {  // rolled towels
            double tx = x0 + 40 + t * 42;
            // Centre 588 plus radius 22 rests the towels exactly on the lower shelf at 610.
            d::paint(cr, [&](cairo_t* k) { d::circle(k, tx, 588, 22); },
                     d::Style{.fill = t == 1 ? lavender.lighter(0.3) : blush.lighter(0.3), .outline = 3.5, .shadow = 0});
            cairo_new_path(cr);
            cairo_arc(cr, tx, 588, 10, 0, 1.6 * kPi);
            d::line(cr, cream.darker(0.2), 3);
        }
    }
    for (int leaf = 0; leaf < 5; ++leaf) {  // plant in the lower-left corner
        // Each leaf turns about (80, 900), and the save and restore keep the turns from adding up.
        // The ellipse's lower tip lies on that pivot, which the pot drawn afterwards hides.
        cairo_save(cr);
        cairo_translate(cr, 80, 900);
        cairo_rotate(cr, -0.9 + leaf * 0.45);
        d::paint(cr, [](cairo_t* k) { d::ellipse(k, 0, -70, 22, 70); }, d::Style{.fill = mint.darker(0.25), .outline = 3.5, .shadow = 0});
        cairo_restore(cr);
    }
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 36, 880, 90, 100, 18); }, d::Style{.fill = blush, .outline = 4, .gloss = true});
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the bubbles the same way on every run: i = 4 gives x = 941 - 768
        // = 173. Radii cycle through 8, 13, 18 and 23.
        double x = std::fmod(97 + i * 211.0, 768), y = 180 + std::fmod(i * 367.0, 780), r = 8 + i % 4 * 5;
        cairo_new_path(cr);
        d::circle(cr, x, y, r);
        d::line(cr, cream, 3, 0.8);
        d::softDot(cr, x - r * 0.35, y - r * 0.35, r * 0.35, cream, 0.9);
    }
    pkg.writePng("1/bj.png", c);

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "1/bj.png").at(384, 512));
    writeScene(pkg, "1_bj.csb", root);
}

// writeBarScene names the background, shadow, dial and hand by these same paths, so a rename must
// be made in both places.
void writeBarPictures(Package& pkg) {
    pkg.writePng("1/1/tool_bg.png", toolbar::background(lavender.lighter(0.25)));
    {
        Canvas c(124, 34);
        d::softDot(c.cr(), 62, 17, 17, plum, 0.25);
        cairo_save(c.cr());
        cairo_scale(c.cr(), 3.4, 1);
        // The x scale also stretches the centre and radius, so the centre is divided by 3.4 to
        // land on 62 again. The radius becomes 57.8 across, which still fits the 124-wide canvas.
        d::softDot(c.cr(), 62 / 3.4, 17, 17, plum, 0.22);
        cairo_restore(c.cr());
        pkg.writePng("1/1/yingzi.png", c);
    }
    {  // The clock that runs while the cucumber slices rest, and its hand.
        Canvas c(136, 148);
        cairo_t* cr = c.cr();
        // The bells come first so that the clock body covers their lower edges.
        for (double side : {-1.0, 1.0}) {
            d::paint(cr, [&](cairo_t* k) { d::circle(k, 68 + side * 42, 26, 18); }, d::Style{.fill = rose, .outline = 4, .shadow = 0});
        }
        d::paint(cr, [](cairo_t* k) { d::circle(k, 68, 80, 60); }, d::Style{.fill = butter, .outline = 5, .shadow = 4});
        d::paint(cr, [](cairo_t* k) { d::circle(k, 68, 80, 48); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
        for (int i = 0; i < 12; ++i) {
            double a = i * kPi / 6;
            cairo_new_path(cr);
            cairo_move_to(cr, 68 + 40 * std::cos(a), 80 + 40 * std::sin(a));
            // Ticks run inwards from radius 40, to 32 at every third hour and to 36 at the others.
            cairo_line_to(cr, 68 + (i % 3 == 0 ? 32 : 36) * std::cos(a), 80 + (i % 3 == 0 ? 32 : 36) * std::sin(a));
            d::line(cr, plum, i % 3 == 0 ? 4 : 2.5);
        }
        pkg.writePng("1/1/biao.png", c);

        Canvas hand(14, 46);
        d::paint(hand.cr(), [](cairo_t* k) { d::polygon(k, {{7, 2}, {12, 38}, {7, 44}, {2, 38}}); },
                 d::Style{.fill = rose, .outline = 2.5, .shadow = 0});
        pkg.writePng("1/1/biaozhen.png", hand);
    }
}

/// The bar: five pages of tools in the order a spa visit goes, each tool over its shadow.
void writeBarScene(Package& pkg) {
    // Both "shuiguo" tools share one picture, which writeFaceScene also lays over the eyes, so
    // changing it alters all of them.
    const std::vector<std::vector<toolbar::Tool>> pages = {
        {{"ximiannai", "1/1/dh8.png"}, {"pentou", "1/1/dh5.png"}, {"maojin", "1/1/dh3.png"}},
        {{"zenglianqi", "1/1/dh2.png"}, {"qudoubi", "1/1/dh12.png"},
         {"xiaoduping", "1/1/dh1_bottle.png", 0.9, "1/1/dh1_flag.png", 16, 134}},
        {{"niezi", "1/1/dh6.png"}, {"mianmo", "1/1/dh11.png"}, {"haimian", "1/1/dh4.png"}},
        {{"shuiguo1", "1/1/daoju18.png"}, {"shuiguo2", "1/1/daoju18.png"}, {"yanshuang", "1/1/dh9.png"}},
        {{"hufushuang", "1/1/dh10.png"}},
    };
    SceneNode tools = toolbar::pages(pages, "1/1/yingzi.png");

    SceneNode clock = SceneNode::sprite("biao", "1/1/biao.png").at(640, 330);
    // The anchor sits 4.6 above the hand's foot, in its wide end. Position (68, 68) counts up from
    // the dial's lower edge, so it meets the dial centre drawn at y 80: 148 - 68 = 80.
    clock.add(SceneNode::sprite("biaozhen", "1/1/biaozhen.png").anchor(0.5, 0.1).at(68, 68));

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "1/1/tool_bg.png").at(384, 118));
    root.add(std::move(tools));
    // The hand has to be added before this move, because the root takes over the clock's contents
    // here.
    root.add(std::move(clock));
    writeScene(pkg, "1_ui.csb", root);
}

}  // namespace

void generateSpaAssets(Package& pkg) {
    writeRoom(pkg);
    writeBarPictures(pkg);
    writeBarScene(pkg);
    generateSpaFace(pkg);
}

}  // namespace assetgen
