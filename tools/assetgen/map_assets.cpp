// The map: a garden town seen from above ("ditu_bj.csb") and, on top, the winding path with the
// five step stations, the trophy cup and a butterfly ("ditu.csb"); plus the mini-game button.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kStationSize = 210;
constexpr int kLoopFrames = 480;  // 8 s: the butterfly's round and four swings of the cup

/// Where a station stands on the 768 x 1024 canvas (y up), in the order of the steps.
struct Station {
    const char* label;
    Rgb colour;
    double x, y;
};
const Station kStations[] = {
    {"SPA", mint, 180, 215},
    {"MAKEUP", blush, 585, 335},
    {"WARDROBE", lavender, 190, 505},
    {"GIFT", peach, 580, 645},
    {"SHOW", butter, 340, 760},  // clear of the top bar's collect button on 3:4 screens
};
constexpr double kCupX = 600, kCupY = 850;

// --- the garden ---------------------------------------------------------------------------

void paintTree(cairo_t* cr, double x, double y, double r, Rgb leaves) {
    d::softDot(cr, x + r * 0.2, y + r * 0.3, r * 1.2, plum, 0.18);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x - r * 0.14, y + r * 0.3, r * 0.28, r * 0.8, 5); },
             d::Style{.fill = peach.darker(0.3), .outline = 3.5, .shadow = 0});
    // One leafy crown: the outline of all three puffs first, then their fill over the inner lines.
    auto crown = [&](cairo_t* k) {
        d::circle(k, x - r * 0.6, y + r * 0.25, r * 0.65);
        d::circle(k, x + r * 0.6, y + r * 0.2, r * 0.7);
        d::circle(k, x, y, r);
    };
    cairo_new_path(cr);
    crown(cr);
    d::line(cr, leaves.darker(0.55), 8);
    d::paint(cr, crown, d::Style{.fill = leaves, .outline = 0, .shadow = 0, .gloss = true});
    const double blossoms[][2] = {{-0.55, 0.35}, {0.15, -0.5}, {0.7, 0.45}, {-0.1, 0.3}, {0.45, -0.05}};
    for (const auto& b : blossoms) {
        d::paint(cr, [&](cairo_t* k) { d::star(k, x + b[0] * r, y + b[1] * r, r * 0.13, r * 0.06, 5); },
                 d::Style{.fill = cream, .outline = 1.5, .shadow = 0});
    }
}

void paintHouse(cairo_t* cr, double x, double y, double w, Rgb roof) {
    const double h = w * 0.7;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x - w / 2, y - h * 0.2, w, h, 8); }, d::Style{.fill = cream, .outline = 4});
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{x - w * 0.62, y - h * 0.15}, {x, y - h * 0.85}, {x + w * 0.62, y - h * 0.15}}); },
             d::Style{.fill = roof, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x - w * 0.12, y + h * 0.18, w * 0.24, h * 0.32, 4); },
             d::Style{.fill = peach.darker(0.1), .outline = 3, .shadow = 0});
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x + side * w * 0.3 - w * 0.09, y + h * 0.05, w * 0.18, w * 0.16, 3); },
                 d::Style{.fill = sky, .outline = 2.5, .shadow = 0, .gloss = true});
    }
}

void paintFlowerBed(cairo_t* cr, double x, double y, Rgb petals) {
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, x, y, 58, 30); }, d::Style{.fill = peach.darker(0.2), .outline = 3.5, .shadow = 3});
    for (int i = 0; i < 7; ++i) {
        const double fx = x - 40 + i * 13, fy = y - 8 + (i % 2) * 14;
        d::paint(cr, [&](cairo_t* k) { d::circle(k, fx, fy, 7); }, d::Style{.fill = petals, .outline = 2, .shadow = 0});
        d::softDot(cr, fx, fy, 3, cream);
    }
}

