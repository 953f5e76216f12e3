// The gift story's boy and girl: heads, bodies and poses drawn from rounded strokes and soft
// shapes, so each pose reads at a glance - standing, kneeling with an offer, holding a gift.
#include "tools/assetgen/gift_figures.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/palette.h"

#include <cmath>

namespace assetgen::figures {

using namespace palette;
namespace d = draw;

namespace {

const Rgb kGirlHair = Rgb::hex(0xA88383);
const Rgb kBoyHair = Rgb::hex(0x7E605E);
const Rgb kIris = lavender.darker(0.25);
const Rgb kDress = blush.mix(rose, 0.35);
const Rgb kJacket = sky.mix(lavender, 0.35);
const Rgb kTrousers = lavender.darker(0.35);
const Rgb kShoes = peach.darker(0.45);
const Rgb kSkinLine = peach.darker(0.45);

/// A rounded limb from one point to another through a bend, outlined like every shape.
void limb(cairo_t* cr, double x1, double y1, double bx, double by, double x2, double y2, double width, Rgb fill) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, x1, y1);
        cairo_curve_to(cr, bx, by, bx, by, x2, y2);
        d::line(cr, pass == 0 ? fill.darker(0.5) : fill, pass == 0 ? width + 7 : width);
    }
}
void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb fill) {
    // A bend in the middle of the chord keeps the curve on the straight line.
    limb(cr, x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, x2, y2, width, fill);
}

void hand(cairo_t* cr, double x, double y, double r = 12) {
    d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, r); }, d::Style{.fill = skin, .outline = 3, .shadow = 0});
}

// dir is -1 or 1 and pushes the shoe's centre 8 towards the toes, so x is the ankle and not the
// middle of the shoe.
void shoe(cairo_t* cr, double x, double y, double dir) {
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, x + dir * 8, y, 24, 12); }, d::Style{.fill = kShoes, .outline = 3.5, .shadow = 2});
}

// Sizes and offsets scale with the head radius r. For r = 70 the eyes sit 26.6 to either side of
// the middle and 8.4 below it, and an open iris has radii 9.8 and 13.3. The lashes flag matters
// for open eyes alone.
void eyePair(cairo_t* cr, double cx, double cy, double r, Eyes eyes, bool lashes) {
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * r * 0.38, ey = cy + r * 0.12;
        if (eyes == Eyes::Open) {
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, ex, ey, r * 0.14, r * 0.19); }, d::Style{.fill = kIris, .outline = 3, .shadow = 0});
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, ex, ey + r * 0.03, r * 0.07, r * 0.1); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
            // The highlight sits up and to the left in both eyes; it isn't mirrored by side, so
            // the light seems to come from one direction.
            d::softDot(cr, ex - r * 0.05, ey - r * 0.08, r * 0.06, Rgb{1, 1, 1});
            if (lashes) {
                cairo_new_path(cr);
                cairo_move_to(cr, ex + side * r * 0.12, ey - r * 0.15);
                cairo_line_to(cr, ex + side * r * 0.22, ey - r * 0.22);
                d::line(cr, plum, 3);
            }
        } else {
            // Closed: a lash line; happy: an upward arc.
            cairo_new_path(cr);
            // With y down, Cairo's angles grow clockwise on screen. Going up from 0.15 to 0.85 pi
            // passes through the bottom of the circle and gives a lowered lid; the negative arc
            // below passes through the top.
            if (eyes == Eyes::Closed) {
                cairo_arc(cr, ex, ey - r * 0.04, r * 0.14, 0.15 * kPi, 0.85 * kPi);
            } else {
                cairo_arc_negative(cr, ex, ey + r * 0.08, r * 0.14, -0.15 * kPi, -0.85 * kPi);
            }
            d::line(cr, plum, 4);
        }
    }
}

// Paints skin, cheeks and smile but no eyes: the heads lay their hair over this first and add the
// eyes after it.
void faceBase(cairo_t* cr, double cx, double cy, double r) {
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx, cy + r * 0.05, r * 0.92, r * 0.88); },
             d::Style{.fill = skin, .outline = 4, .shadow = 0});
    d::softDot(cr, cx - r * 0.52, cy + r * 0.42, r * 0.17, blush.mix(rose, 0.3), 0.6);
    d::softDot(cr, cx + r * 0.52, cy + r * 0.42, r * 0.17, blush.mix(rose, 0.3), 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.42, r * 0.14, 0.2 * kPi, 0.8 * kPi);
    d::line(cr, rose.darker(0.3), 4);
}
}  // namespace

