/*
 * Builds small symbols from cairo paths whose coordinates are fractions of the requested size,
 * then composes two finished round buttons from them. A symbol function draws into the caller's
 * context, handing path callbacks and a style to the draw helpers. Layers are painted back to
 * front, so the order of the calls decides what covers what. The context carries its current path,
 * transform and fill rule from one call to the next, so symbols that change the transform or fill
 * rule set it back. The button functions instead create their own canvas, draw a disc, put a
 * symbol on it and return the canvas.
 */
#include "tools/assetgen/icons.h"

#include "tools/assetgen/draw.h"

#include <cmath>

namespace assetgen::icons {

using namespace palette;
namespace d = draw;

namespace {
const Rgb kIcon = cream;  // icons on coloured discs are drawn in paper white
}

void house(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    d::paint(cr, [&](cairo_t* c) {
        // The roof's base lies at cy - 0.05h, while the wall painted next starts at cy - 0.1h, so
        // the two overlap and leave no gap.
        d::polygon(c, {{cx - h, cy - h * 0.05}, {cx, cy - h * 0.95}, {cx + h, cy - h * 0.05}});
    }, d::Style{.fill = rose, .outline = 3, .shadow = 0});
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, cx - h * 0.7, cy - h * 0.1, h * 1.4, h * 1.05, 4); },
             d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    // The door ends at 0.35h + 0.6h = 0.95h below the centre, the same level as the wall's bottom
    // edge (-0.1h + 1.05h).
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, cx - h * 0.2, cy + h * 0.35, h * 0.4, h * 0.6, 3); },
             d::Style{.fill = peach, .outline = 2.5, .shadow = 0});
}

void gear(cairo_t* cr, double cx, double cy, double s) {
    double r = s / 2;
    d::paint(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        const int teeth = 8;
        // Each tooth takes four of the 32 steps, 11.25° apart: for i = 0 and 1 the point lies on
        // the full radius, for i = 2 and 3 on 0.76 of it, which gives a tip followed by a valley.
        for (int i = 0; i < teeth * 4; ++i) {
            double a = i * 2 * kPi / (teeth * 4);
            double rr = (i % 4 < 2) ? r : r * 0.76;
            cairo_line_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(c);
        // Under the even-odd rule the circle inside the toothed outline becomes a hole that shows
        // the disc behind; both contours must therefore be in the same path.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        d::circle(c, cx, cy, r * 0.32);
    }, d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    // The fill rule belongs to cairo's graphics state, not to the path. Left at even-odd, it could
    // punch holes into later symbols whose pieces overlap in one path.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void cross(cairo_t* cr, double cx, double cy, double s) {
    double h = s * 0.36;
    // The wide dark pass comes first and the narrower cream pass covers its middle. The test
    // against 0.25s tells the two apart; at s = 34 the widths are 10.2 and 6.8, leaving a 1.7
    // border on either side.
    for (double w : {s * 0.3, s * 0.2}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - h, cy - h);
        cairo_line_to(cr, cx + h, cy + h);
        cairo_move_to(cr, cx + h, cy - h);
        cairo_line_to(cr, cx - h, cy + h);
        d::line(cr, w > s * 0.25 ? plum : kIcon, w);
    }
}

void cards(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.62, h = s * 0.8;
    cairo_save(cr);
    // Moving the origin to the card's centre before rotating makes the card turn about itself.
    // With y pointing down, the negative angle leans it to the left, and the front card's positive
    // one to the right.
    cairo_translate(cr, cx - s * 0.1, cy);
    cairo_rotate(cr, -0.22);
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, -w / 2, -h / 2, w, h, 6); },
             d::Style{.fill = lavender.lighter(0.5), .outline = 3, .shadow = 0});
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.12, cy + s * 0.03);
    cairo_rotate(cr, 0.16);
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, -w / 2, -h / 2, w, h, 6); },
             d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    // Drawn before the restore, the heart shares the front card's origin and tilt, so (0, 0) is
    // the middle of that card.
    heart(cr, 0, 0, s * 0.36);
    cairo_restore(cr);
}