void writeGarden(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, 0, 0, 1024);
    const Rgb top = mint.lighter(0.45), bottom = mint.lighter(0.15);
    cairo_pattern_add_color_stop_rgb(grass, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(grass, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, grass);
    cairo_paint(cr);
    cairo_pattern_destroy(grass);
    for (int i = 0; i < 90; ++i) {  // grass tufts on a fixed pattern
        const double x = std::fmod(i * 173.9 + 41, 768), y = std::fmod(i * 89.3 + 13, 1024);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, y + 4);
        cairo_line_to(cr, x - 2, y - 6);
        cairo_move_to(cr, x + 1, y + 4);
        cairo_line_to(cr, x + 4, y - 8);
        d::line(cr, mint.darker(0.25), 3, 0.6);
    }
    // A pond in the middle right, with lily pads.
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 680, 500, 120, 70); }, d::Style{.fill = sky, .outline = 5, .shadow = 0, .gloss = true});
    const double pads[][3] = {{622, 470, 18}, {718, 528, 14}};
    for (const auto& pad : pads) {  // notched lily pads
        d::paint(cr, [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, pad[0], pad[1]);
            cairo_arc(k, pad[0], pad[1], pad[2], 0.15 * kPi, 1.85 * kPi);
            cairo_close_path(k);
        }, d::Style{.fill = mint.darker(0.1), .outline = 2.5, .shadow = 0});
    }
    d::paint(cr, [](cairo_t* k) { d::star(k, 676, 492, 14, 7, 6); }, d::Style{.fill = blush, .outline = 2.5, .shadow = 0});
    paintHouse(cr, 90, 110, 120, rose);
    paintHouse(cr, 690, 150, 110, lavender);
    paintHouse(cr, 80, 830, 110, peach.darker(0.1));
    paintTree(cr, 400, 90, 48, mint.mix(butter, 0.15));
    paintTree(cr, 720, 760, 44, mint.mix(sky, 0.2));
    paintTree(cr, 60, 430, 40, mint.mix(butter, 0.25));
    paintTree(cr, 420, 960, 46, mint.mix(sky, 0.1));
    paintFlowerBed(cr, 420, 420, blush);
    paintFlowerBed(cr, 380, 720, butter);
    paintFlowerBed(cr, 700, 990, lavender);
    pkg.writePng("ditu/bj.png", c);

    Canvas cloud(260, 120);
    d::paint(cloud.cr(), [](cairo_t* k) {
        d::ellipse(k, 130, 78, 120, 36);
        d::circle(k, 90, 60, 40);
        d::circle(k, 150, 48, 50);
    }, d::Style{.fill = cream, .outline = 0, .shadow = 0});
    pkg.writePng("ditu/yun.png", cloud);

    // Two clouds drift slowly across, out at one side and back in at the other.
    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "ditu/bj.png").at(384, 512));
    root.add(SceneNode::sprite("yun", "ditu/yun.png").opacity(170)
                 .key("position", 0, {-160, 760}).key("position", kLoopFrames * 2, {930, 800}));
    root.add(SceneNode::sprite("yun", "ditu/yun.png").opacity(150).scale(0.7)
                 .key("position", 0, {930, 300}).key("position", kLoopFrames * 2, {-160, 260}));
    writeScene(pkg, "ditu_bj.csb", root, {.duration = kLoopFrames * 2});
}

// --- the path and its stations -----------------------------------------------------------

// How far the road runs on below the canvas: screens taller than the canvas show more of the
// map beneath it, where the road must not end in the grass.
constexpr int kRoadTail = 440;

/// The road from below the bottom edge through every station to the cup, in picture space (y
/// down). The canvas and the tail below it each draw their part of this one path.
std::vector<std::pair<double, double>> roadPoints() {
    std::vector<std::pair<double, double>> points = {{384, 1024.0 + kRoadTail + 40}, {384, 1060}, {384, 960}};
    for (const Station& s : kStations) points.emplace_back(s.x, 1024 - s.y);
    points.emplace_back(kCupX, 1024 - kCupY);
    return points;
}

