// The spa tools as the player drags them ("1/1/dhN.png", "1/1/daoju18.png"). The game aims each tool
// at its picture's upper-left corner (moved a few pixels inwards), so every tool is drawn with its
// working end — nozzle, tip, bristles — in that corner and its body running to the lower right.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Picture side in pixels, except for the bulb cap (52) and the cucumber (110). Its diagonal, about
// 212, limits how far a turned body can run down +y: the pen starts at 7,7 and ends at local y
// 174, so its far end lands near 7 + 174 * 0.707 = 130 on both axes.
constexpr int kSize = 150;
const Rgb kWhite{1, 1, 1};
const Rgb kMetal = lavender.lighter(0.45);

/// Work in a frame whose origin is the tool's working end at (x, y), the body running down +y,
/// turned so that +y points to the picture's lower-right corner.
void diagonalFrom(cairo_t* cr, double x, double y) {
    cairo_translate(cr, x, y);
    // Positive cairo angles turn +x towards +y, so minus 45 degrees sends local (0, 1) to about
    // (0.71, 0.71), and +x to the upper right. The frame stays changed on return: a caller that
    // needs picture coordinates again must wrap the call in cairo_save and cairo_restore, as
    // maskBowl does.
    cairo_rotate(cr, -kPi / 4);
}

// Keeps one colour pair and weight for the captions. The text follows the current frame, tilt
// included, so callers turn the frame first.
void label(cairo_t* cr, const char* text, double cx, double cy, double size) {
    d::label(cr, text, cx, cy, size, cream, plum, 3);
}

// Later layers cover earlier ones, so the order matters: the barrel begins at y 24, just before
// the cone's base at 26, and hides the joint.
Canvas pimplePen() {  // dh12: a slim pen, fine tip in the corner
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    diagonalFrom(cr, 7, 7);
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{0, 0}, {9, 26}, {-9, 26}}); }, d::Style{.fill = kMetal, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -13, 24, 26, 150, 10); }, d::Style{.fill = blush, .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -13, 50, 26, 16, 4); }, d::Style{.fill = mint, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 70, 9, 50, 4); }, d::Style{.fill = rose, .outline = 2.5, .shadow = 0});
    return c;
}

/// The disinfectant bottle's body, nozzle end up-left, with its first-aid cross.
void paintDisinfectantBody(cairo_t* cr) {
    // Neck, shoulder and body overlap (y 22 to 34, 30 to 56, 54 to 148), so each piece hides the
    // end of the one before.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -11, 22, 22, 12, 4); }, d::Style{.fill = cream.darker(0.1), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{-10, 30}, {10, 30}, {26, 56}, {-26, 56}}); }, d::Style{.fill = cream.darker(0.05), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -30, 54, 60, 94, 18); }, d::Style{.fill = sky, .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 0, 102, 20); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // Moves the origin to the badge's centre so that the cross can be written as bars around zero.
    // Neither this shift nor the turn below is undone, so the cross has to stay the last thing
    // painted here, and a caller that draws on needs its own save and restore.
    cairo_translate(cr, 0, 102);
    cairo_rotate(cr, kPi / 4);  // the cross stands upright in the picture
    // Both bars are filled as one path. The outline stays 0 because a stroke would follow each
    // bar's edges across the other.
    d::paint(cr, [](cairo_t* k) {
        d::roundRect(k, -4, -13, 8, 26, 2);
        d::roundRect(k, -13, -4, 26, 8, 2);
    }, d::Style{.fill = rose, .outline = 0, .shadow = 0});
}

/// The dropper's rubber bulb, its collar at the origin and the bulb rising along -y.
void paintDropperBulb(cairo_t* cr) {
    // The bulb ends at y 2 and the collar, painted second, covers -4 to 7, which hides the bulb's
    // lower edge.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -16, -40, 32, 42, 16); }, d::Style{.fill = rose, .outline = 3, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -17, -4, 34, 11, 3); }, d::Style{.fill = cream.darker(0.1), .outline = 3, .shadow = 0});
}

Canvas disinfectantBottle() {  // the bar's bottle: its dropper (the tool's "flag") sits on the neck
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    diagonalFrom(cr, 7, 7);
    paintDisinfectantBody(cr);
    return c;
}

