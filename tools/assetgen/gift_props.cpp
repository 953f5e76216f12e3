// Pictures of the gift story's people and of the gift itself: the boy standing, kneeling and
// blinking, the girl in her two poses and her blush, the small gift box, the spinning hint, the
// close-up frame with the box in parts (lid, body halves, knot, tag, bow, ribbon arms whole and
// cut, the cut lines), the unpacked box, and the scissors open and closed.
#include "tools/assetgen/gift_props.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/gift_figures.h"
#include "tools/assetgen/package.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
using namespace gift;
namespace d = draw;
namespace f = figures;

namespace {

// The small boxes and the close-up parts share these two colours, so a change here keeps the gift
// in the boy's hands matching the one the player opens. Lids lighten kBox by 0.15 and shaded
// ribbon parts darken kRibbon.
const Rgb kBox = blush.mix(rose, 0.2);
const Rgb kRibbon = butter;
const Rgb kSteel = sky.lighter(0.55).mix(lavender, 0.15);

// Lays dots on a 34-pixel grid, shifting odd rows by half a step (17) for a staggered pattern.
// Nothing is clipped to the given area: only the grid steps are tested against w and h, so a dot's
// centre can lie up to 27 pixels past the right edge and 12 past the bottom. With w = 90 there are
// three columns, at offsets 10, 44 and 78, or 27, 61 and 95 in odd rows. Pass an area smaller than
// the shape beneath.
void polkaDots(cairo_t* cr, double x, double y, double w, double h) {
    for (int row = 0; row * 34 < h; ++row) {
        for (int col = 0; col * 34 < w; ++col) {
            d::softDot(cr, x + col * 34 + (row % 2) * 17 + 10, y + row * 34 + 12, 7, cream, 0.85);
        }
    }
}

// --- figures -------------------------------------------------------------------------------

void writeFigures(Package& pkg) {
    {
        Canvas c(kBoyStandingW, kBoyStandingH);
        // With the top at 10, the feet land at 530, which leaves 10 pixels of the 540-high canvas
        // below them.
        f::boyStanding(c.cr(), kBoyStandingW / 2.0, 10);
        pkg.writePng("4/1/nan_zhan.png", c);
    }
    {
        Canvas c(kBoyKneelingW, kBoyKneelingH);
        // The boy stands left of the canvas centre (120 instead of 160) because his hands reach
        // 150 to the right, to x = 270 of 320.
        f::boyKneeling(c.cr(), kBoyKneelingCx, 10);
        pkg.writePng("4/1/nan_zuo.png", c);
        Canvas eyes(kBoyKneelingW, kBoyKneelingH);
        // The eyes go on a canvas of the boy's full size, so the scene can centre the overlay on
        // his picture without any offset. The y of 100 is his top of 10 plus the 90 down to his
        // head; move the boy above and this must follow.
        f::closedEyesOver(eyes.cr(), kBoyKneelingCx, 100, 70);
        pkg.writePng("4/1/biyan.png", eyes);
    }
    {
        Canvas standing(kGirlW, kGirlH), holding(kGirlW, kGirlH), cheeks(kGirlW, kGirlH);
        f::girlStanding(standing.cr(), kGirlW / 2.0, 10);
        f::girlHolding(holding.cr(), kGirlW / 2.0, 10);
        // The blush uses the same overlay scheme: 105 is the girl's top of 10 plus the 95 down to
        // her head. One blush picture serves both poses, so both must keep the same centre and
        // top.
        f::blushOver(cheeks.cr(), kGirlW / 2.0, 105, 70);
        pkg.writePng("4/1/fangshou.png", standing);
        pkg.writePng("4/1/ren2.png", holding);
        pkg.writePng("4/1/haixiu.png", cheeks);
    }
}

// --- the gift box --------------------------------------------------------------------------

/// A wrapped box with a ribbon cross and a bow, filling a square of side s at (x, y).
void wrappedBox(cairo_t* cr, double x, double y, double s) {
    // All positions scale with s, while outlines and the 4-pixel overlap of lid and body stay
    // fixed. For s = 120 the lid is 28.8 high and the body starts at 43.2, so the lid runs from
    // 18.4 to 47.2 and hides the body's upper edge.
    const double lidH = s * 0.24, bodyTop = y + s * 0.36;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x + s * 0.1, bodyTop, s * 0.8, s * 0.6, s * 0.06); }, d::Style{.fill = kBox, .outline = 3.5, .shadow = 3});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x + s * 0.04, bodyTop - lidH + 4, s * 0.92, lidH, s * 0.05); },
             d::Style{.fill = kBox.lighter(0.15), .outline = 3.5, .shadow = 0, .gloss = true});
    // One strip covers lid and body together, so it has to come after both. For s = 120 it runs
    // from 18.4 down to 115.2, exactly the body's lower edge.
    d::paint(cr, [&](cairo_t* k) { cairo_rectangle(k, x + s * 0.44, bodyTop - lidH + 4, s * 0.12, s * 0.6 + lidH - 4); }, flat(kRibbon, 2.5));
    for (double side : {-1.0, 1.0}) {
        // Each loop's centre is offset by its own horizontal radius, so the two touch at the
        // middle, where the knot is then painted over them. For s = 120 the loops reach up to y =
        // 0, the very top of the square.
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, x + s * (0.5 + side * 0.17), bodyTop - lidH - s * 0.02, s * 0.17, s * 0.1); },
                 d::Style{.fill = kRibbon, .outline = 3, .shadow = 0, .gloss = true});
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, x + s * 0.5, bodyTop - lidH, s * 0.07); }, flat(kRibbon.darker(0.1), 3));
}

