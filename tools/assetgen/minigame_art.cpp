// The shared mini-game drawing: buttons, badges, the bomb, "+1", and the two dialogs each game
// shows (a pause panel with "back" and "goon", a game-over panel with the score and the coins
// won, "back" and "again"). Every game writes its own copies in its own colour.
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace minigame_art {

namespace {
// Draws the pictures the mini-games share and lays them out in scenes. The drawing functions are
// pure: they open a new Canvas, paint back to front and return it, or an icon function paints onto
// a context it is handed. The writers then save those canvases into the package and build scenes
// that refer to the pictures by path. Pictures are laid out with y down and scenes with y up, so
// positions drawn into a panel reappear flipped as scene offsets, and the two must be changed
// together.
const Rgb kWhite{1, 1, 1};
const Rgb kBombBlack = Rgb::hex(0x3B3042);
}  // namespace

// The stops run from y to y + h in the same coordinates as the rectangle, so the top edge gets
// exactly the first colour and the bottom edge the second. The rectangle is appended to the
// current path, so call this with no path pending or that is filled as well.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo keeps its own reference to a pattern set as source, so this drops just the one taken
    // at creation.
    cairo_pattern_destroy(p);
}

Canvas pauseButton(Rgb fill) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    // The disc sits 2 above the middle of the canvas: it spans y 6 to 86, which leaves 10 below
    // for the outline and the shadow.
    d::paint(cr, [](cairo_t* k) { d::circle(k, 48, 46, 40); }, d::Style{.fill = fill, .outline = 5, .shadow = 5, .gloss = true});
    // The two centres lie 12 either side of x = 48, and a bar runs from y 28 to 64, so the pair is
    // centred on the disc at (48, 46).
    for (double x : {36.0, 60.0}) {
        d::paint(cr, [x](cairo_t* k) { d::roundRect(k, x - 7, 28, 14, 36, 5); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    }
    return c;
}

Canvas plusOne() {
    Canvas c(110, 80);
    d::label(c.cr(), "+1", 55, 42, 58, butter.lighter(0.3), plum, 8);
    return c;
}

Canvas bomb(int s) {
    Canvas c(s, s);
    cairo_t* cr = c.cr();
    // With s = 100 the body has radius 32 around (44, 62), so it ends at y 94 and starts at y 30;
    // the spark lands near (84, 11). Sizes follow s, but outline and fuse widths are fixed pixels,
    // so a small bomb looks heavier.
    const double r = s * 0.32, cx = s * 0.44, cy = s * 0.62;  // room above for the fuse and its spark
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, r); }, d::Style{.fill = kBombBlack, .outline = 4, .shadow = 4, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx + r * 0.35, cy - r * 1.15, r * 0.5, r * 0.4, 3); },
             d::Style{.fill = lavender.darker(0.5), .outline = 3, .shadow = 0});
    // The fuse curls up to a spark.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.6, cy - r * 1.1);
    // The curve ends at the spark's x, 0.05 r below its centre, so the star painted next hides the
    // loose end of the fuse.
    cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.6, cx + r * 1.3, cy - r * 1.2, cx + r * 1.25, cy - r * 1.55);
    d::line(cr, peach.darker(0.3), 4);
    d::paint(cr, [&](cairo_t* k) { d::star(k, cx + r * 1.25, cy - r * 1.6, s * 0.12, s * 0.05, 8); },
             d::Style{.fill = butter, .outline = 2, .shadow = 0});
    d::softDot(cr, cx + r * 1.25, cy - r * 1.6, s * 0.1, kWhite, 0.8);
    return c;
}

// The icon is a plain function pointer, called without a check: it must not be null, and a lambda
// that captures will not convert to it. The caption is not measured here, so keep it short enough
// for the width.
Canvas pillButton(int w, int h, Rgb fill, const std::string& caption, void (*icon)(cairo_t*, double, double, double)) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 6, 4, w - 12, h - 14, (h - 14) / 2.0); },
             d::Style{.fill = fill, .outline = 5, .shadow = 6, .gloss = true});
    // The centre of the rounded left end, moved 6 inwards. A 220 × 96 button has a body 82 high,
    // so iconX is 6 + 41 + 6 = 53.
    const double iconX = 6 + (h - 14) / 2.0 + 6;
    d::paint(cr, [&](cairo_t* k) { d::circle(k, iconX, (h - 10) / 2.0, (h - 14) * 0.36); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    icon(cr, iconX, (h - 10) / 2.0, (h - 14) * 0.45);
    // Centres the caption between the icon's centre and the right edge, then shifts it 10 right to
    // clear the cream disc. At 220 wide that is (53 + 214) / 2 + 10 = 143.5.
    d::label(cr, caption, (iconX + w - 6) / 2.0 + 10, (h - 10) / 2.0, h * 0.34, cream, plum, 5);
    return c;
}

Canvas badge(int w, int h, Rgb fill, void (*icon)(cairo_t*, double, double, double)) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 4, 4, w - 8, h - 10, (h - 10) / 2.0); },
             d::Style{.fill = fill, .outline = 4, .shadow = 4});
    // The icon sits at the centre of the rounded left end, and the rest of the badge stays empty
    // for a label placed over it.
    icon(cr, 4 + (h - 10) / 2.0, (h - 6) / 2.0, (h - 10) * 0.8);
    return c;
}

