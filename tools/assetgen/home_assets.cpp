// The title screen: a dreamy evening sky over flower hills ("kaichang_bj.csb") and the title,
// the big PLAY button and the two round buttons ("kaichang.csb").
#include "tools/assetgen/canvas.h"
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

constexpr double kStartFileScale = 0.9;  // the game pulses "start" around the scale of its file

// Covers the whole canvas, so it has to run before anything else is painted.
void paintSky(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, c.height());
    const Rgb stops[] = {lavender.lighter(0.15), blush.lighter(0.35), peach.lighter(0.45)};
    // Dividing by 2.0 gives stops at 0, 0.5 and 1; whole-number division would put the middle
    // colour at 0.
    for (int i = 0; i < 3; ++i) cairo_pattern_add_color_stop_rgb(sky, i / 2.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // Gives up only this function's reference; the context holds its own while the gradient is its
    // source.
    cairo_pattern_destroy(sky);
    // Stars scattered on a fixed pattern, brighter near the top.
    for (int i = 0; i < 34; ++i) {
        // fmod wraps the steps back into the picture: i = 3 lands at 672.1, and i = 4 at 883.8 -
        // 768 = 115.8. Nothing is random, so every run paints the same sky.
        double x = std::fmod(i * 211.7 + 37, c.width());
        double y = std::fmod(i * 97.3 + 21, 560);
        // Sizes run from 10 to 27. Every fourth one becomes a star, 8 larger; the others are soft
        // dots.
        double s = 10 + (i * 13 % 18);
        if (i % 4 == 0) {
            icons::star(cr, x, y, s + 8, butter.lighter(0.4));
        } else {
            d::softDot(cr, x, y, s * 0.5, cream, 0.9);
        }
    }
}

/// A big pale crescent moon with a soft glow, the moon of the game's name.
void paintMoon(cairo_t* cr, double cx, double cy, double r) {
    d::softDot(cr, cx, cy, r * 1.8, cream, 0.55);
    d::paint(cr, [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, cx, cy, r, 0.3 * kPi, 1.7 * kPi);
        // The inner edge runs backwards along a smaller circle set to the right and a little up,
        // which closes the outline into a crescent open to the right. With a forward arc the path
        // would not turn back along the inside.
        cairo_arc_negative(k, cx + r * 0.42, cy - r * 0.18, r * 0.82, 1.6 * kPi, 0.42 * kPi);
        cairo_close_path(k);
    }, d::Style{.fill = butter.lighter(0.3), .outline = 5, .shadow = 0, .gloss = true});
}

// All measures are shares of w, the cloud's width. The three shapes form one path, so the
// see-through fill is laid down once and their overlaps don't show.
void paintCloud(cairo_t* cr, double cx, double cy, double w) {
    d::paint(cr, [&](cairo_t* k) {
        d::ellipse(k, cx, cy, w * 0.5, w * 0.16);
        d::circle(k, cx - w * 0.18, cy - w * 0.1, w * 0.17);
        d::circle(k, cx + w * 0.1, cy - w * 0.16, w * 0.22);
    }, d::Style{.fill = cream, .outline = 0, .shadow = 0, .alpha = 0.85});
}

/// Two rolling hills dotted with flowers along the bottom.
void paintHills(cairo_t* cr, double width, double height) {
    const struct {
        double top, sway;
        Rgb fill;
    } hills[] = {{700, 50, mint.lighter(0.25)}, {820, 60, mint}};
    // The far hill is first in the list, so the nearer, lower one is painted over its foot.
    for (const auto& hill : hills) {
        d::paint(cr, [&](cairo_t* k) {
            cairo_new_sub_path(k);
            // The shape runs 20 past the sides and the bottom, which keeps those outlines out of
            // the picture and leaves only the ridge's line visible.
            cairo_move_to(k, -20, hill.top + hill.sway);
            cairo_curve_to(k, width * 0.3, hill.top - hill.sway, width * 0.6, hill.top + hill.sway * 1.5, width + 20,
                           hill.top - hill.sway * 0.5);
            cairo_line_to(k, width + 20, height + 20);
            cairo_line_to(k, -20, height + 20);
            cairo_close_path(k);
        }, d::Style{.fill = hill.fill, .outline = 5, .shadow = 0});
    }
    const Rgb petals[] = {blush, butter, lavender, cream, rose};
    for (int i = 0; i < 28; ++i) {
        // Golden-ratio steps spread the flowers evenly without a visible pattern.
        double x = std::fmod(i * 0.6180339 * width + 29, width);
        // A second ratio for y keeps the flowers from lining up in rows. They stay between 870 and
        // 1010; the first three stand at x = 29, about 504 and about 210.
        double y = 870 + std::fmod(i * 0.7548777 * 140, 140);
        for (int p = 0; p < 5; ++p) {
            // Five petals 72 degrees apart, 7 from the middle; the centre dot is painted after
            // them to cover where they meet.
            double a = p * 2 * kPi / 5;
            d::paint(cr, [&](cairo_t* k) { d::circle(k, x + 7 * std::cos(a), y + 7 * std::sin(a), 6); },
                     d::Style{.fill = petals[i % 5], .outline = 2, .shadow = 0});
        }
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 4); }, d::Style{.fill = butter.darker(0.1), .outline = 1.5, .shadow = 0});
    }
}