/// A smooth curve through the points (Catmull-Rom turned into Bézier pieces).
void roadPath(cairo_t* cr, const std::vector<std::pair<double, double>>& p) {
    cairo_new_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const auto& a = p[i > 0 ? i - 1 : 0];
        const auto& b = p[i];
        const auto& c = p[i + 1];
        const auto& e = p[i + 2 < p.size() ? i + 2 : i + 1];
        cairo_curve_to(cr, b.first + (c.first - a.first) / 6, b.second + (c.second - a.second) / 6,
                       c.first - (e.first - b.first) / 6, c.second - (e.second - b.second) / 6, c.first, c.second);
    }
}

/// The road's three strokes: its edge, its surface and the dashes down its middle.
void paintRoad(cairo_t* cr) {
    const auto points = roadPoints();
    roadPath(cr, points);
    d::line(cr, peach.darker(0.45), 78);
    roadPath(cr, points);
    d::line(cr, peach.lighter(0.35), 66);
    roadPath(cr, points);
    cairo_save(cr);
    const double dashes[] = {18, 26};
    cairo_set_dash(cr, dashes, 2, 0);
    d::line(cr, cream, 10, 0.9);
    cairo_restore(cr);
}

void writeRoad(Package& pkg) {
    Canvas c(768, 1024);
    paintRoad(c.cr());
    pkg.writePng("ditu/lu.png", c);
}

/// The part of the road below the canvas's bottom edge, drawn as the canvas draws the rest.
void writeRoadTail(Package& pkg) {
    Canvas c(100, kRoadTail);
    cairo_translate(c.cr(), -334, -1024);
    paintRoad(c.cr());
    pkg.writePng("ditu/lu_tail.png", c);
}

void stationIcon(cairo_t* cr, int tag, double cx, double cy) {
    switch (tag) {
    case 1:  // spa: a cucumber slice, a water drop and bubbles
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx - 16, cy + 10, 32); }, d::Style{.fill = mint.darker(0.15), .outline = 4, .shadow = 2});
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx - 16, cy + 10, 24); }, d::Style{.fill = mint.lighter(0.5), .outline = 0, .shadow = 0});
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx - 16 + 13 * std::cos(a), cy + 10 + 13 * std::sin(a), 3, 5); },
                     d::Style{.fill = cream, .outline = 0, .shadow = 0});
        }
        d::paint(cr, [&](cairo_t* k) { d::drop(k, cx + 28, cy - 4, 20); }, d::Style{.fill = sky, .outline = 4, .shadow = 2, .gloss = true});
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            d::circle(cr, cx + 8 + i * 16, cy - 44 + (i % 2) * 10, 6 + i * 2);
            d::line(cr, cream, 3);
        }
        break;
    case 2:  // makeup: a lipstick beside a hand mirror
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx + 18, cy - 10, 30); }, d::Style{.fill = lavender, .outline = 4, .shadow = 2});
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx + 18, cy - 10, 21); }, d::Style{.fill = sky.lighter(0.5), .outline = 2.5, .shadow = 0, .gloss = true});
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx + 12, cy + 18, 12, 30, 5); }, d::Style{.fill = lavender, .outline = 3, .shadow = 0});
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 44, cy - 2, 30, 48, 5); }, d::Style{.fill = butter, .outline = 3.5, .shadow = 2});
        d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{cx - 40, cy - 2}, {cx - 40, cy - 30}, {cx - 18, cy - 44}, {cx - 18, cy - 2}}); },
                 d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
        break;
    case 3:  // wardrobe: a dress on a hanger
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 36, cy - 22);
        cairo_line_to(cr, cx, cy - 40);
        cairo_line_to(cr, cx + 36, cy - 22);
        cairo_move_to(cr, cx, cy - 40);
        cairo_curve_to(cr, cx, cy - 52, cx + 10, cy - 54, cx + 10, cy - 46);
        d::line(cr, plum, 4);
        d::paint(cr, [&](cairo_t* k) {
            d::polygon(k, {{cx - 16, cy - 30}, {cx + 16, cy - 30}, {cx + 12, cy}, {cx + 44, cy + 46}, {cx - 44, cy + 46}, {cx - 12, cy}});
        }, d::Style{.fill = rose.lighter(0.15), .outline = 4, .shadow = 2, .gloss = true});
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 14, cy - 6, 28, 8, 4); }, d::Style{.fill = butter, .outline = 2.5, .shadow = 0});
        icons::heart(cr, cx, cy + 24, 18, cream);
        break;
    case 4:  // gift: a box with a bow and a heart
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 40, cy - 10, 80, 56, 6); }, d::Style{.fill = rose.lighter(0.2), .outline = 4, .shadow = 2});
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 46, cy - 26, 92, 20, 5); }, d::Style{.fill = rose, .outline = 4, .shadow = 0, .gloss = true});
        d::paint(cr, [&](cairo_t* k) { cairo_rectangle(k, cx - 7, cy - 26, 14, 72); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
        for (double side : {-1.0, 1.0}) {
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx + side * 16, cy - 36, 16, 10); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
        }
        icons::heart(cr, cx + 26, cy - 52, 24, rose);
        break;
    default:  // show: a star on a stage between curtains
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 50, cy + 28, 100, 18, 5); }, d::Style{.fill = peach.darker(0.15), .outline = 3.5, .shadow = 2});
        for (double side : {-1.0, 1.0}) {
            d::paint(cr, [&](cairo_t* k) {
                d::polygon(k, {{cx + side * 52, cy - 48}, {cx + side * 20, cy - 48}, {cx + side * 38, cy + 28}, {cx + side * 52, cy + 28}});
            }, d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
        }
        icons::star(cr, cx, cy - 6, 58, butter);
        break;
    }
}

