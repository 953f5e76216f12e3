// Pictures every scene shares: splash, loading cover, top-bar buttons, hint hands, star, lock badges,
// balloons, page dots, grey dim, streak, and the list frame of the makeup and dress-up steps.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

/// Vertical gradient over the whole canvas.
void paintBackdrop(Canvas& c, Rgb top, Rgb bottom) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

/// Soft bokeh circles on a fixed grid with fixed jitter, so the pattern is the same on every run.
void paintBokeh(Canvas& c, Rgb tint, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        double x = std::fmod(i * 197.3 + 61, c.width());
        double y = std::fmod(i * 331.7 + 97, c.height());
        double r = 18 + (i * 37 % 50);
        d::softDot(c.cr(), x, y, r, i % 3 == 0 ? cream : tint, alpha);
    }
}

void writeLogo(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    paintBackdrop(c, cream, blush.lighter(0.4));
    paintBokeh(c, lavender.lighter(0.3), 26, 0.5);
    // A crescent moon hugging a star: the studio mark.
    d::paint(cr, [](cairo_t* k) { d::circle(k, 384, 430, 170); }, d::Style{.fill = lavender.lighter(0.35), .outline = 6, .shadow = 8});
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, 384, 430, 130, 0.35 * kPi, 1.65 * kPi);
        cairo_arc_negative(k, 430, 405, 110, 1.55 * kPi, 0.45 * kPi);
        cairo_close_path(k);
    }, d::Style{.fill = butter, .outline = 5, .shadow = 0, .gloss = true});
    icons::star(cr, 470, 420, 110, rose.lighter(0.25));
    icons::star(cr, 300, 300, 36, cream);
    icons::star(cr, 520, 560, 28, cream);
    // The splash is scaled to cover the window, so a tall phone crops its sides: the name stays
    // within the middle 430 points that a 21:9 screen still shows.
    d::label(c.cr(), "Tessaluna", 384, 700, 74, cream, plum, 8);
    d::label(c.cr(), "S T U D I O", 384, 790, 34, rose, cream, 6);
    pkg.writePng("logo.png", c);
}

void writeLoading(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    paintBackdrop(c, lavender.lighter(0.45), blush.lighter(0.25));
    paintBokeh(c, sky.lighter(0.3), 30, 0.55);
    // A big heart with a sparkle, three dots and the words.
    icons::heart(cr, 384, 430, 230, rose.lighter(0.2));
    icons::star(cr, 470, 350, 50, cream);
    const Rgb dots[] = {mint, butter, sky};
    for (int i = 0; i < 3; ++i) {
        d::paint(cr, [&](cairo_t* k) { d::circle(k, 334 + i * 50, 640 - (i == 1 ? 14 : 0), 16); },
                 d::Style{.fill = dots[i], .outline = 4, .gloss = true});
    }
    d::label(cr, "Loading\u2026", 384, 740, 72, cream, plum, 9);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 184, 820, 400, 34, 17); }, d::Style{.fill = cream, .outline = 5});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 190, 826, 250, 22, 11); },
             d::Style{.fill = mint, .outline = 0, .shadow = 0, .gloss = true});
    pkg.writePng("loading.png", c);
}

void writeSmallPictures(Package& pkg) {
    {  // Grey dim, stretched over the window behind dialogs.
        Canvas c(16, 16);
        d::setColor(c.cr(), plum.mix({0, 0, 0}, 0.5), 0.55);
        cairo_paint(c.cr());
        pkg.writePng("common/hui.png", c);
    }
    {
        Canvas c(28, 28);
        d::paint(c.cr(), [](cairo_t* k) { d::circle(k, 14, 13, 10); }, d::Style{.fill = rose, .outline = 3, .shadow = 2, .gloss = true});
        pkg.writePng("common/page_c.png", c);
    }
    {
        Canvas c(28, 28);
        d::paint(c.cr(), [](cairo_t* k) { d::circle(k, 14, 13, 8); }, d::Style{.fill = lavender.lighter(0.4), .outline = 3, .shadow = 2});
        pkg.writePng("common/page_n.png", c);
    }
    {  // Motion streak texture: a soft white band.
        Canvas c(32, 32);
        d::softDot(c.cr(), 16, 16, 16, cream.lighter(0.5));
        pkg.writePng("common/streak.png", c);
    }
    {
        Canvas c(64, 64);
        icons::star(c.cr(), 32, 31, 58);
        pkg.writePng("xingxing.png", c);
    }
    {
        Canvas c(64, 64);
        icons::padlock(c.cr(), 26, 22, 40);
        icons::video(c.cr(), 42, 44, 34);
        pkg.writePng("lock_ad.png", c);
    }
    {
        Canvas c(64, 64);
        icons::padlock(c.cr(), 26, 22, 40);
        icons::coin(c.cr(), 42, 44, 34, "10");
        pkg.writePng("lock_coin.png", c);
    }
}