void clockIcon(cairo_t* cr, double cx, double cy, double s) {
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, s * 0.45); }, d::Style{.fill = cream, .outline = 3.5, .shadow = 0});
    cairo_new_path(cr);
    // Both hands are one path through the centre, so they join there without a gap.
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.1);
    d::line(cr, plum, 3.5);
}

void playIcon(cairo_t* cr, double cx, double cy, double s) {
    // The tip reaches further out (0.38 s) than the flat side (0.25 s), because a triangle's
    // weight lies near its base; this keeps its visual middle close to cx.
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{cx - s * 0.25, cy - s * 0.35}, {cx + s * 0.38, cy}, {cx - s * 0.25, cy + s * 0.35}}); },
             d::Style{.fill = mint.darker(0.2), .outline = 3, .shadow = 0});
}

void againIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    // With y down, growing angles run clockwise on screen. The arc starts at the upper right
    // (-36°) and sweeps 297° to just before the top, leaving a 63° gap.
    cairo_arc(cr, cx, cy, s * 0.3, -kPi * 0.2, kPi * 1.45);
    d::line(cr, rose.darker(0.2), 5);
    d::paint(cr, [&](cairo_t* k) {
        // The same radius and start angle as the arc, so the arrowhead sits on its first point.
        // Change them in both places.
        const double ax = cx + s * 0.3 * std::cos(-kPi * 0.2), ay = cy + s * 0.3 * std::sin(-kPi * 0.2);
        d::polygon(k, {{ax - s * 0.18, ay - s * 0.05}, {ax + s * 0.16, ay - s * 0.12}, {ax + s * 0.05, ay + s * 0.2}});
    }, d::Style{.fill = rose.darker(0.2), .outline = 0, .shadow = 0});
}

void homeIcon(cairo_t* cr, double cx, double cy, double s) { icons::house(cr, cx, cy, s); }

void starIcon(cairo_t* cr, double cx, double cy, double s) { icons::star(cr, cx, cy, s); }

namespace {

/// A dialog panel with a ribbon title; the captions sit on the panel itself.
Canvas panel(Rgb accent, const std::string& title, bool withCaptions) {
    // writeDialogs places its labels and buttons by this size: a picture point (px, py) lands at
    // scene (cx + px - 260, cy + 250 - py).
    const int w = 520, h = 500;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 10, 50, w - 20, h - 64, 44); }, d::Style{.fill = cream, .outline = 6, .shadow = 8});
    cairo_new_path(cr);
    // An inner frame 18 in from the panel's edge on all four sides.
    d::roundRect(cr, 28, 68, w - 56, h - 100, 32);
    d::line(cr, accent.lighter(0.3), 4);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 70, 10, w - 140, 84, 38); }, d::Style{.fill = accent, .outline = 5, .shadow = 4, .gloss = true});
    d::label(cr, title, w / 2.0, 52, 42, cream, plum, 6);
    if (withCaptions) {
        // The rows at y 178 and 268 must match the number labels in writeDialogs: 250 - 178 = 72
        // and 250 - 268 = -18 are their offsets from cy.
        d::label(cr, "SCORE", 150, 178, 32, accent.darker(0.35), cream, 4);
        d::label(cr, "COINS", 150, 268, 32, accent.darker(0.35), cream, 4);
        icons::coin(cr, 250, 268, 46, "$");
        starIcon(cr, 250, 178, 46);
    } else {
        // A sleepy moon and stars: the game waits.
        // The crescent: a full moon with a second disc cut out of it.
        cairo_push_group(cr);
        d::paint(cr, [](cairo_t* k) { d::circle(k, 260, 210, 62); }, d::Style{.fill = butter, .outline = 5, .shadow = 0, .gloss = true});
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        d::circle(cr, 292, 188, 54);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        for (const auto& [x, y] : {std::pair{150.0, 170.0}, {370.0, 160.0}, {350.0, 270.0}}) starIcon(cr, x, y, 34);
    }
    return c;
}

}  // namespace