/// A station: a round plaque in its colour with its picture, its number and a name ribbon.
Canvas stationPicture(int tag, const Station& s) {
    Canvas c(kStationSize, kStationSize);
    cairo_t* cr = c.cr();
    const double cx = kStationSize / 2.0, cy = 92;
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, 80); }, d::Style{.fill = s.colour, .outline = 6, .shadow = 6});
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, 64); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    stationIcon(cr, tag, cx, cy);
    d::paint(cr, [&](cairo_t* k) { d::circle(k, 34, 30, 22); }, d::Style{.fill = rose, .outline = 4, .shadow = 3, .gloss = true});
    d::label(cr, std::to_string(tag), 34, 30, 26, cream, plum, 5);
    const double size = s.label == std::string("WARDROBE") ? 24 : 28;
    const double w = d::labelWidth(cr, s.label, size) + 40;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - w / 2, 160, w, 44, 22); }, d::Style{.fill = s.colour.darker(0.1), .outline = 5, .shadow = 3});
    d::label(cr, s.label, cx, 182, size, cream, plum, 6);
    return c;
}

/// The trophy cup: a gold bowl with handles, a star, a stem and a plinth.
Canvas cupPicture() {
    Canvas c(190, 210);
    cairo_t* cr = c.cr();
    d::softDot(cr, 95, 86, 92, butter.lighter(0.3), 0.8);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 95 + side * 50, 62, 22, 0, 2 * kPi);
        d::line(cr, butter.darker(0.45), 14);
        cairo_new_path(cr);
        cairo_arc(cr, 95 + side * 50, 62, 22, 0, 2 * kPi);
        d::line(cr, butter, 8);
    }
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 40, 28);
        cairo_line_to(k, 150, 28);
        cairo_curve_to(k, 150, 96, 124, 122, 95, 124);
        cairo_curve_to(k, 66, 122, 40, 96, 40, 28);
        cairo_close_path(k);
    }, d::Style{.fill = butter, .outline = 6, .shadow = 4, .gloss = true});
    icons::star(cr, 95, 70, 46, rose.lighter(0.2));
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 84, 122, 22, 24, 4); }, d::Style{.fill = butter.darker(0.1), .outline = 4, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 52, 144, 86, 22, 6); }, d::Style{.fill = lavender, .outline = 5, .shadow = 3});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 30, 170, 130, 36, 18); }, d::Style{.fill = rose, .outline = 5, .shadow = 3});
    d::label(cr, "TROPHIES", 95, 188, 20, cream, plum, 5);
    return c;
}