Canvas disinfectant() {  // dh1: the dropper the player carries, its glass tip in the corner
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    diagonalFrom(cr, 7, 7);
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{-2, 0}, {2, 0}, {7, 16}, {7, 70}, {-7, 70}, {-7, 16}}); },
             d::Style{.fill = sky.lighter(0.5), .outline = 2.5, .shadow = 0, .gloss = true});
    // 8 wide inside a 14 wide tube, which leaves 3 units of glass on either side.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -4, 42, 8, 26, 4); }, d::Style{.fill = sky, .outline = 0, .shadow = 0});
    // Puts the bulb's rounded end at 108 - 40 = 68, over the last 2 units of the glass, which
    // stops at 70.
    cairo_translate(cr, 0, 108);
    paintDropperBulb(cr);
    return c;
}

Canvas dropperCap() {  // dh1_flag: the dropper's bulb as it sits on the bottle's neck
    Canvas c(52, 52);
    cairo_t* cr = c.cr();
    // The bulb extends along -y, to the upper left after the turn, so the origin sits towards the
    // lower right. The bulb's end lands at 34 - 40 * 0.707 = 5.7 on both axes, inside the picture.
    cairo_translate(cr, 34, 34);
    cairo_rotate(cr, -kPi / 4);
    paintDropperBulb(cr);
    return c;
}

// Both poses share the joint: at y 150 the arms span 2 to 11 units from the axis whatever `open`
// is, so swapping the two pictures moves the tips and grips but not the far end.
Canvas tweezers(bool open) {  // dh6 open, dh7 closed
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    diagonalFrom(cr, 13, 13);
    const double spread = open ? 22 : 3;  // half the gap between the tips
    // Each pass draws one arm, and multiplying x by `side` mirrors it. The right arm's tip is at
    // (22, 0) when open and (3, 0) when closed.
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) {
            d::polygon(k, {{side * spread, 0}, {side * (spread + 6), 8}, {side * 11, 150}, {side * 2, 150}, {side * (spread - 2), 10}});
        }, d::Style{.fill = kMetal, .outline = 3, .shadow = 3});
        // roundRect takes a left edge, so half the pad's width, 4.5, is subtracted after
        // mirroring. Open pads then span -16.5 to -7.5 and 7.5 to 16.5, symmetric about the axis.
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, side * (open ? 12 : 7) - 4.5, 76, 9, 34, 4); },
                 d::Style{.fill = rose, .outline = 2, .shadow = 0});
    }
    // Painted after both arms to cover their ends at y 150.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -15, 146, 30, 26, 10); }, d::Style{.fill = kMetal, .outline = 3, .shadow = 0, .gloss = true});
    return c;
}

Canvas eyeCream() {  // dh9: a tube with a round metal applicator
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // Starts further in than the pen because the applicator ball, centred at y 6 with radius 9,
    // reaches 3 units past the origin.
    diagonalFrom(cr, 14, 14);
    d::paint(cr, [](cairo_t* k) { d::circle(k, 0, 6, 9); }, d::Style{.fill = kMetal, .outline = 3, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -11, 12, 22, 22, 5); }, d::Style{.fill = kMetal.darker(0.1), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{-16, 32}, {16, 32}, {27, 128}, {-27, 128}}); }, d::Style{.fill = lavender, .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -30, 124, 60, 14, 4); }, d::Style{.fill = lavender.darker(0.1), .outline = 3, .shadow = 0});
    cairo_save(cr);
    cairo_translate(cr, 0, 82);
    // A quarter turn on top of the frame's minus 45 degrees gives plus 45, so the word runs along
    // the tube, away from the applicator.
    cairo_rotate(cr, kPi / 2);
    label(cr, "EYE", 0, 0, 18);
    cairo_restore(cr);
    return c;
}

Canvas foamBottle() {  // dh8: pump bottle with foam at the spout
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The largest foam blob has radius 13 around the origin, so starting at 24 keeps it 11 pixels
    // clear of the picture's edges.
    diagonalFrom(cr, 24, 24);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -6, 6, 12, 26, 4); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -18, 28, 36, 22, 8); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -10, 48, 20, 14, 3); }, d::Style{.fill = mint.darker(0.15), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -30, 58, 60, 80, 20); }, d::Style{.fill = mint, .outline = 4, .gloss = true});
    cairo_save(cr);
    cairo_translate(cr, 0, 100);
    // Cancels the tool's tilt so the word is level in the picture. The restore below is essential,
    // since the foam is placed around the spout's origin.
    cairo_rotate(cr, kPi / 4);
    label(cr, "FOAM", 0, 0, 14);
    cairo_restore(cr);
    const double foam[][3] = {{0, 0, 13}, {-11, 6, 8}, {10, 7, 9}};
    // Painted last so the foam covers the spout's end at y 6.
    for (const auto& f : foam) {
        d::paint(cr, [&](cairo_t* k) { d::circle(k, f[0], f[1], f[2]); }, d::Style{.fill = kWhite, .outline = 2.5, .shadow = 0});
    }
    return c;
}