// Has to be painted before the body, which then covers its lower part. With r = 70 it reaches
// about 108 below the head's centre, well past the shoulders at 74.
void girlHairBack(cairo_t* cr, double cx, double cy, double r) {
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - r * 1.08, cy - r * 0.9, r * 2.16, r * 2.45, r * 0.8); },
             d::Style{.fill = kGirlHair, .outline = 4, .shadow = 0});
}

void girlHead(cairo_t* cr, double cx, double cy, double r, Eyes eyes) {
    faceBase(cr, cx, cy, r);
    // Bangs: a cap of hair with a soft dip in the middle.
    d::paint(cr, [&](cairo_t* k) {
        // The new sub-path keeps Cairo from joining the arc to an earlier point. The arc runs over
        // the top from left to right, and the two curves lead back along the fringe's lower edge
        // to where it began.
        cairo_new_sub_path(k);
        cairo_arc(k, cx, cy, r * 0.98, kPi, 2 * kPi);
        cairo_curve_to(k, cx + r * 0.9, cy - r * 0.1, cx + r * 0.45, cy - r * 0.35, cx, cy - r * 0.2);
        cairo_curve_to(k, cx - r * 0.45, cy - r * 0.35, cx - r * 0.9, cy - r * 0.1, cx - r * 0.98, cy);
        cairo_close_path(k);
    }, d::Style{.fill = kGirlHair, .outline = 4, .shadow = 0, .gloss = true});
    eyePair(cr, cx, cy, r, eyes, true);
    // The pink bow she wears in the spa, too.
    for (double side : {-1.0, 1.0}) {
        // The wings are mirrored about the knot's x, cx + 0.55 r, not about the head's middle.
        // Their inner tips meet there, and the knot, painted last, covers the join.
        d::paint(cr, [&](cairo_t* k) {
            d::polygon(k, {{cx + r * 0.55, cy - r * 0.8}, {cx + r * 0.55 + side * r * 0.4, cy - r * 1.0},
                           {cx + r * 0.55 + side * r * 0.4, cy - r * 0.55}});
        }, d::Style{.fill = rose.lighter(0.2), .outline = 3, .shadow = 0});
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx + r * 0.55, cy - r * 0.78, r * 0.11); }, d::Style{.fill = rose, .outline = 3, .shadow = 0});
}

void boyHead(cairo_t* cr, double cx, double cy, double r, Eyes eyes) {
    faceBase(cr, cx, cy, r);
    // Short hair: a rounded cap with a tuft.
    d::paint(cr, [&](cairo_t* k) {
        cairo_new_sub_path(k);
        // Slightly more than half a circle: both ends lie about 0.16 r below the head's centre, so
        // the hair comes down a little at the temples. The last curve ends close to the arc's
        // start, and closing the path bridges the rest.
        cairo_arc(k, cx, cy, r * 1.0, 0.95 * kPi, 2.05 * kPi);
        cairo_curve_to(k, cx + r * 0.7, cy - r * 0.35, cx + r * 0.2, cy - r * 0.3, cx - r * 0.1, cy - r * 0.45);
        cairo_curve_to(k, cx - r * 0.4, cy - r * 0.25, cx - r * 0.8, cy - r * 0.3, cx - r * 1.0, cy + r * 0.15);
        cairo_close_path(k);
        // The tuft is a second closed shape in the same path and so shares the cap's style. Its
        // foot lies inside the cap's circle, which leaves no gap between them.
        cairo_move_to(k, cx - r * 0.1, cy - r * 0.95);
        cairo_curve_to(k, cx + r * 0.1, cy - r * 1.35, cx + r * 0.4, cy - r * 1.2, cx + r * 0.3, cy - r * 0.92);
        cairo_close_path(k);
    }, d::Style{.fill = kBoyHair, .outline = 4, .shadow = 0, .gloss = true});
    eyePair(cr, cx, cy, r, eyes, false);
}

// Closes the eyes of a head that is already painted, so cx, cy and r must be the ones that head
// was drawn with. For r = 70 the skin patches have radii 13.3 and 16.8 against the iris's 9.8 and
// 13.3, which leaves 3.5 to hide its outline.
void closedEyesOver(cairo_t* cr, double cx, double cy, double r) {
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * r * 0.38, ey = cy + r * 0.12;
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, ex, ey, r * 0.19, r * 0.24); }, d::Style{.fill = skin, .outline = 0, .shadow = 0});
    }
    eyePair(cr, cx, cy, r, Eyes::Closed, false);
}