void note(cairo_t* cr, double cx, double cy, double s, bool muted) {
    double h = s / 2;
    d::paint(cr, [&](cairo_t* c) {
        d::ellipse(c, cx - h * 0.5, cy + h * 0.55, h * 0.3, h * 0.23);
        d::ellipse(c, cx + h * 0.55, cy + h * 0.4, h * 0.3, h * 0.23);
        // One eight-point outline covers both stems and the beam. Each stem is 0.18h wide, and its
        // lower end falls inside the note head's ellipse, so the parts join up.
        d::polygon(c, {{cx - h * 0.28, cy + h * 0.55}, {cx - h * 0.28, cy - h * 0.7}, {cx + h * 0.8, cy - h * 0.9},
                       {cx + h * 0.8, cy + h * 0.4}, {cx + h * 0.62, cy + h * 0.4}, {cx + h * 0.62, cy - h * 0.52},
                       {cx - h * 0.1, cy - h * 0.38}, {cx - h * 0.1, cy + h * 0.55}});
    }, d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    if (muted) {
        // Same two-pass stroke as in cross: plum must come before rose, which leaves a dark edge
        // of 0.045s on either side.
        for (auto [c, w] : {std::pair{plum, s * 0.2}, std::pair{rose, s * 0.11}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - h * 0.85, cy - h * 0.85);
            cairo_line_to(cr, cx + h * 0.85, cy + h * 0.85);
            d::line(cr, c, w);
        }
    }
}

void camera(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.95, h = s * 0.66;
    d::paint(cr, [&](cairo_t* c) {
        // The bump reaches from -0.68h to -0.38h and the body starts at -0.5h, so they overlap and
        // read as one shape.
        d::roundRect(c, cx - w * 0.22, cy - h * 0.68, w * 0.44, h * 0.3, 4);
        d::roundRect(c, cx - w / 2, cy - h / 2, w, h, 9);
    }, d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    d::paint(cr, [&](cairo_t* c) { d::circle(c, cx, cy + h * 0.04, h * 0.34); },
             d::Style{.fill = sky, .outline = 3, .shadow = 0, .gloss = true});
    d::softDot(cr, cx + w * 0.33, cy - h * 0.28, s * 0.07, rose);
}

// The outline scales with the size but has a floor of 2: s = 44 gives 3.08, while s = 16 would
// give 1.12 and gets 2. Inside the callback, d::heart is the path builder, not this function.
void heart(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    d::paint(cr, [&](cairo_t* c) { d::heart(c, cx, cy, s); },
             d::Style{.fill = fill, .outline = std::max(2.0, s * 0.07), .shadow = 0, .gloss = true});
}

void map(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.9, h = s * 0.7, x0 = cx - w / 2, y0 = cy - h / 2 + s * 0.08;
    const Rgb panels[] = {kIcon, mint.lighter(0.5), kIcon};
    for (int i = 0; i < 3; ++i) {
        // The skew changes sign from panel to panel so that neighbours meet at the fold. Panel 0
        // ends at y0 + 0.06s on its right edge, exactly where panel 1 begins on its left, giving a
        // zigzag like folded paper.
        double xa = x0 + w * i / 3, xb = x0 + w * (i + 1) / 3, skew = (i % 2 == 0) ? -s * 0.06 : s * 0.06;
        d::paint(cr, [&](cairo_t* c) {
            d::polygon(c, {{xa, y0 + skew}, {xb, y0 - skew}, {xb, y0 + h - skew}, {xa, y0 + h + skew}});
        }, d::Style{.fill = panels[i], .outline = 2.5, .shadow = 0});
    }
    d::paint(cr, [&](cairo_t* c) { d::drop(c, cx + s * 0.08, cy - s * 0.02, s * 0.16); },
             d::Style{.fill = rose, .outline = 2.5, .shadow = 0});
}

void arrow(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    d::paint(cr, [&](cairo_t* c) {
        d::polygon(c, {{cx - h * 0.85, cy - h * 0.32}, {cx + h * 0.05, cy - h * 0.32}, {cx + h * 0.05, cy - h * 0.8},
                       {cx + h * 0.92, cy}, {cx + h * 0.05, cy + h * 0.8}, {cx + h * 0.05, cy + h * 0.32},
                       {cx - h * 0.85, cy + h * 0.32}});
    }, d::Style{.fill = kIcon, .outline = 3.5, .shadow = 0});
}

void star(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    d::paint(cr, [&](cairo_t* c) { d::star(c, cx, cy + s * 0.04, s * 0.52, s * 0.24); },
             d::Style{.fill = fill, .outline = std::max(2.0, s * 0.06), .shadow = 0, .gloss = true});
}

void gamepad(cairo_t* cr, double cx, double cy, double s) {
    double w = s, h = s * 0.56;
    d::paint(cr, [&](cairo_t* c) {
        d::roundRect(c, cx - w / 2, cy - h / 2, w, h, h * 0.48);
    }, d::Style{.fill = kIcon, .outline = 3, .shadow = 0});
    double px = cx - w * 0.26, py = cy, t = s * 0.08;
    d::paint(cr, [&](cairo_t* c) {
        // The two bars form a plus sign in a single path. They rely on the winding rule, since
        // even-odd would leave the square where they cross empty.
        d::roundRect(c, px - t * 2.2, py - t * 0.7, t * 4.4, t * 1.4, 2);
        d::roundRect(c, px - t * 0.7, py - t * 2.2, t * 1.4, t * 4.4, 2);
    }, d::Style{.fill = lavender, .outline = 0, .shadow = 0});
    d::paint(cr, [&](cairo_t* c) { d::circle(c, cx + w * 0.2, cy + h * 0.14, s * 0.08); },
             d::Style{.fill = rose, .outline = 2, .shadow = 0});
    d::paint(cr, [&](cairo_t* c) { d::circle(c, cx + w * 0.34, cy - h * 0.14, s * 0.08); },
             d::Style{.fill = mint, .outline = 2, .shadow = 0});
}

void shield(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    double h = s / 2;
    d::paint(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - h);
        // The outline runs clockwise from the top point. The last two curves mirror the first two
        // in reverse order, so a change to one side needs the same change on the other.
        cairo_curve_to(c, cx + h * 0.4, cy - h * 0.75, cx + h * 0.75, cy - h * 0.75, cx + h * 0.8, cy - h * 0.7);
        cairo_curve_to(c, cx + h * 0.85, cy + h * 0.1, cx + h * 0.5, cy + h * 0.7, cx, cy + h);
        cairo_curve_to(c, cx - h * 0.5, cy + h * 0.7, cx - h * 0.85, cy + h * 0.1, cx - h * 0.8, cy - h * 0.7);
        cairo_curve_to(c, cx - h * 0.75, cy - h * 0.75, cx - h * 0.4, cy - h * 0.75, cx, cy - h);
        cairo_close_path(c);
    }, d::Style{.fill = fill, .outline = 3, .shadow = 0, .gloss = true});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.35, cy);
    cairo_line_to(cr, cx - h * 0.05, cy + h * 0.3);
    cairo_line_to(cr, cx + h * 0.4, cy - h * 0.3);
    d::line(cr, cream, s * 0.12);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.72, h = s * 0.52;
    cairo_new_path(cr);
    // Cairo's angles grow clockwise on screen, so the sweep from kPi to 2 * kPi draws the upper
    // half circle. The legs run down to cy + 0.1h, past the body's top edge at cy, and the body
    // painted later hides their ends.
    cairo_arc(cr, cx, cy - h * 0.1, w * 0.3, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w * 0.3, cy + h * 0.1);
    cairo_move_to(cr, cx - w * 0.3, cy + h * 0.1);
    cairo_line_to(cr, cx - w * 0.3, cy - h * 0.1);
    d::line(cr, plum, s * 0.16);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.1, w * 0.3, kPi, 2 * kPi);
    d::line(cr, lavender.lighter(0.3), s * 0.08);
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, cx - w / 2, cy, w, h, s * 0.1); },
             d::Style{.fill = lavender, .outline = 3, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* c) { d::circle(c, cx, cy + h * 0.42, s * 0.07); },
             d::Style{.fill = plum, .outline = 0, .shadow = 0});
}