// Works in plain picture coordinates, without diagonalFrom, so the bottle stands upright and only
// the head points left.
Canvas sprayer() {  // dh5: trigger spray bottle, nozzle aimed to the upper left
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 58, 70, 74, 76, 20); }, d::Style{.fill = sky, .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 80, 54, 30, 20, 4); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{34, 36}, {104, 30}, {112, 58}, {60, 58}, {40, 52}}); },
             d::Style{.fill = rose.lighter(0.1), .outline = 3.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{66, 58}, {76, 58}, {72, 86}, {62, 84}}); }, d::Style{.fill = rose, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 22, 38, 16, 12, 4); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // Steps away from the nozzle towards the corner: (16, 30), (12, 23), (8, 16).
    for (int i = 0; i < 3; ++i) d::softDot(cr, 16 - i * 4, 30 - i * 7, 5, sky.darker(0.05), 0.9);
    d::paint(cr, [](cairo_t* k) { d::drop(k, 96, 112, 12); }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
    return c;
}

Canvas towel() {  // dh3: folded towel; its top edge wipes
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 14, 18, 122, 112, 22); }, d::Style{.fill = blush, .outline = 4, .shadow = 4});
    // Shares the towel's left, top and width but is only 46 high, so it reads as a folded-over
    // flap. It ends at y 64, clear of the first stripe at 84.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 14, 18, 122, 46, 22); }, d::Style{.fill = blush.lighter(0.35), .outline = 4, .shadow = 0, .gloss = true});
    for (double y : {84.0, 106.0}) {
        // Drops any path left by earlier drawing, so that only this segment is stroked.
        cairo_new_path(cr);
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, 126, y);
        d::line(cr, cream, 6);
    }
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Threads start at y 128, inside the towel's lower edge at 130, so they look attached.
        // They run from x 26 to 126.
        cairo_move_to(cr, 26 + i * 20, 128);
        cairo_line_to(cr, 26 + i * 20, 140);
        d::line(cr, blush.darker(0.3), 4);
    }
    return c;
}

Canvas steamer() {  // dh2: face steamer, steam rises from the spout in the upper-left quarter
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The spout goes first because its lower corners, (72, 66) and (56, 74), lie inside the dome's
    // ellipse, which then hides them.
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 30, 12);
        cairo_line_to(k, 46, 12);
        cairo_line_to(k, 72, 66);
        cairo_line_to(k, 56, 74);
        cairo_close_path(k);
    }, d::Style{.fill = kMetal, .outline = 3.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 24, 4, 28, 14, 5); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 92, 100, 52, 42); }, d::Style{.fill = butter, .outline = 4, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 52, 132, 80, 16, 6); }, d::Style{.fill = peach, .outline = 3.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 104, 98, 14); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 98);
    // The hand is about 11 long, so it stays within the dial's radius of 14.
    cairo_line_to(cr, 112, 90);
    d::line(cr, rose, 4);
    return c;
}

Canvas maskBowl() {  // dh11: brush loaded with mint clay over its bowl
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 98, 112, 48, 30); }, d::Style{.fill = cream, .outline = 4});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 98, 104, 40, 12); }, d::Style{.fill = mint, .outline = 3, .shadow = 0, .gloss = true});
    // The bowl above uses picture coordinates, so the tilted brush frame is confined to this save
    // and restore. Painting the brush second puts it in front.
    cairo_save(cr);
    diagonalFrom(cr, 20, 20);
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, -14, 34);
        // Two mirrored curves meet at (0, -4), so the loaded tip reaches slightly past the frame's
        // origin.
        cairo_curve_to(k, -16, 12, -8, -2, 0, -4);
        cairo_curve_to(k, 8, -2, 16, 12, 14, 34);
        cairo_close_path(k);
    }, d::Style{.fill = mint.darker(0.05), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -15, 32, 30, 16, 3); }, d::Style{.fill = kMetal, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -8, 46, 16, 84, 7); }, d::Style{.fill = rose.lighter(0.2), .outline = 3.5, .gloss = true});
    cairo_restore(cr);
    return c;
}