// Goes over a finished head with the same cx, cy and r. The dots of 0.3 r are wide enough to take
// in the 0.17 r cheeks beneath, though their centres differ a little.
void blushOver(cairo_t* cr, double cx, double cy, double r) {
    for (double side : {-1.0, 1.0}) {
        d::softDot(cr, cx + side * r * 0.5, cy + r * 0.4, r * 0.3, rose, 0.75);
        for (int i = 0; i < 3; ++i) {  // the little hatching of a blush
            const double x = cx + side * r * 0.5 + (i - 1) * r * 0.12;
            cairo_new_path(cr);
            cairo_move_to(cr, x + r * 0.04, cy + r * 0.32);
            cairo_line_to(cr, x - r * 0.04, cy + r * 0.46);
            d::line(cr, rose.darker(0.2), 3);
        }
    }
}

// Layers run from back to front: the legs and arms come before the jacket, which hides their upper
// ends. The jacket reaches 150 below the shoulders and the legs start at 140, so 10 overlap;
// shortening the jacket would uncover the joints.
void boyStanding(cairo_t* cr, double cx, double top, Eyes eyes) {
    const double cy = top + 90, r = 70, shoulders = cy + r + 4;
    limb(cr, cx - 20, shoulders + 140, cx - 22, top + 505, 26, kTrousers);
    limb(cr, cx + 20, shoulders + 140, cx + 22, top + 505, 26, kTrousers);
    shoe(cr, cx - 24, top + 510, -1);
    shoe(cr, cx + 24, top + 510, 1);
    // Arms folded behind his back: only the upper arms show at his sides.
    limb(cr, cx - 42, shoulders + 12, cx - 52, shoulders + 70, cx - 30, shoulders + 110, 20, kJacket);
    limb(cr, cx + 42, shoulders + 12, cx + 52, shoulders + 70, cx + 30, shoulders + 110, 20, kJacket);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 46, shoulders, 92, 150, 26); }, d::Style{.fill = kJacket, .outline = 4, .shadow = 3});
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{cx - 20, shoulders + 2}, {cx + 20, shoulders + 2}, {cx, shoulders + 60}}); },
             d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // Two triangles whose tips meet at the same point, 14 below the shoulders, form a bow tie.
    d::paint(cr, [&](cairo_t* k) {
        d::polygon(k, {{cx - 18, shoulders + 6}, {cx, shoulders + 14}, {cx - 18, shoulders + 24}});
        d::polygon(k, {{cx + 18, shoulders + 6}, {cx, shoulders + 14}, {cx + 18, shoulders + 24}});
    }, d::Style{.fill = rose, .outline = 2.5, .shadow = 0});
    boyHead(cr, cx, cy, r, eyes);
}

// Kneeling puts the front shoe at top + 396, against top + 510 when standing, so with an equal top
// the two poses don't share a ground line; the kneeling one needs a top 114 lower. Both arms aim
// at the shared hands offset from cx and top, so changing those constants moves both.
void boyKneeling(cairo_t* cr, double cx, double top) {
    const double cy = top + 90, r = 70, shoulders = cy + r + 4, hip = shoulders + 125;
    // The far arm reaches out behind the near one.
    limb(cr, cx - 30, shoulders + 16, cx + 60, shoulders + 40, cx + kKneelingHandsDx - 10, top + kKneelingHandsDy + 12, 19,
         kJacket.darker(0.1));
    // Back leg: the knee on the ground, the foot behind.
    limb(cr, cx - 16, hip, cx - 20, top + 360, cx - 14, top + 392, 27, kTrousers.darker(0.1));
    // Starts at the very point where the thigh ended, so the two strokes join at the knee; the
    // front leg does the same at its own knee. Move such a pair of points together.
    limb(cr, cx - 14, top + 392, cx - 50, top + 396, cx - 84, top + 394, 25, kTrousers.darker(0.1));
    shoe(cr, cx - 96, top + 392, -1);
    // Front leg: the thigh forward, the shin down.
    limb(cr, cx + 12, hip - 4, cx + 60, hip - 2, cx + 98, hip + 2, 27, kTrousers);
    limb(cr, cx + 98, hip + 2, cx + 100, top + 350, cx + 100, top + 390, 25, kTrousers);
    shoe(cr, cx + 104, top + 396, 1);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 44, shoulders, 88, 135, 26); }, d::Style{.fill = kJacket, .outline = 4, .shadow = 3});
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{cx - 20, shoulders + 2}, {cx + 20, shoulders + 2}, {cx, shoulders + 58}}); },
             d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // The near arm, held out to offer what is in his hands.
    limb(cr, cx + 30, shoulders + 18, cx + 80, shoulders + 44, cx + kKneelingHandsDx - 18, top + kKneelingHandsDy, 20, kJacket);
    // Drawn after the near arm to cover its end, which lies 4 to the left.
    hand(cr, cx + kKneelingHandsDx - 14, top + kKneelingHandsDy + 2);
    boyHead(cr, cx, cy, r, Eyes::Open);
}