void coin(cairo_t* cr, double cx, double cy, double s, std::string_view text) {
    d::paint(cr, [&](cairo_t* c) { d::circle(c, cx, cy, s / 2); },
             d::Style{.fill = butter, .outline = 3, .shadow = 0, .gloss = true});
    cairo_new_path(cr);
    d::circle(cr, cx, cy, s * 0.36);
    d::line(cr, peach, 2);
    d::label(cr, text, cx, cy + 1, s * 0.42, cream, plum, 3);
}

void video(cairo_t* cr, double cx, double cy, double s) {
    double w = s, h = s * 0.72;
    d::paint(cr, [&](cairo_t* c) { d::roundRect(c, cx - w / 2, cy - h / 2, w, h, s * 0.18); },
             d::Style{.fill = sky, .outline = 3, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* c) {
        // The triangle reaches further right than left to look centred: its corners average (-0.12
        // - 0.12 + 0.22) / 3, about -0.007s from the middle.
        d::polygon(c, {{cx - s * 0.12, cy - s * 0.2}, {cx + s * 0.22, cy}, {cx - s * 0.12, cy + s * 0.2}});
    }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
}

// Translate, rotate and scale, in that order, let the hand be drawn in fixed units with the
// fingertip at the origin, so neither angle nor scale moves the tip. Positive degrees turn it
// clockwise. k must not be zero, because cairo rejects a matrix it cannot invert and the context
// stays in an error state.
void pointingHand(cairo_t* cr, double tipX, double tipY, double degrees, double k) {
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_scale(cr, k, k);
    // A right hand seen from the back, index finger straight up with its tip at the origin.
    d::paint(cr, [](cairo_t* c) { d::roundRect(c, -4, 96, 64, 30, 8); },
             d::Style{.fill = blush, .outline = 4, .shadow = 0});
    d::paint(cr, [](cairo_t* c) {
        d::roundRect(c, -12, 0, 24, 74, 12);
        // The fist reaches down to y = 104 and covers the top 8 units of the cuff, which was
        // painted first and starts at 96.
        d::roundRect(c, -16, 44, 72, 60, 24);
        d::ellipse(c, -14, 78, 11, 20);
    }, d::Style{.fill = skin, .outline = 4, .shadow = 0});
    for (double x : {22.0, 38.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x, 66);
        d::line(cr, peach.darker(0.35), 3);
    }
    d::paint(cr, [](cairo_t* c) { d::roundRect(c, -6, 4, 12, 12, 5); },
             d::Style{.fill = blush.lighter(0.4), .outline = 0, .shadow = 0});
    cairo_restore(cr);
}

// The disc is centred at y = 55 on a 116 px canvas, leaving 5 px above it and 11 below. The icon
// gets a 44 px square from y = 24 to 68, and the label is placed at y = 84, beneath it. An empty
// icon makes the call throw std::bad_function_call.
Canvas roundButton(Rgb fill, std::string_view label, const Icon& icon) {
    Canvas c(116, 116);
    cairo_t* cr = c.cr();
    const double cx = 58, cy = 55, r = 50;
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, r); }, d::Style{.fill = fill, .outline = 5, .shadow = 5});
    cairo_new_path(cr);
    d::circle(cr, cx, cy, r - 7);
    d::line(cr, fill.lighter(0.55), 3);
    icon(cr, cx, cy - 9, 44);
    d::label(cr, label, cx, cy + 29, 15, cream, plum, 4);
    return c;
}

Canvas closeButton() {
    Canvas c(84, 84);
    d::paint(c.cr(), [](cairo_t* k) { d::circle(k, 42, 40, 34); }, d::Style{.fill = rose, .outline = 5, .shadow = 4, .gloss = true});
    // Takes the disc's centre, with the disc's radius as the symbol's full side, so the arms end
    // about 12 px from the centre on each axis.
    cross(c.cr(), 42, 40, 34);
    return c;
}

}  // namespace assetgen::icons