Canvas creamJar() {  // dh10: spatula of cream over an open jar
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 52, 80, 88, 60, 16); }, d::Style{.fill = blush, .outline = 4, .gloss = true});
    // The radius of 44 is half the jar's width of 88, so the opening spans the jar from edge to
    // edge.
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 96, 82, 44, 12); }, d::Style{.fill = cream.lighter(0.5), .outline = 3, .shadow = 0});
    label(cr, "CREAM", 96, 114, 15);
    cairo_save(cr);
    diagonalFrom(cr, 20, 20);
    // The handle comes first, so the blade, which reaches from y -4 to 32, covers its start at 24.
    // The dab of cream then goes on the blade's front half.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -5, 24, 10, 80, 5); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 0, 14, 14, 18); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 0, 6, 12, 9); }, d::Style{.fill = kWhite, .outline = 2.5, .shadow = 0, .gloss = true});
    cairo_restore(cr);
    return c;
}

Canvas sponge() {  // dh4: soft sponge with bubbles
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 22, 44, 108, 78, 24); }, d::Style{.fill = butter, .outline = 4, .gloss = true});
    const double holes[][3] = {{46, 76, 6}, {70, 96, 8}, {98, 72, 7}, {112, 102, 5}, {56, 108, 4}, {86, 112, 5}};
    for (const auto& h : holes) {
        d::paint(cr, [&](cairo_t* k) { d::circle(k, h[0], h[1], h[2]); }, d::Style{.fill = peach, .outline = 0, .shadow = 0});
    }
    const double bubbles[][3] = {{64, 34, 10}, {86, 26, 7}, {104, 36, 9}};
    for (const auto& b : bubbles) {
        const double x = b[0], y = b[1], r = b[2];
        cairo_new_path(cr);
        // Stroked but not filled, so the bubble stays see-through.
        d::circle(cr, x, y, r);
        d::line(cr, sky.darker(0.1), 2.5);
        // Offset and size scale with the radius, so the highlight always fits: its far edge lies
        // 0.3 * 1.41 + 0.4 = 0.82 radii from the centre.
        d::softDot(cr, x - r * 0.3, y - r * 0.3, r * 0.4, kWhite);
    }
    return c;
}

Canvas cucumber() {  // daoju18: a cucumber slice
    Canvas c(110, 110);
    cairo_t* cr = c.cr();
    // The centre is 2 above the middle, leaving 3 pixels over the rind and 7 below it. The flesh,
    // radius 42, leaves a ring of rind 8 wide.
    d::paint(cr, [](cairo_t* k) { d::circle(k, 55, 53, 50); }, d::Style{.fill = mint.darker(0.35), .outline = 4, .shadow = 3});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 55, 53, 42); }, d::Style{.fill = mint.lighter(0.35), .outline = 0, .shadow = 0});
    d::softDot(cr, 55, 53, 28, butter.lighter(0.5), 0.6);
    for (int i = 0; i < 8; ++i) {
        // Seeds sit 45 degrees apart on a circle of radius 20: i = 1 gives about (69.1, 67.1). The
        // ellipses themselves are not turned.
        double a = i * kPi / 4;
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, 55 + 20 * std::cos(a), 53 + 20 * std::sin(a), 4, 6); },
                 d::Style{.fill = cream, .outline = 1.5, .shadow = 0});
    }
    d::softDot(cr, 40, 36, 12, kWhite, 0.6);
    return c;
}

}  // namespace

// Each picture is drawn on its own canvas, so the calls can be reordered freely. The paths are the
// names the game looks up, so a drawing can change here but its path must not.
void generateSpaTools(Package& pkg) {
    pkg.writePng("1/1/dh1.png", disinfectant());
    pkg.writePng("1/1/dh1_bottle.png", disinfectantBottle());
    pkg.writePng("1/1/dh1_flag.png", dropperCap());
    pkg.writePng("1/1/dh2.png", steamer());
    pkg.writePng("1/1/dh3.png", towel());
    pkg.writePng("1/1/dh4.png", sponge());
    pkg.writePng("1/1/dh5.png", sprayer());
    pkg.writePng("1/1/dh6.png", tweezers(true));
    pkg.writePng("1/1/dh7.png", tweezers(false));
    pkg.writePng("1/1/dh8.png", foamBottle());
    pkg.writePng("1/1/dh9.png", eyeCream());
    pkg.writePng("1/1/dh10.png", creamJar());
    pkg.writePng("1/1/dh11.png", maskBowl());
    pkg.writePng("1/1/dh12.png", pimplePen());
    pkg.writePng("1/1/daoju18.png", cucumber());
}

}  // namespace assetgen