void writeSmallBoxes(Package& pkg) {
    Canvas box(120, 120);
    wrappedBox(box.cr(), 0, 0, 120);
    pkg.writePng("4/1/liwu.png", box);

    Canvas open(150, 130);  // the box unpacked: empty, its ribbons hanging loose
    cairo_t* cr = open.cr();
    // The dark inside goes first. The front wall starts at the ellipse's two ends (x = 13 and 137)
    // and its rim sags to y = 60 in the middle, so it covers the lowest part of the opening, which
    // reaches 64.
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 75, 48, 62, 16); }, flat(kBox.darker(0.35)));
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 13, 48);
        cairo_curve_to(k, 50, 64, 100, 64, 137, 48);
        cairo_line_to(k, 128, 118);
        cairo_curve_to(k, 100, 128, 50, 128, 22, 118);
        cairo_close_path(k);
    }, d::Style{.fill = kBox, .outline = 3.5, .shadow = 3});
    polkaDots(cr, 30, 68, 90, 40);
    // The ribbon is one curve stroked twice, 13 wide in a dark tone and then 8 wide in the ribbon
    // colour, which leaves a 2.5-pixel edge on each side. Keep both curves identical or the edge
    // becomes uneven.
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 60);
    cairo_curve_to(cr, 60, 90, 84, 96, 66, 124);
    d::line(cr, kRibbon.darker(0.3), 13);
    cairo_move_to(cr, 70, 60);
    cairo_curve_to(cr, 60, 90, 84, 96, 66, 124);
    d::line(cr, kRibbon, 8);
    pkg.writePng("4/1/liwu3.png", open);

    Canvas lid(170, 80);
    cairo_save(lid.cr());
    // The lid is drawn around the origin so that it tilts about its own centre. At 0.18 radians,
    // about 10 degrees, its 144 by 40 shape needs roughly 149 by 65 pixels, which the 170 by 80
    // canvas holds with room for outline and shadow.
    cairo_translate(lid.cr(), 85, 40);
    cairo_rotate(lid.cr(), -0.18);
    d::paint(lid.cr(), [](cairo_t* k) { d::roundRect(k, -72, -20, 144, 40, 8); }, d::Style{.fill = kBox.lighter(0.15), .outline = 3.5, .shadow = 3, .gloss = true});
    d::paint(lid.cr(), [](cairo_t* k) { cairo_rectangle(k, -9, -20, 18, 40); }, flat(kRibbon, 2.5));
    cairo_restore(lid.cr());
    pkg.writePng("4/1/liwu4.png", lid);
}