Canvas butterflyPicture() {
    Canvas c(60, 50);
    cairo_t* cr = c.cr();
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, 30 + side * 14, 18, 13, 14); }, d::Style{.fill = lavender, .outline = 3, .shadow = 0, .gloss = true});
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, 30 + side * 11, 36, 9, 9); }, d::Style{.fill = blush, .outline = 3, .shadow = 0});
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 30, 27, 4, 16); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
    return c;
}

void writeStations(Package& pkg) {
    writeRoad(pkg);
    writeRoadTail(pkg);
    SceneNode stations = SceneNode::node("step").size(768, 1024);
    for (int tag = 1; tag <= 5; ++tag) {
        const Station& s = kStations[tag - 1];
        const std::string picture = "ditu/step" + std::to_string(tag) + ".png";
        pkg.writePng(picture, stationPicture(tag, s));
        stations.add(SceneNode::sprite("step", picture).tag(tag).at(s.x, s.y));
    }
    pkg.writePng("ditu/jiangbei.png", cupPicture());
    pkg.writePng("ditu/hudie.png", butterflyPicture());

    SceneNode cup = SceneNode::sprite("jiangbei", "ditu/jiangbei.png").at(kCupX, kCupY);
    for (int swing = 0; swing < 4; ++swing) {
        const int f = swing * kLoopFrames / 4;
        cup.key("rotation", f, -4).key("rotation", f + kLoopFrames / 8, 4);
    }
    cup.key("rotation", kLoopFrames, -4);
    // The butterfly flutters round the middle of the map and comes back where it began.
    SceneNode butterfly = SceneNode::sprite("hudie", "ditu/hudie.png");
    const double route[][2] = {{420, 300}, {520, 470}, {360, 590}, {300, 420}, {420, 300}};
    for (int i = 0; i < 5; ++i) butterfly.key("position", i * kLoopFrames / 4, {route[i][0], route[i][1]});
    for (int f = 0; f <= kLoopFrames; f += 8) butterfly.key("scale", f, {f % 16 == 0 ? 1.0 : 0.4, 1.0}, "step");

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("lu", "ditu/lu.png").at(384, 512));
    root.add(SceneNode::sprite("lu_tail", "ditu/lu_tail.png").at(384, -kRoadTail / 2.0));
    root.add(std::move(stations));
    root.add(std::move(cup));
    root.add(std::move(butterfly));
    writeScene(pkg, "ditu.csb", root, {.duration = kLoopFrames});
}

/// The mini-game button: a gold coin with a game pad and its name.
void writeMiniGameButton(Package& pkg) {
    Canvas c(150, 150);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::circle(k, 75, 70, 64); }, d::Style{.fill = butter, .outline = 6, .shadow = 6});
    cairo_new_path(cr);
    d::circle(cr, 75, 70, 54);
    d::line(cr, butter.lighter(0.6), 4);
    // The words sit high: the button pulses to 1.2 times its size over the coin pill below it.
    icons::gamepad(cr, 75, 50, 66);
    icons::coin(cr, 118, 24, 34, "$");
    d::label(cr, "MINI", 75, 87, 20, cream, plum, 5);
    d::label(cr, "GAMES", 75, 107, 18, rose.lighter(0.3), plum, 5);
    pkg.writePng("minigame/minigame_btn.png", c);
}

}  // namespace

void generateMapAssets(Package& pkg) {
    writeGarden(pkg);
    writeStations(pkg);
    writeMiniGameButton(pkg);
}

}  // namespace assetgen