void writeBalloons(Package& pkg) {
    const Rgb colours[] = {blush, sky, mint, butter};
    for (int i = 0; i < 4; ++i) {
        Canvas c(110, 190);
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 55, 118);
        cairo_curve_to(cr, 40, 140, 70, 160, 52, 188);
        d::line(cr, plum, 2.5, 0.8);
        d::paint(cr, [](cairo_t* k) { d::polygon(k, {{55, 110}, {47, 122}, {63, 122}}); }, colours[i].darker(0.1), 3);
        d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 60, 46, 54); },
                 d::Style{.fill = colours[i], .outline = 4, .shadow = 3, .gloss = true});
        // Each balloon carries its own motif so the four never look alike.
        switch (i) {
        case 0: icons::heart(cr, 55, 66, 34, cream); break;
        case 1: icons::star(cr, 55, 64, 38, cream); break;
        case 2:
            for (int k = 0; k < 3; ++k) {
                d::paint(cr, [&](cairo_t* p) { d::circle(p, 40 + k * 15, 66 + (k == 1 ? -10 : 0), 6); },
                         d::Style{.fill = cream, .outline = 2, .shadow = 0});
            }
            break;
        default:
            d::paint(cr, [](cairo_t* p) { d::star(p, 55, 64, 20, 7, 4); },
                     d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
            break;
        }
        pkg.writePng("common/qiu" + std::to_string(i + 1) + ".png", c);
    }
}

void writeBarButtons(Package& pkg) {
    struct Button {
        const char* file;
        Rgb fill;
        const char* label;
        icons::Icon icon;
    };
    const Button buttons[] = {
        {"mainbtn_set_on.png", lavender, "MENU", icons::gear},
        {"mainbtn_set_off.png", lavender.darker(0.12), "CLOSE", icons::cross},
        {"mainbtn_home.png", peach, "HOME", icons::house},
        {"mainbtn_collect.png", blush, "CARDS", icons::cards},
        {"mainbtn_music_on.png", butter, "MUSIC", [](cairo_t* cr, double x, double y, double s) { icons::note(cr, x, y, s, false); }},
        {"mainbtn_music_off.png", butter.mix(lavender, 0.55).lighter(0.2), "OFF", [](cairo_t* cr, double x, double y, double s) { icons::note(cr, x, y, s, true); }},
        {"mainbtn_save.png", sky, "SAVE", icons::camera},
        {"mainbtn_common.png", rose.lighter(0.15), "LIKE", [](cairo_t* cr, double x, double y, double s) { icons::heart(cr, x, y + 2, s, cream); }},
        {"mainbtn_map.png", mint, "MAP", icons::map},
        {"mainbtn_next.png", rose, "NEXT", icons::arrow},
    };
    for (const Button& b : buttons) pkg.writePng(std::string("common/") + b.file, icons::roundButton(b.fill, b.label, b.icon));
}

void writeHands(Package& pkg) {
    // Tapping hand: the scene anchors it at (0.25, 0.7), i.e. 30 % from the top, 25 % from the left.
    const int w = 120, h = 160;
    const double tipX = w * 0.25, tipY = h * 0.3;
    {
        Canvas c(w, h);
        icons::pointingHand(c.cr(), tipX + 5, tipY - 12, -24, 0.85);
        pkg.writePng("tishi1_gongju.png", c);
    }
    {
        Canvas c(w, h);
        for (int ring = 0; ring < 2; ++ring) {
            cairo_new_path(c.cr());
            d::circle(c.cr(), tipX, tipY, 14 + ring * 12);
            d::line(c.cr(), ring == 0 ? cream : butter, 4, 0.9 - ring * 0.35);
        }
        icons::pointingHand(c.cr(), tipX, tipY, -24, 0.8);
        pkg.writePng("tishi2_gongju.png", c);
    }
    {  // Dragging hand, anchored at (0.2, 1.0): the fingertip at the top edge.
        Canvas c(110, 150);
        icons::pointingHand(c.cr(), 22, 5, -14, 0.85);
        pkg.writePng("head.png", c);
    }
}

/// The list frame: a panel hugging the right edge of the 768 canvas, with its list area inside.
/// Its top stays under the top bar's row (212 points below the canvas top), so on a 3:4 screen,
/// where the canvas is the window, the next button never sits over the list's first icon.
void writeListFrame(Package& pkg) {
    const int fw = 180, fh = 680;
    const double middle = 122 + fh / 2.0;  // the bottom edge stays where it was
    Canvas c(fw, fh);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 6, 6, fw + 40, fh - 14, 34); },
             d::Style{.fill = lavender, .outline = 5, .shadow = 4});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 20, 22, fw + 20, fh - 46, 24); },
             d::Style{.fill = cream, .outline = 3, .shadow = 0});
    for (int y = 60; y < fh - 20; y += 80) d::softDot(cr, 14, y, 4, cream, 0.9);
    icons::heart(cr, 100, 22, 30, rose);
    pkg.writePng("common/frame_list_bg.png", c);

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "common/frame_list_bg.png").at(768 - fw / 2.0, middle));
    // The list area, inside the cream part of the frame (bottom-left anchored node).
    root.add(SceneNode::node("quyu").size(150, fh - 70).at(768 - fw + 24, middle - (fh - 70) / 2.0));
    writeScene(pkg, "frame_list.csb", root);
}

}  // namespace

void generateCommonPictures(Package& pkg) {
    writeLogo(pkg);
    writeLoading(pkg);
    writeSmallPictures(pkg);
    writeBalloons(pkg);
    writeBarButtons(pkg);
    writeHands(pkg);
    writeListFrame(pkg);
}

}  // namespace assetgen