/// The close-up's box in parts, each picture at the size the scene places it.
void writeBoxParts(Package& pkg) {
    Canvas lid(400, 90);
    d::paint(lid.cr(), [](cairo_t* k) { d::roundRect(k, 4, 6, 392, 78, 16); }, d::Style{.fill = kBox.lighter(0.15), .outline = 5, .shadow = 4, .gloss = true});
    // The band is as wide as kArmWidth and centred, so it lines up with the vertical ribbon arms
    // when the scene centres the lid over them.
    d::paint(lid.cr(), [](cairo_t* k) { cairo_rectangle(k, 180, 6, 40, 78); }, flat(kRibbon, 3));
    pkg.writePng("4/1/hezi1.png", lid);

    for (int half = 0; half < 2; ++half) {  // the body's left and right halves meet in the middle
        Canvas c(kBodyHalfW, kBodyH);
        // Each half is a 196-wide rounded box pushed 20 pixels past the inner edge of its 180-wide
        // canvas. The canvas cuts off the inner corners (radius 18) and the inner outline, so the
        // halves join without a visible seam. The left one spans 4 to 200, the right one -20 to
        // 176.
        const double x = half == 0 ? 4 : -20;
        d::paint(c.cr(), [&](cairo_t* k) { d::roundRect(k, x, 2, kBodyHalfW + 16, kBodyH - 6, 18); }, d::Style{.fill = kBox, .outline = 5, .shadow = 0});
        polkaDots(c.cr(), half == 0 ? 14 : 0, 14, kBodyHalfW - 14, kBodyH - 30);
        // The left half is hezi3 and the right half hezi2, as the scene places them; swapped, the
        // cut sides would face outwards.
        pkg.writePng(half == 0 ? "4/1/hezi3.png" : "4/1/hezi2.png", c);
    }

    // The four arms meet end to end at one point in the scene, and this 44-pixel square covers
    // their 32-pixel-wide bands there.
    Canvas knot(56, 56);
    d::paint(knot.cr(), [](cairo_t* k) { d::roundRect(k, 6, 6, 44, 44, 12); }, d::Style{.fill = kRibbon.darker(0.08), .outline = 3.5, .shadow = 2, .gloss = true});
    pkg.writePng("4/1/hezi4.png", knot);

    Canvas tag(70, 90);  // a heart tag on a string
    cairo_new_path(tag.cr());
    cairo_move_to(tag.cr(), 16, 4);
    cairo_curve_to(tag.cr(), 30, 20, 26, 30, 35, 40);
    d::line(tag.cr(), plum, 2.5);
    d::paint(tag.cr(), [](cairo_t* k) { d::heart(k, 35, 62, 52); }, d::Style{.fill = cream, .outline = 3.5, .shadow = 2});
    d::paint(tag.cr(), [](cairo_t* k) { d::heart(k, 35, 62, 22); }, flat(rose, 0));
    pkg.writePng("4/1/hezi5.png", tag);

    Canvas bow(200, 120);
    // Both sides come from one set of offsets mirrored about x = 100. The loops and tails all
    // start near the middle, so the centre knot must be painted last to hide where they join.
    for (double side : {-1.0, 1.0}) {
        d::paint(bow.cr(), [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, 100, 70);
            cairo_curve_to(k, 100 + side * 40, 0, 100 + side * 100, 10, 100 + side * 92, 58);
            cairo_curve_to(k, 100 + side * 86, 98, 100 + side * 40, 96, 100, 70);
            cairo_close_path(k);
        }, d::Style{.fill = kRibbon, .outline = 4, .shadow = 3, .gloss = true});
        d::paint(bow.cr(), [&](cairo_t* k) {
            d::polygon(k, {{100, 74}, {100 + side * 36, 116}, {100 + side * 14, 116}});
        }, flat(kRibbon.darker(0.1), 3.5));
    }
    d::paint(bow.cr(), [](cairo_t* k) { d::roundRect(k, 84, 52, 32, 36, 10); }, d::Style{.fill = kRibbon.darker(0.1), .outline = 4, .shadow = 0});
    pkg.writePng("4/1/sidai4.png", bow);
}