// The folder comes without a trailing slash. Both scenes share the back button's picture.
void writeDialogs(Package& pkg, const std::string& folder, Rgb accent) {
    pkg.writePng(folder + "/dialog_pause.png", panel(accent, "PAUSED", false));
    pkg.writePng(folder + "/dialog_over.png", panel(accent, "GAME OVER", true));
    // "back" closes the game and returns to whatever screen opened it, not always the map.
    pkg.writePng(folder + "/btn_back.png", pillButton(220, 96, lavender, "BACK", homeIcon));
    pkg.writePng(folder + "/btn_goon.png", pillButton(220, 96, mint, "GO ON", playIcon));
    pkg.writePng(folder + "/btn_again.png", pillButton(220, 96, rose, "AGAIN", againIcon));

    // The centre of the 680 × 1024 scene, where the panel's own centre goes.
    const double cx = 340, cy = 512;
    SceneNode pause = SceneNode::node("root").size(680, 1024);
    pause.add(SceneNode::sprite("panel", folder + "/dialog_pause.png").at(cx, cy));
    // Buttons 220 wide at 120 either side of the centre leave a gap of 20 between them.
    pause.add(SceneNode::sprite("back", folder + "/btn_back.png").at(cx - 120, cy - 150));
    pause.add(SceneNode::sprite("goon", folder + "/btn_goon.png").at(cx + 120, cy - 150));
    writeScene(pkg, folder + "/pause.csb", pause, {.canvasWidth = 680});

    SceneNode over = SceneNode::node("root").size(680, 1024);
    over.add(SceneNode::sprite("panel", folder + "/dialog_over.png").at(cx, cy));
    // Anchored at the left middle, so the number grows to the right, away from the icon drawn in
    // the panel, however many digits it has.
    over.add(SceneNode::label("score", "fonts/digits.fnt", "0").anchor(0, 0.5).at(cx + 30, cy + 72));
    over.add(SceneNode::label("coin", "fonts/digits.fnt", "0").anchor(0, 0.5).at(cx + 30, cy - 18));
    over.add(SceneNode::sprite("back", folder + "/btn_back.png").at(cx - 120, cy - 150));
    over.add(SceneNode::sprite("again", folder + "/btn_again.png").at(cx + 120, cy - 150));
    writeScene(pkg, folder + "/gameover.csb", over, {.canvasWidth = 680});
}

void writeHowToPlay(Package& pkg, const std::string& folder, Rgb accent, const HowToRow& first, const HowToRow& second) {
    const int w = 560, h = 640;
    // Used twice: for drawing the card, and flipped below to place the row pictures in the scene.
    const double rowY[] = {200, 380};  // picture coordinates, y down
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 10, 50, w - 20, h - 64, 44); }, d::Style{.fill = cream, .outline = 6, .shadow = 8});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 60, 10, w - 120, 84, 38); }, d::Style{.fill = accent, .outline = 5, .shadow = 4, .gloss = true});
    d::label(cr, "HOW TO PLAY", w / 2.0, 52, 40, cream, plum, 6);
    // Pointers to the caller's rows, used until this function returns and not kept.
    const HowToRow* rows[] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        d::paint(cr, [&](cairo_t* k) { d::circle(k, 120, rowY[i], 68); }, d::Style{.fill = accent.lighter(0.55), .outline = 4, .shadow = 0});
        // Both lines share the room right of the picture; a long one gets a smaller size.
        const double left = 206, right = w - 30, size = 30;
        const std::string* lines[] = {&rows[i]->line1, &rows[i]->line2};
        for (int l = 0; l < 2; ++l) {
            const double width = d::labelWidth(cr, *lines[l], size);
            const double fitted = width > right - left ? size * (right - left) / width : size;
            d::label(cr, *lines[l], (left + right) / 2, rowY[i] + (l == 0 ? -20 : 22), fitted, accent.darker(0.4), cream, 0);
        }
    }
    d::label(cr, "TAP TO PLAY", w / 2.0, h - 90, 36, cream, plum, 5);
    pkg.writePng(folder + "/howto_card.png", c);

    Canvas no(140, 140);  // a red ring with a bar: "not this one"
    cairo_new_path(no.cr());
    d::circle(no.cr(), 70, 70, 58);
    d::line(no.cr(), Rgb::hex(0xE04B55), 12);
    // The bar's ends lie about 57 from the centre, inside the ring's stroke (52 to 64), so they
    // merge with it.
    cairo_move_to(no.cr(), 30, 30);
    cairo_line_to(no.cr(), 110, 110);
    d::line(no.cr(), Rgb::hex(0xE04B55), 12);
    pkg.writePng(folder + "/howto_no.png", no);

    const double cx = 340, cy = 512, top = cy + h / 2.0, left = cx - w / 2.0;
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("panel", folder + "/howto_card.png").at(cx, cy));
    for (int i = 0; i < 2; ++i) {
        // Turns the picture position into a scene one: top is 832, so the rows at 200 and 380 land
        // at y 632 and 452, over the circles drawn on the card.
        const double x = left + 120, y = top - rowY[i];
        // The row's picture is used as given, without the folder in front, so it must be a full
        // package path.
        root.add(SceneNode::sprite("row" + std::to_string(i + 1), rows[i]->picture).at(x, y).scale(rows[i]->scale));
        if (rows[i]->avoid) root.add(SceneNode::sprite("no", folder + "/howto_no.png").at(x, y));
    }
    writeScene(pkg, folder + "/howto.csb", root, {.canvasWidth = 680});
}

}  // namespace minigame_art

// Runs the menu, the three games and their effects against one package. A further game needs its
// writer declared in the header and called here.
void generateMiniGameAssets(Package& pkg) {
    writeMiniGameMenu(pkg);
    writeDaDiShuAssets(pkg);
    writeJieShuiGuoAssets(pkg);
    writeRongPingZiAssets(pkg);
    writeMiniGameEffects(pkg);
}

}  // namespace assetgen