// Paints from far to near: sky, moon, clouds, then hills. The scene then holds the single picture,
// placed by its centre at half of 768 by 1024.
void writeBackground(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    paintSky(c);
    paintMoon(cr, 150, 170, 90);
    paintCloud(cr, 560, 210, 260);
    paintCloud(cr, 180, 520, 220);
    paintCloud(cr, 640, 600, 180);
    paintHills(cr, 768, 1024);
    pkg.writePng("kaichang/bj.png", c);

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "kaichang/bj.png").at(384, 512));
    writeScene(pkg, "kaichang_bj.csb", root);
}

/// The game's title: "Tessaluna" in big letters on a pink ribbon, a crescent and stars around it.
void writeTitle(Package& pkg) {
    Canvas c(680, 320);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 40, 96, 600, 150, 75); },
             d::Style{.fill = blush, .outline = 7, .shadow = 8, .gloss = true});
    // Ribbon tails under both ends.
    for (double side : {-1.0, 1.0}) {
        // 340 ± 300 gives 40 and 640, the two ends of the band, so the tails must move if its
        // width changes. side mirrors them.
        const double x = 340 + side * 300;
        d::paint(cr, [&](cairo_t* k) {
            d::polygon(k, {{x, 200}, {x + side * 40, 190}, {x + side * 20, 232}, {x + side * 44, 274}, {x - side * 6, 262}});
        }, d::Style{.fill = rose, .outline = 5, .shadow = 4});
    }
    d::label(cr, "Tessaluna", 340, 172, 112, cream, plum, 14);
    // The moon hangs off the first letter; stars on the last.
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, 96, 74, 46, 0.3 * kPi, 1.7 * kPi);
        // The proportions of paintMoon, rounded for a radius of 46: the inner circle sits 20 to
        // the right and 8 up, with a radius of 38.
        cairo_arc_negative(k, 116, 66, 38, 1.6 * kPi, 0.42 * kPi);
        cairo_close_path(k);
    }, d::Style{.fill = butter, .outline = 5, .shadow = 3, .gloss = true});
    icons::star(cr, 590, 70, 62, butter);
    icons::star(cr, 540, 40, 30, cream);
    icons::heart(cr, 622, 118, 30, rose);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 200, 256, 280, 46, 23); },
             d::Style{.fill = lavender, .outline = 5, .shadow = 4});
    // Centred on the pill painted just before, whose middle is (200 + 140, 256 + 23); move the two
    // together.
    d::label(cr, "SPA \u00b7 MAKEUP \u00b7 STYLE", 340, 279, 22, cream, plum, 5);
    pkg.writePng("kaichang/title.png", c);
}

/// The big round PLAY button.
void writeStart(Package& pkg) {
    Canvas c(300, 300);
    cairo_t* cr = c.cr();
    const double cx = 150, cy = 146;
    d::softDot(cr, cx, cy, 148, butter.lighter(0.4), 0.8);
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, 124); }, d::Style{.fill = rose, .outline = 8, .shadow = 8});
    cairo_new_path(cr);
    d::circle(cr, cx, cy, 108);
    d::line(cr, blush.lighter(0.5), 6);
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, 96); }, d::Style{.fill = rose.lighter(0.2), .outline = 0, .shadow = 0, .gloss = true});
    // The triangle spans cy - 74 to cy + 22, above the middle, which leaves the lower part of the
    // disc for the word at cy + 60.
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{cx - 30, cy - 74}, {cx + 52, cy - 26}, {cx - 30, cy + 22}}); },
             d::Style{.fill = cream, .outline = 6, .shadow = 4});
    d::label(cr, "PLAY", cx, cy + 60, 52, cream, plum, 9);
    icons::star(cr, cx + 96, cy - 92, 44, butter);
    pkg.writePng("kaichang/start.png", c);
}

void writeButtons(Package& pkg) {
    // The heart needs a colour and sits 2 lower, so a small lambda wraps it; the gamepad already
    // takes the arguments a round button passes and goes in directly.
    pkg.writePng("kaichang/common.png", icons::roundButton(butter, "LIKE", [](cairo_t* cr, double x, double y, double s) {
        icons::heart(cr, x, y + 2, s, rose);
    }));
    pkg.writePng("kaichang/moregame.png", icons::roundButton(sky, "GAMES", icons::gamepad));
}

// The paths must match those the functions above write. Positions are sprite centres counted up
// from the bottom, unlike the canvas, so the title at 760 stands above the PLAY button at 400.
void writeUi(Package& pkg) {
    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("title", "kaichang/title.png").at(384, 760));
    // At 0.9 the 300 pixel picture shows 270 wide.
    root.add(SceneNode::sprite("start", "kaichang/start.png").at(384, 400).scale(kStartFileScale));
    root.add(SceneNode::sprite("common", "kaichang/common.png").at(110, 270));  // the game grows it to scale 1
    root.add(SceneNode::sprite("moregame", "kaichang/moregame.png").at(658, 290));
    writeScene(pkg, "kaichang.csb", root);
}

}  // namespace

void generateHomeAssets(Package& pkg) {
    writeBackground(pkg);
    writeTitle(pkg);
    writeStart(pkg);
    writeButtons(pkg);
    writeUi(pkg);
}

}  // namespace assetgen