/// One ribbon arm running along x (length × width), whole or cut through the middle: two
/// stubs with forked ends and a gap between them.
Canvas ribbonArm(int length, int width, bool cut) {
    Canvas c(length, width);
    cairo_t* cr = c.cr();
    // The band leaves a tenth of the width free on each side for its outline: a width of 40 gives
    // a margin of 4 and a band of 32.
    const double m = width * 0.1, h = width - 2 * m;
    if (!cut) {
        d::paint(cr, [&](cairo_t* k) { cairo_rectangle(k, 0, m, length, h); }, flat(kRibbon, 3));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, width / 2.0);
        cairo_line_to(cr, length, width / 2.0);
        d::line(cr, kRibbon.lighter(0.5), 3, 0.8);
        return c;
    }
    // The gap applies to each side of the middle, so the opening is twice as wide. A length of 180
    // gives pieces from 0 to 76 and from 104 to 180. The canvas keeps the size of the whole arm,
    // which lets the scene put both pictures at the same spot.
    const double gap = 14, mid = length / 2.0;
    for (int piece = 0; piece < 2; ++piece) {
        const double from = piece == 0 ? 0 : mid + gap, to = piece == 0 ? mid - gap : length;
        // The notch points into its own piece, giving the fork: the left tip at 76 is cut back to
        // 66, the right one at 104 to 114.
        const double tipX = piece == 0 ? to : from, notch = piece == 0 ? -10 : 10;
        const double droop = piece == 0 ? 0 : 3;  // the loose end sags a little
        d::paint(cr, [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, piece == 0 ? from : to, m + droop);
            cairo_line_to(k, tipX, m + droop);
            cairo_line_to(k, tipX + notch, width / 2.0 + droop);
            cairo_line_to(k, tipX, m + h + droop);
            cairo_line_to(k, piece == 0 ? from : to, m + h + droop);
            cairo_close_path(k);
        }, flat(kRibbon, 3));
    }
    return c;
}

/// A picture turned a quarter: the same arm running along y.
Canvas upright(const Canvas& across) {
    Canvas c(across.height(), across.width());
    cairo_save(c.cr());
    // Cairo applies the rotation to the drawing first and the shift second, so a point (x, y) ends
    // at (height - y, x). Without the shift the turned picture would lie at negative x, off the
    // canvas. The left end of the arm becomes the top.
    cairo_translate(c.cr(), across.height(), 0);
    cairo_rotate(c.cr(), kPi / 2);
    cairo_set_source_surface(c.cr(), across.surface(), 0, 0);
    cairo_paint(c.cr());
    cairo_restore(c.cr());
    return c;
}

/// A dashed line across a ribbon arm: where the scissors must cut.
Canvas cutLine(int length, int thickness) {
    Canvas c(length, thickness);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 1, 1, length - 2, thickness - 2, thickness / 2.0); }, flat(Rgb{1, 1, 1}, 0));
    // The dash pattern belongs to the context's state, so the save and restore keep it from
    // affecting later strokes.
    cairo_save(cr);
    const double dashes[] = {9, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, thickness / 2.0);
    cairo_line_to(cr, length - 4, thickness / 2.0);
    d::line(cr, rose.darker(0.35), thickness * 0.45);
    cairo_restore(cr);
    return c;
}

void writeRibbons(Package& pkg) {
    pkg.writePng("4/1/sidai_h.png", ribbonArm(kArmLength, kArmWidth, false));
    pkg.writePng("4/1/sidai_h_cut.png", ribbonArm(kArmLength, kArmWidth, true));
    pkg.writePng("4/1/sidai_v.png", upright(ribbonArm(kArmUpLength, kArmWidth, false)));
    pkg.writePng("4/1/sidai_v_cut.png", upright(ribbonArm(kArmUpLength, kArmWidth, true)));
    Canvas curl(80, 60);  // a loose curl of ribbon
    cairo_new_path(curl.cr());
    cairo_move_to(curl.cr(), 6, 50);
    cairo_curve_to(curl.cr(), 30, 0, 60, 60, 74, 12);
    d::line(curl.cr(), kRibbon.darker(0.3), 14);
    cairo_move_to(curl.cr(), 6, 50);
    cairo_curve_to(curl.cr(), 30, 0, 60, 60, 74, 12);
    d::line(curl.cr(), kRibbon, 9);
    pkg.writePng("4/1/sidai3.png", curl);
    // The suffix gives the direction of the line itself, not of the arm: the horizontal line
    // crosses the vertical arms and the upright one the horizontal arms. At 84 pixels it sticks
    // out 22 on each side of a 40-wide arm.
    pkg.writePng("4/1/tishixian_h.png", cutLine(84, 16));
    pkg.writePng("4/1/tishixian_v.png", upright(cutLine(84, 16)));
}

