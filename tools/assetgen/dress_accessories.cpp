// The wardrobe's accessories on the girl's figure (dress_design.h): necklaces at the base of the
// neck, earrings under the ears, glasses on the eyes and a thing to hold in her right hand.
#include "tools/assetgen/draw.h"
#include "tools/assetgen/dress_clothes.h"
#include "tools/assetgen/icons.h"

#include <cmath>

namespace assetgen::dress {

using namespace palette;
namespace d = draw;

namespace {

// Sideways distances are measured from kMidX and used with side = -1 and 1, which keeps both
// halves symmetrical.
constexpr double kEarX = 64, kEarY = 158;    // the ear lobes beside the face's middle
constexpr double kEyeX = 29, kEyeY = 147;    // the eyes beside the face's middle
constexpr double kNeckY = 250;               // where a chain lies around the neck

// Style's default shadow is 4, so it has to be switched off here explicitly.
d::Style gem(Rgb c) { return {.fill = c, .outline = 2, .shadow = 0, .gloss = true}; }

/// A small charm of kind k centred on (x, y), about `s` wide.
void charm(cairo_t* cr, int k, double x, double y, double s, Rgb c) {
    // The kind wraps at five, so item numbers can be passed in directly: 5 and 10 give the heart,
    // 4 the drop.
    switch (k % 5) {
        case 0: icons::heart(cr, x, y, s, c); break;
        case 1: icons::star(cr, x, y, s, c); break;
        case 2: d::paint(cr, [&](cairo_t* p) { d::circle(p, x, y, s / 2); }, gem(c)); break;
        case 3: d::paint(cr, [&](cairo_t* p) { d::polygon(p, {{x, y - s / 2}, {x + s / 2.4, y}, {x, y + s / 2}, {x - s / 2.4, y}}); }, gem(c)); break;
        // A drop is taller than s: at s = 26 its radius is about 11.8, and its tip reaches about
        // 22.5 above y.
        default: d::paint(cr, [&](cairo_t* p) { d::drop(p, x, y, s / 2.2); }, gem(c)); break;
    }
}

}  // namespace

// Numbers divisible by three become a string of beads; the others get a chain with a charm whose
// kind follows from the number, such as a star for 1 and a diamond for 8.
void paintNecklace(cairo_t* cr, int n) {
    const Rgb c = itemColour(n, 2);
    if (n % 3 == 0) {  // a string of pearls or beads
        for (int i = 0; i <= 10; ++i) {
            // Eleven beads run from 0.1 to 0.9 of a half turn, which hangs below the neck because
            // y grows downwards. Neighbours are only about 9 apart with a radius of 6, so they
            // overlap into a closed string. Only number 3 is cream.
            const double a = kPi * (0.1 + 0.08 * i);
            d::paint(cr, [&](cairo_t* p) { d::circle(p, kMidX + 34 * std::cos(a), kNeckY + 36 * std::sin(a) - 4, 6); },
                     gem(n == 3 ? cream : c));
        }
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, kMidX - 22, kNeckY - 8);
    // The curve sinks to kNeckY + 17.5, not to the + 26 of its handles, so the chain ends just
    // above a round charm, whose top is at kNeckY + 21.
    cairo_curve_to(cr, kMidX - 22, kNeckY + 26, kMidX + 22, kNeckY + 26, kMidX + 22, kNeckY - 8);
    d::line(cr, butter.darker(0.25), 3);
    charm(cr, n, kMidX, kNeckY + 34, 26, c);
}

void paintEarrings(cairo_t* cr, int n) {
    const Rgb c = itemColour(n, 5);
    for (double side : {-1.0, 1.0}) {
        const double x = kMidX + side * kEarX;
        // Numbers 2, 5 and 8 are hoops; the remaining numbers hang a charm on a short wire.
        if (n % 3 == 2) {  // hoops
            cairo_new_path(cr);
            d::circle(cr, x, kEarY + 14, 12);
            // The wide dark ring goes first, so that the 3 wide coloured one leaves a rim of 1 on
            // either side. Each stroke clears the path, hence the second circle.
            d::line(cr, c.darker(0.3), 5);
            cairo_new_path(cr);
            d::circle(cr, x, kEarY + 14, 12);
            d::line(cr, c, 3);
            continue;
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x, kEarY - 4);
        cairo_line_to(cr, x, kEarY + 10);
        d::line(cr, butter.darker(0.25), 2.5);
        // Painted after the wire, so the charm covers its lower end.
        charm(cr, n, x, kEarY + 20, 20, c);
    }
}

void paintGlasses(cairo_t* cr, int n) {
    const Rgb frame = itemColour(n, 7);
    // This and the shape both follow n modulo 4, so dark lenses come with the star shape: n = 4
    // gives sun and shape 3.
    const bool sun = n % 4 == 0;
    const int shape = (n - 1) % 4;  // round, heart, square, star
    for (double side : {-1.0, 1.0}) {
        const double x = kMidX + side * kEyeX;
        // The outline is kept as a function because filling the glass clears the path before the
        // frame is stroked.
        const auto lens = [&](cairo_t* p) {
            if (shape == 1) d::heart(p, x, kEyeY, 36);
            else if (shape == 2) d::roundRect(p, x - 19, kEyeY - 14, 38, 28, 6);
            else if (shape == 3) d::star(p, x, kEyeY, 22, 12);
            else d::circle(p, x, kEyeY, 17);
        };
        cairo_new_path(cr);
        lens(cr);
        // Clear glass is faint enough for the eyes to show through, while dark glass covers most
        // of them.
        d::setColor(cr, sun ? plum : sky.lighter(0.5), sun ? 0.75 : 0.35);
        cairo_fill(cr);
        cairo_new_path(cr);
        lens(cr);
        d::line(cr, frame, 4);
        cairo_new_path(cr);  // the arm towards the ear
        // Starts 18 beyond the lens centre, just outside the round lens of radius 17, and stops at
        // 58, short of the ear at 64.
        cairo_move_to(cr, x + side * 18, kEyeY - 4);
        cairo_line_to(cr, kMidX + side * 58, kEyeY - 8);
        d::line(cr, frame, 3.5);
    }
    cairo_new_path(cr);
    // The bridge begins and ends 12 from the middle, exactly where the round lenses end: 29 - 17 =
    // 12.
    cairo_move_to(cr, kMidX - 12, kEyeY - 4);
    cairo_curve_to(cr, kMidX - 4, kEyeY - 10, kMidX + 4, kEyeY - 10, kMidX + 12, kEyeY - 4);
    d::line(cr, frame, 3.5);
}

// Everything is placed relative to the hand at (hx, hy), with the part she grips near that point.
// The hand itself is painted last, so each case must break out of the switch and not return.
void paintHandItem(cairo_t* cr, int n) {
    const double hx = kMidX + kHandOut, hy = kHandY;
    const Rgb c = itemColour(n, 8);
    // Eight things serve all numbers, so 9 is a handbag again and 10 a bouquet, each in the colour
    // of its own number.
    switch ((n - 1) % 8) {
        case 0:  // a handbag on its handle
            cairo_new_path(cr);
            // Half a turn from kPi runs over the top. The handle peaks at hy + 2, inside the hand,
            // and its ends at hy + 20 vanish behind the bag, which begins at hy + 18.
            cairo_arc(cr, hx, hy + 20, 18, kPi, 2 * kPi);
            d::line(cr, c.darker(0.4), 4);
            d::paint(cr, [&](cairo_t* p) { d::roundRect(p, hx - 30, hy + 18, 60, 46, 10); }, gem(c));
            icons::heart(cr, hx, hy + 40, 16, cream);
            break;
        case 1:  // a bouquet
            d::paint(cr, [&](cairo_t* p) { d::polygon(p, {{hx - 8, hy + 20}, {hx + 8, hy + 20}, {hx + 26, hy - 40}, {hx - 26, hy - 40}}); },
                     gem(mint.darker(0.15)));
            for (int i = 0; i < 5; ++i) {
                // Angles from 1.1 to 1.9 kPi have a negative sine, so the five flowers arch
                // upwards. The first, third and fifth are blush, the other two take the item's
                // colour.
                const double a = kPi * (1.1 + 0.2 * i);
                d::paint(cr, [&](cairo_t* p) { d::circle(p, hx + 26 * std::cos(a), hy - 50 + 22 * std::sin(a), 13); },
                         gem(i % 2 ? c : blush));
            }
            break;
        case 2:  // an ice cream
            d::paint(cr, [&](cairo_t* p) { d::polygon(p, {{hx - 16, hy - 20}, {hx + 16, hy - 20}, {hx, hy + 24}}); }, gem(butter.darker(0.2)));
            // The scoop reaches down to hy - 14 and so overlaps the rim of the cone at hy - 20.
            d::paint(cr, [&](cairo_t* p) { d::circle(p, hx, hy - 34, 20); }, gem(c));
            break;
        case 3:  // a balloon on a string
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy);
            cairo_curve_to(cr, hx - 14, hy - 40, hx + 14, hy - 70, hx, hy - 100);
            d::line(cr, plum, 2);
            // The balloon's lower edge is at hy - 88, so it hides the last 12 of the string
            // painted before it.
            d::paint(cr, [&](cairo_t* p) { d::ellipse(p, hx, hy - 124, 30, 36); }, gem(c));
            break;
        case 4:  // a lollipop
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy + 10);
            cairo_line_to(cr, hx, hy - 50);
            d::line(cr, cream, 5);
            d::paint(cr, [&](cairo_t* p) { d::circle(p, hx, hy - 74, 28); }, gem(c));
            cairo_new_path(cr);
            // Three turns with the radius growing by 1.4 per radian end at about 26, just inside
            // the sweet's radius of 28.
            for (double t = 0; t < 6 * kPi; t += 0.2) cairo_line_to(cr, hx + t * 1.4 * std::cos(t), hy - 74 + t * 1.4 * std::sin(t));
            d::line(cr, cream, 3, 0.9);
            break;
        case 5:  // a magic wand
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy + 16);
            cairo_line_to(cr, hx + 10, hy - 60);
            d::line(cr, plum.lighter(0.3), 5);
            icons::star(cr, hx + 12, hy - 78, 44, c);
            break;
        case 6:  // a teddy bear
            // The ears come before the head, which covers their inner parts; the eyes have to
            // follow the head.
            for (double side : {-1.0, 1.0}) d::paint(cr, [&](cairo_t* p) { d::circle(p, hx + side * 16, hy - 48, 9); }, gem(c));
            d::paint(cr, [&](cairo_t* p) { d::circle(p, hx, hy - 30, 22); }, gem(c));
            d::paint(cr, [&](cairo_t* p) { d::ellipse(p, hx, hy + 14, 24, 26); }, gem(c));
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                d::circle(cr, hx + side * 8, hy - 34, 3);
                d::setColor(cr, plum);
                cairo_fill(cr);
            }
            break;
        default:  // a folding fan
            d::paint(cr, [&](cairo_t* p) {
                cairo_move_to(p, hx, hy + 10);
                // The arc opens from 1.2 to 1.8 kPi, a sector of 108 degrees standing on its pivot
                // at hy + 10.
                cairo_arc(p, hx, hy + 10, 70, kPi * 1.2, kPi * 1.8);
                cairo_close_path(p);
            }, gem(c));
            // Five ribs divide the sector into steps of 18 degrees; its two edges are already
            // drawn by the outline.
            for (int i = 1; i < 6; ++i) {
                const double a = kPi * (1.2 + 0.1 * i);
                cairo_new_path(cr);
                cairo_move_to(cr, hx, hy + 10);
                cairo_line_to(cr, hx + 70 * std::cos(a), hy + 10 + 70 * std::sin(a));
                d::line(cr, c.darker(0.35), 2, 0.7);
            }
            break;
    }
    // The fingers close over whatever she holds.
    d::paint(cr, [&](cairo_t* p) { d::ellipse(p, hx, hy, 12, 10); }, d::Style{.fill = skin, .outline = 3, .shadow = 0});
}

}  // namespace assetgen::dress