namespace {
/// The girl's dress, legs and shoes (the same in every pose).
void girlBody(cairo_t* cr, double cx, double top) {
    // The sum is 169, which both poses below repeat as top + 169 to attach the arms; a change here
    // must be made there too. The hem comes out at top + 369.
    const double shoulders = top + 95 + 70 + 4, hem = shoulders + 200;
    girlHairBack(cr, cx, top + 95, 70);
    // The legs start 10 above the hem so that the dress, painted later, covers their ends. Her
    // shoes sit at top + 530, 20 lower than the standing boy's for the same top.
    limb(cr, cx - 22, hem - 10, cx - 24, top + 525, 22, skin);
    limb(cr, cx + 22, hem - 10, cx + 24, top + 525, 22, skin);
    shoe(cr, cx - 26, top + 530, -1);
    shoe(cr, cx + 26, top + 530, 1);
    d::paint(cr, [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, cx - 36, shoulders);
        cairo_line_to(k, cx + 36, shoulders);
        cairo_curve_to(k, cx + 60, shoulders + 90, cx + 86, hem - 30, cx + 84, hem);
        cairo_curve_to(k, cx + 30, hem + 16, cx - 30, hem + 16, cx - 84, hem);
        cairo_curve_to(k, cx - 86, hem - 30, cx - 60, shoulders + 90, cx - 36, shoulders);
        cairo_close_path(k);
    }, d::Style{.fill = kDress, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - 44, shoulders + 74, 88, 14, 7); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
    // Five dots, 25 apart from cx - 50 to cx + 50, with every second one 10 lower for a zigzag
    // along the hem.
    for (int i = 0; i < 5; ++i) d::softDot(cr, cx - 50 + i * 25, hem - 26 + (i % 2) * 10, 6, cream, 0.9);
}
}  // namespace

void girlStanding(cairo_t* cr, double cx, double top, Eyes eyes) {
    girlBody(cr, cx, top);
    const double shoulders = top + 169;
    limb(cr, cx - 38, shoulders + 10, cx - 52, shoulders + 70, cx - 10, shoulders + 118, 17, skin);
    limb(cr, cx + 38, shoulders + 10, cx + 52, shoulders + 70, cx + 10, shoulders + 118, 17, skin);
    // The hands' centres are 16 apart and their radii 11, so they overlap, and the second,
    // slightly lower, lies on top as if folded over the first.
    hand(cr, cx - 8, shoulders + 118, 11);
    hand(cr, cx + 8, shoulders + 120, 11);
    girlHead(cr, cx, top + 95, 70, eyes);
}

// Leaves the space between the hands empty: centres 52 apart less two radii of 11 give a gap of
// 30. The hands sit 8 below the shared holding height, and the elbows bend further out than in the
// standing pose.
void girlHolding(cairo_t* cr, double cx, double top) {
    girlBody(cr, cx, top);
    const double shoulders = top + 169, hy = top + kHoldingHandsDy;
    limb(cr, cx - 38, shoulders + 10, cx - 62, shoulders + 70, cx - 26, hy + 8, 17, skin);
    limb(cr, cx + 38, shoulders + 10, cx + 62, shoulders + 70, cx + 26, hy + 8, 17, skin);
    hand(cr, cx - 26, hy + 8, 11);
    hand(cr, cx + 26, hy + 8, 11);
    girlHead(cr, cx, top + 95, 70, Eyes::Open);
}

}  // namespace assetgen::figures