// --- the frame, the hint and the scissors --------------------------------------------------

void writeFrameAndHint(Package& pkg) {
    Canvas frame(kFrameW, kFrameH);
    cairo_t* cr = frame.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 8, kFrameW - 16, kFrameH - 16, 48); }, d::Style{.fill = lavender, .outline = 5, .shadow = 6});
    // The cream panel spans 30 to 570 across and 30 to 610 down, enough to hold the box area the
    // scene puts inside the frame.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 30, 30, kFrameW - 60, kFrameH - 60, 34); }, d::Style{.fill = cream, .outline = 4, .shadow = 0});
    for (int i = 0; i < 14; ++i) d::softDot(cr, 70 + i * 33, 56, 6, blush, 0.9);  // lace along the top
    for (double x : {58.0, kFrameW - 58.0}) {
        for (double y : {58.0, kFrameH - 58.0}) {
            d::paint(cr, [&](cairo_t* k) { d::heart(k, x, y, 30); }, d::Style{.fill = rose.lighter(0.2), .outline = 3, .shadow = 0});
        }
    }
    pkg.writePng("4/1/kuang.png", frame);

    Canvas hint(120, 120);  // a golden burst with a heart: "tap me"
    d::paint(hint.cr(), [](cairo_t* k) { d::star(k, 60, 60, 56, 38, 10); }, d::Style{.fill = butter, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(hint.cr(), [](cairo_t* k) { d::heart(k, 60, 62, 46); }, d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
    pkg.writePng("4/1/tishi.png", hint);
}

/// Scissors with their blade tips at the picture's upper-left corner, open or shut.
Canvas scissors(bool open) {
    constexpr int kSize = 170;
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // Each half turns by the spread in its own direction, so the tips part by twice that angle.
    // The pivot at 98 keeps them on the canvas: open, they lie near (43, 3) and (3, 43); shut,
    // near (23, 17) and (17, 23).
    const double pivot = 98, spread = open ? 0.26 : 0.04;
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, pivot, pivot);
        cairo_rotate(cr, side * spread);
        // Blade towards the upper left, handle loop towards the lower right.
        d::paint(cr, [](cairo_t* k) { d::polygon(k, {{-78, -78}, {6, -8}, {-6, 8}}); }, d::Style{.fill = kSteel, .outline = 3.5, .shadow = 0, .gloss = true});
        // Blade and handle turn together as one lever, so opening the blades also parts the loops.
        // The half whose blade swings to the left has its loop on the upper right.
        const double hx = side < 0 ? 44 : 22, hy = side < 0 ? 22 : 44;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        // Six tenths of the way to the loop's centre is about 29.5 pixels, just enough to meet the
        // ring, whose outer edge is about 29.2 from the pivot.
        cairo_line_to(cr, hx * 0.6, hy * 0.6);
        d::line(cr, rose.darker(0.3), 12);
        d::paint(cr, [&](cairo_t* k) {
            d::circle(k, hx, hy, 20);
            // The new sub-path avoids a line joining the two circles. The inner one runs in the
            // opposite direction, so under cairo's default winding rule it cuts a finger hole
            // instead of being filled.
            cairo_new_sub_path(k);
            cairo_arc_negative(k, hx, hy, 11, 2 * kPi, 0);
            cairo_close_path(k);
        }, d::Style{.fill = rose.lighter(0.1), .outline = 3.5, .shadow = 2});
        cairo_restore(cr);
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, pivot, pivot, 7); }, flat(butter, 3));
    return c;
}

// Both pictures share one size and pivot, so switching between them does not make the scissors
// jump.
void writeScissors(Package& pkg) {
    pkg.writePng("4/2/jianzi2.png", scissors(true));
    pkg.writePng("4/2/jianzi3.png", scissors(false));
}

}  // namespace

// The steps share no canvas, and none reads a picture made by another. The picture paths are
// repeated as plain strings in gift_scene.cpp, so a renamed file must be changed in both places.
void writeGiftPictures(Package& pkg) {
    writeFigures(pkg);
    writeSmallBoxes(pkg);
    writeBoxParts(pkg);
    writeRibbons(pkg);
    writeFrameAndHint(pkg);
    writeScissors(pkg);
    writeLetterPictures(pkg);
}

}  // namespace assetgen
