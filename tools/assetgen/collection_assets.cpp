// The collection: the card album ("collect/collection.csb") with its twelve cards and their
// common back, the new-card pop-up ("collect/collect.csb"), and the trophies: five cups each
// crowned with its step's emblem, their grey twins, the shelf ("jiangbei_bj.csb" behind
// "jiangbei.csb") and the new-trophy pop-up ("jiangbei_open.csb"). Sparkles and rays too.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/particle.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Canvas of the two card scenes, whose roots are 680 x 1024. The trophy scenes use 768 x 1024
// roots and writeScene's default instead.
constexpr SceneInfo k680{.canvasWidth = 680, .canvasHeight = 1024};
constexpr int kCardW = 160, kCardH = 220;  // design units of a card's drawing
// Cards are drawn 2.5 times larger than their slots show them, so an enlarged card stays sharp.
constexpr double kCardZoom = 2.5;
// Undoes the zoom: 0.78 / 2.5 = 0.312 shows a 400 x 550 card picture at about 125 x 172, which
// fits the album's grid steps of 136 x 196.
constexpr double kSlotScale = 0.78 / kCardZoom;

/// A motif drawn centred on (cx, cy) at size s, in the given colour.
using Motif = std::function<void(cairo_t*, double cx, double cy, double s, Rgb c)>;

// The tube stays lavender whatever the colour; only the stick takes c. Its foot meets the tube's
// top at cy, and its tip slants from 0.3 s on the left to 0.48 s on the right.
void lipstick(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.2, cy, s * 0.4, s * 0.45, 6); }, lavender);
    d::paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, cx - s * 0.15, cy);
        cairo_line_to(k, cx - s * 0.15, cy - s * 0.3);
        cairo_line_to(k, cx + s * 0.15, cy - s * 0.48);
        cairo_line_to(k, cx + s * 0.15, cy);
        cairo_close_path(k);
    }, c);
}

// One closed outline narrows from the shoulders to a waist 0.2 s wide at cy - 0.12 s and flares to
// a hem of 0.84 s. The cream belt is painted afterwards because it lies across that waist.
void dress(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, cx - s * 0.14, cy - s * 0.45);
        cairo_line_to(k, cx + s * 0.14, cy - s * 0.45);
        cairo_line_to(k, cx + s * 0.1, cy - s * 0.12);
        cairo_line_to(k, cx + s * 0.42, cy + s * 0.45);
        cairo_line_to(k, cx - s * 0.42, cy + s * 0.45);
        cairo_line_to(k, cx - s * 0.1, cy - s * 0.12);
        cairo_close_path(k);
    }, d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.16, cy - s * 0.16, s * 0.32, s * 0.08, 3); }, cream, 3);
}

// The shoe is a single curved shape with the toe to the right. The heel is a separate, darker post
// at the left that reaches 0.4 s below the centre, lower than the sole's 0.3 s.
void heels(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, cx - s * 0.4, cy - s * 0.25);
        cairo_curve_to(k, cx - s * 0.1, cy + s * 0.05, cx + s * 0.2, cy + s * 0.15, cx + s * 0.42, cy + s * 0.15);
        cairo_line_to(k, cx + s * 0.42, cy + s * 0.3);
        cairo_line_to(k, cx - s * 0.1, cy + s * 0.3);
        cairo_curve_to(k, cx - s * 0.3, cy + s * 0.1, cx - s * 0.38, cy, cx - s * 0.45, cy + s * 0.0);
        cairo_close_path(k);
    }, d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.44, cy - s * 0.05, s * 0.08, s * 0.45, 3); }, c.darker(0.2), 3);
}

// Seven corners make three spikes, the middle one highest. The jewels sit at cy + 0.16 s, below
// the notches at cy, so they stay on the solid band.
void crown(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) {
        d::polygon(k, {{cx - s * 0.42, cy + s * 0.3}, {cx - s * 0.45, cy - s * 0.3}, {cx - s * 0.2, cy},
                       {cx, cy - s * 0.42}, {cx + s * 0.2, cy}, {cx + s * 0.45, cy - s * 0.3}, {cx + s * 0.42, cy + s * 0.3}});
    }, d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    for (double x : {-0.22, 0.0, 0.22}) d::paint(cr, [&](cairo_t* k) { d::circle(k, cx + x * s, cy + s * 0.16, s * 0.06); }, rose, 2);
}

// These two wrappers give the shared icons the Motif signature, so the tables can name them like
// the motifs drawn here.
void heart(cairo_t* cr, double cx, double cy, double s, Rgb c) { icons::heart(cr, cx, cy, s, c); }
void star(cairo_t* cr, double cx, double cy, double s, Rgb c) { icons::star(cr, cx, cy, s, c); }

// Petals sit every 60 degrees at 0.24 s from the centre, so neighbours of radius 0.17 s overlap.
// They leave a hole of 0.07 s in the middle, which the butter disc of 0.15 s covers; it has to be
// painted last.
void flower(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        d::paint(cr, [&](cairo_t* k) { d::circle(k, cx + std::cos(a) * s * 0.24, cy + std::sin(a) * s * 0.24, s * 0.17); }, c, 3);
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, s * 0.15); }, butter, 3);
}

// Both wings start at the centre point, and side mirrors them; the knot comes last to hide where
// they meet. The gift motif reuses this at 0.6 of its own size.
void bow(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) {
            d::polygon(k, {{cx, cy}, {cx + side * s * 0.45, cy - s * 0.28}, {cx + side * s * 0.45, cy + s * 0.28}});
        }, d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, s * 0.1); }, c.darker(0.15), 3);
}

// The stopper reaches 0.01 s into the bottle's top edge, so no gap opens between the two shapes.
void perfume(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.3, cy - s * 0.15, s * 0.6, s * 0.55, 14); },
             d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.1, cy - s * 0.38, s * 0.2, s * 0.24, 4); }, butter, 3);
}

// Painted back to front: the frame covers the handle's upper end, and the smaller glass on the
// same centre leaves the frame showing as a rim.
void mirror(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.06, cy + s * 0.1, s * 0.12, s * 0.38, 4); }, c.darker(0.2), 3);
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx, cy - s * 0.1, s * 0.3, s * 0.34); }, c, 4);
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx, cy - s * 0.1, s * 0.22, s * 0.26); },
             d::Style{.fill = sky.lighter(0.4), .outline = 0, .shadow = 0, .gloss = true});
}

// Ribbon and bow stay butter; only the box takes c. The bow is centred just above the box's top
// edge, so its wings overlap the lid and it must be drawn last.
void gift(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.36, cy - s * 0.16, s * 0.72, s * 0.56, 6); }, c);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - s * 0.08, cy - s * 0.16, s * 0.16, s * 0.56, 2); }, butter, 3);
    bow(cr, cx, cy - s * 0.22, s * 0.6, butter);
}

void moon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    d::paint(cr, [&](cairo_t* k) {
        // Cairo's angles grow clockwise on screen, as y points down: the outer arc runs from 63 to
        // 297 degrees round the left side.
        cairo_arc(k, cx, cy, s * 0.42, 0.35 * kPi, 1.65 * kPi);
        // The inner arc goes back the other way, from 279 to 81 degrees on a smaller circle
        // shifted right. Cairo joins the arcs with short lines, which leaves a crescent open to
        // the right, where the star sits.
        cairo_arc_negative(k, cx + s * 0.18, cy - s * 0.04, s * 0.32, 1.55 * kPi, 0.45 * kPi);
        cairo_close_path(k);
    }, d::Style{.fill = c, .outline = 4, .shadow = 3, .gloss = true});
    icons::star(cr, cx + s * 0.3, cy - s * 0.3, s * 0.2, cream);
}

// Colour is handed to the motif, while back fills the card around the cream window.
struct Card {
    const char* name;
    Motif motif;
    Rgb colour;
    Rgb back;
};

// The order is part of the data: entry i becomes card_(i + 1).png, and the album tags its slots
// with the same numbers. Moving an entry changes which picture a card number shows.
const Card kCards[12] = {
    {"LIPSTICK", lipstick, rose, blush.lighter(0.5)},  {"DRESS", dress, lavender, sky.lighter(0.55)},
    {"HEELS", heels, rose.darker(0.1), peach.lighter(0.5)}, {"CROWN", crown, butter, lavender.lighter(0.55)},
    {"LOVE", heart, rose, cream},                       {"STAR", star, butter, sky.lighter(0.5)},
    {"FLOWER", flower, blush, mint.lighter(0.5)},       {"BOW", bow, sky.darker(0.1), blush.lighter(0.55)},
    {"PERFUME", perfume, lavender, butter.lighter(0.55)}, {"MIRROR", mirror, peach, lavender.lighter(0.6)},
    {"GIFT", gift, mint.darker(0.1), rose.lighter(0.6)},  {"MOON", moon, butter, plum.lighter(0.55)},
};

/// A card: a framed picture of its motif with its name on a ribbon.
Canvas cardPicture(const Card& card) {
    // The picture is 400 x 550 pixels; after the scale below, all drawing is in the 160 x 220
    // design units.
    Canvas c(int(kCardW * kCardZoom), int(kCardH * kCardZoom));
    cairo_t* cr = c.cr();
    cairo_scale(cr, kCardZoom, kCardZoom);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 6, kCardW - 12, kCardH - 14, 18); },
             d::Style{.fill = card.back, .outline = 5, .shadow = 5});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 16, 16, kCardW - 32, kCardH - 80, 12); },
             d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // The cream window spans y 16 to 156, so 86 is its middle, and a motif of size 100 leaves a
    // margin inside its 128 x 140.
    card.motif(cr, kCardW / 2.0, 86, 100, card.colour);
    // Names longer than seven letters get the smaller type so that they fit: LIPSTICK has 8 and is
    // set at 17, PERFUME has 7 and keeps 21.
    d::label(cr, card.name, kCardW / 2.0, kCardH - 38, std::strlen(card.name) > 7 ? 17 : 21, cream, plum, 5);
    return c;
}

/// The back every closed card shows: a lavender pattern with a question mark.
Canvas cardBack() {
    // Uses the same size and frame rectangle as cardPicture, so a card keeps its outline when its
    // face replaces the back.
    Canvas c(int(kCardW * kCardZoom), int(kCardH * kCardZoom));
    cairo_t* cr = c.cr();
    cairo_scale(cr, kCardZoom, kCardZoom);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 6, kCardW - 12, kCardH - 14, 18); },
             d::Style{.fill = lavender, .outline = 5, .shadow = 5, .gloss = true});
    for (int row = 0; row < 5; ++row) {
        // Odd rows shift by 17, about half the column step of 35, which staggers the stars.
        for (int col = 0; col < 4; ++col) icons::star(cr, 28 + col * 35 + (row % 2) * 17, 30 + row * 40, 12, lavender.lighter(0.35));
    }
    // The disc covers the stars behind it, so the question mark stands on plain cream.
    d::paint(cr, [](cairo_t* k) { d::circle(k, kCardW / 2.0, kCardH / 2.0 - 4, 40); }, cream);
    d::label(cr, "?", kCardW / 2.0, kCardH / 2.0 - 4, 56, lavender, plum, 5);
    return c;
}

/// Soft light rays behind a pop-up's prize.
Canvas raysPicture(int size, Rgb colour) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double h = size / 2.0;
    d::softDot(cr, h, h, h * 0.55, colour.lighter(0.5), 0.9);
    for (int i = 0; i < 12; ++i) {
        // Rays start every 30 degrees and reach 9 degrees to each side, which leaves 12 degrees
        // clear between two of them. The half-size h is their length, so the tips stay inside the
        // square picture.
        const double a = i * kPi / 6, w = kPi / 20;
        cairo_move_to(cr, h, h);
        cairo_line_to(cr, h + std::cos(a - w) * h, h + std::sin(a - w) * h);
        cairo_line_to(cr, h + std::cos(a + w) * h, h + std::sin(a + w) * h);
        cairo_close_path(cr);
        d::setColor(cr, colour, 0.45);
        // Filling also clears the path, so each wedge starts from an empty one.
        cairo_fill(cr);
    }
    return c;
}

/// The album's page: a book spread with a ribbon title.
Canvas albumPicture() {
    Canvas c(640, 760);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 40, 620, 710, 36); }, d::Style{.fill = blush, .outline = 6, .shadow = 8});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 34, 64, 572, 662, 24); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    // The ribbon is painted after the page because it overlaps its upper edge: the ribbon spans y
    // 8 to 84 and the page begins at 40. Its centre, (320, 46), is where the title goes.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 160, 8, 320, 76, 38); },
             d::Style{.fill = rose, .outline = 5, .shadow = 4, .gloss = true});
    d::label(cr, "MY CARDS", 320, 46, 38, cream, plum, 6);
    return c;
}

void writeCards(Package& pkg) {
    pkg.writePng("collect/card_0.png", cardBack());
    // Card numbers start at 1 and the table at 0: card_1.png is LIPSTICK and card_12.png is MOON.
    // Number 0 is left for the common back.
    for (int id = 1; id <= 12; ++id) pkg.writePng("collect/card_" + std::to_string(id) + ".png", cardPicture(kCards[id - 1]));
    pkg.writePng("collect/album.png", albumPicture());
    pkg.writePng("collect/btn_close.png", icons::closeButton());
    pkg.writePng("collect/guang.png", raysPicture(460, butter));
}

void writeAlbum(Package& pkg) {
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("album", "collect/album.png").at(340, 470));
    for (int id = 1; id <= 12; ++id) {
        // Four columns by three rows, filled from the left. Card 7 gives column 2 and row 1, so it
        // lands at (408, 474); scene y points up, hence the subtraction for lower rows.
        const int col = (id - 1) % 4, row = (id - 1) / 4;
        // The top row starts under the title ribbon, inside the page.
        root.add(SceneNode::sprite("card", "collect/card_0.png").tag(id).scale(kSlotScale).at(136 + col * 136, 670 - row * 196));
    }
    root.add(SceneNode::label("count", "fonts/label.fnt", "0 / 12").at(340, 150));
    // The album is centred at (340, 470) and 640 x 760 in size, so this point lies at its upper
    // right corner.
    root.add(SceneNode::sprite("close", "collect/btn_close.png").at(610, 812));
    writeScene(pkg, "collect/collection.csb", root, k680);
}

void writeCardPopup(Package& pkg) {
    SceneNode root = SceneNode::node("root").size(680, 1024);
    // The rays are added before the card to lie under it; at 460 across they show all round a card
    // of 208 x 286.
    root.add(SceneNode::sprite("guang", "collect/guang.png").at(340, 520));
    // Low enough to stay clear of the top bar's buttons on 3:4 screens.
    root.add(SceneNode::label("title", "fonts/label.fnt", "NEW CARD!").at(340, 775).scale(1.4));
    // Dividing by the zoom makes 1.3 relative to the design size: a scale of 0.52 turns 400 x 550
    // into 208 x 286.
    root.add(SceneNode::sprite("card", "collect/card_1.png").at(340, 520).scale(1.3 / kCardZoom));
    writeScene(pkg, "collect/collect.csb", root, k680);
}

void writeCardParticles(Package& pkg) {
    // Sparkles over an open card; they live in the card's own (zoomed) space.
    ParticleDef twinkle;
    twinkle.maxParticles = 14;
    twinkle.lifespan = 0.8;
    // A variance of 180 degrees either way lets particles leave in every direction.
    twinkle.angleVariance = 180;
    // Lengths and speeds are multiplied by the zoom because the card's own scale shrinks them
    // again: 75 units a second appear as 75 x 0.312 = 23.4 in an album slot.
    twinkle.speed = 30 * kCardZoom;
    twinkle.speedVariance = 12 * kCardZoom;
    // The spread is 54 by 76 design units to either side of the middle, less than the card's
    // half-size of 80 by 110, so sparkles are born on the card.
    twinkle.sourceVarianceX = 54 * kCardZoom;
    twinkle.sourceVarianceY = 76 * kCardZoom;
    twinkle.startSize = 22 * kCardZoom;
    twinkle.startSizeVariance = 6 * kCardZoom;
    twinkle.finishSize = 4 * kCardZoom;
    // Rose fading to gold, blended over the card rather than added to it: an additive glow
    // turns white on a card's cream face and vanishes.
    twinkle.startColor = ParticleColor::of(rose);
    // The end colour has zero alpha, so a sparkle fades out instead of vanishing at once.
    twinkle.finishColor = ParticleColor::of(butter, 0);
    twinkle.blendDestination = 771;  // one minus source alpha
    twinkle.textureFileName = "par_sparkle.png";
    writeParticle(pkg, "collect/kapian.plist", twinkle);

    // The trail beside the new card in the pop-up, drifting up.
    ParticleDef trail;
    trail.maxParticles = 40;
    trail.lifespan = 0.9;
    trail.angleVariance = 180;
    // These values are in the pop-up's own units, so none is multiplied by kCardZoom.
    trail.speed = 30;
    trail.gravityY = -60;
    trail.sourceVarianceX = 20;
    trail.sourceVarianceY = 30;
    trail.startSize = 24;
    trail.finishSize = 4;
    trail.startColor = ParticleColor::of(blush.lighter(0.3));
    trail.finishColor = ParticleColor::of(lavender, 0);
    trail.textureFileName = "par_sparkle.png";
    writeParticle(pkg, "collect/gensui.plist", trail);
}

// --- trophies ----------------------------------------------------------------------------------

struct Trophy {
    // The cup colour also yields the darker shades of handles and stem; emblemColour is what the
    // motif receives.
    const char* name;
    Rgb cup;
    Motif emblem;
    Rgb emblemColour;
};

// Entry i is trophy type i + 1, which numbers both its picture files and its tags in the scenes.
// Four emblems reuse card motifs; the drop has none and is drawn in place.
const Trophy kTrophies[5] = {
    {"SPA", mint, [](cairo_t* cr, double x, double y, double s, Rgb c) {
         d::paint(cr, [&](cairo_t* k) { d::drop(k, x, y, s * 0.4); }, d::Style{.fill = c, .outline = 4, .shadow = 2, .gloss = true});
     }, sky},
    {"MAKEUP", blush, lipstick, rose},
    {"DRESS", lavender, dress, rose.lighter(0.2)},
    {"GIFT", peach, heart, rose},
    {"SHOW", butter, star, rose.lighter(0.2)},
};

/// Maps a colour to its grey for a trophy not yet won.
Rgb greyed(Rgb c) {
    // The brightness weights add up to 1, so v runs from 0.55 for black to 0.9 for white: every
    // colour becomes a fairly light grey with little contrast. Red and green are lowered by 8
    // percent, which leaves a cool tint.
    const double v = 0.55 + 0.35 * (0.3 * c.r + 0.59 * c.g + 0.11 * c.b);
    return {v * 0.92, v * 0.92, v};
}

/// A cup on a plinth, crowned with its step's emblem and named on a ribbon.
Canvas trophyPicture(const Trophy& t, bool grey) {
    // Both versions run through the same drawing code and differ in tone, the glow and the
    // question mark, so a grey twin matches its coloured cup in size and shape.
    auto tone = [grey](Rgb c) { return grey ? greyed(c) : c; };
    Canvas c(180, 230);
    cairo_t* cr = c.cr();
    if (!grey) d::softDot(cr, 90, 96, 86, butter.lighter(0.4), 0.7);
    // Each handle is stroked twice, first 13 wide and dark, then 7 wide in the cup's colour, which
    // leaves a 3 pixel rim on both sides. The cup is painted later and hides the rings' inner
    // parts.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 90 + side * 50, 86, 20, 0, 2 * kPi);
        d::line(cr, tone(t.cup.darker(0.4)), 13);
        // The arc is laid out anew for the second stroke; starting a new path also keeps Cairo
        // from joining it to an earlier point.
        cairo_new_path(cr);
        cairo_arc(cr, 90 + side * 50, 86, 20, 0, 2 * kPi);
        d::line(cr, tone(t.cup), 7);
    }
    // The sides curve down from a rim 104 wide and meet at (90, 144). The stem begins at 142 and
    // the plinth at 162, each overlapping the part above by 2 pixels so that no gap shows.
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, 38, 56);
        cairo_line_to(k, 142, 56);
        cairo_curve_to(k, 142, 118, 118, 142, 90, 144);
        cairo_curve_to(k, 62, 142, 38, 118, 38, 56);
        cairo_close_path(k);
    }, d::Style{.fill = tone(t.cup), .outline = 6, .shadow = 4, .gloss = true});
    t.emblem(cr, 90, 96, 58, tone(t.emblemColour));
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 80, 142, 20, 22, 4); }, tone(t.cup.darker(0.15)), 4);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 48, 162, 84, 20, 6); }, tone(lavender), 4);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 22, 186, 136, 38, 19); }, d::Style{.fill = tone(rose), .outline = 5, .shadow = 3});
    d::label(cr, t.name, 90, 205, 20, cream, plum, 5);
    // The mark stands in the free space above the rim at y 56.
    if (grey) d::label(cr, "?", 90, 30, 34, greyed(lavender), plum, 5);
    return c;
}

/// The shelf's wall: striped wallpaper.
Canvas wallPicture() {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    // Sixteen stripes of 48 pixels fill the width of 768 exactly; changing one number needs the
    // other changed too.
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * 48, 0, 48, 1024);
        d::setColor(cr, i % 2 ? blush.lighter(0.55) : cream);
        cairo_fill(cr);
    }
    return c;
}

/// One wooden board with its two brackets.
Canvas boardPicture() {
    Canvas c(680, 80);
    cairo_t* cr = c.cr();
    // The brackets start at y 26 and the board ends at 34, so the board has to be painted after
    // them to cover their tops.
    for (double x : {60.0, 620.0}) d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x - 10, 26, 20, 44, 4); }, peach.darker(0.3), 4);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 4, 668, 30, 10); }, d::Style{.fill = peach.darker(0.2), .outline = 5, .shadow = 8});
    return c;
}

// The title plate for the trophy shelf; the text is centred on the plate at (180, 48), not on the
// canvas, whose lower edge is left for the shadow.
Canvas bannerPicture() {
    Canvas c(360, 100);
    d::paint(c.cr(), [](cairo_t* k) { d::roundRect(k, 10, 6, 340, 84, 42); }, d::Style{.fill = rose, .outline = 6, .shadow = 5, .gloss = true});
    d::label(c.cr(), "MY TROPHIES", 180, 48, 40, cream, plum, 6);
    return c;
}

void writeTrophies(Package& pkg) {
    for (int type = 1; type <= 5; ++type) {
        const std::string n = std::to_string(type);
        // Both pictures come from one table entry, so the coloured and the grey cup of a type
        // share emblem and name.
        pkg.writePng("jiangbei/jiangbei" + n + ".png", trophyPicture(kTrophies[type - 1], false));
        pkg.writePng("jiangbei/jiangbeihui" + n + ".png", trophyPicture(kTrophies[type - 1], true));
    }
    pkg.writePng("jiangbei/bj.png", wallPicture());
    pkg.writePng("jiangbei/ban.png", boardPicture());
    pkg.writePng("jiangbei/title.png", bannerPicture());
    pkg.writePng("jiangbei/guang.png", raysPicture(520, butter));

    SceneNode bg = SceneNode::node("root").size(768, 1024);
    bg.add(SceneNode::sprite("bg", "jiangbei/bj.png").at(384, 512));
    writeScene(pkg, "jiangbei_bj.csb", bg);

    // Three cups on the top board, two on the lower one; each grey twin stands in its place.
    // Boards and banner scale with the cups, so the cups stand on the boards on any window.
    constexpr double kTopBoard = 480, kLowBoard = 170;
    // Indexed by type - 1: type 4 stands at (290, 170). Both rows are symmetric about x 384, the
    // middle of the canvas.
    const double spots[5][2] = {{200, kTopBoard}, {384, kTopBoard}, {568, kTopBoard}, {290, kLowBoard}, {478, kLowBoard}};
    SceneNode shelf = SceneNode::node("root").size(768, 1024);
    // Low enough to stay clear of the top bar's buttons on 3:4 screens.
    shelf.add(SceneNode::sprite("title", "jiangbei/title.png").at(384, 775));
    // The board hangs from its top edge at y + 30. Its plank occupies picture rows 4 to 34, so it
    // covers y + 26 down to y - 4, and the cups, whose pictures end at y, stand in front of it.
    for (double y : {kTopBoard, kLowBoard}) shelf.add(SceneNode::sprite("ban", "jiangbei/ban.png").anchor(0.5, 1).at(384, y + 30));
    for (int type = 1; type <= 5; ++type) {
        const std::string n = std::to_string(type);
        const double x = spots[type - 1][0], y = spots[type - 1][1];
        shelf.add(SceneNode::sprite("jiangbeihui", "jiangbei/jiangbeihui" + n + ".png").tag(type).anchor(0.5, 0).at(x, y));
        // The same tag and place as the grey twin, one z higher, so the coloured cup covers the
        // grey one when both are visible.
        shelf.add(SceneNode::sprite("jiangbei", "jiangbei/jiangbei" + n + ".png").tag(type).anchor(0.5, 0).at(x, y).z(1));
    }
    writeScene(pkg, "jiangbei.csb", shelf);

    // The pop-up shares the shelf's 768 x 1024 canvas; its title sits low enough to stay clear
    // of the top bar's buttons on 3:4 screens.
    SceneNode popup = SceneNode::node("root").size(768, 1024);
    popup.add(SceneNode::sprite("guang", "jiangbei/guang.png").at(384, 520));
    popup.add(SceneNode::label("title", "fonts/label.fnt", "NEW TROPHY!").at(384, 775).scale(1.4));
    // All five cups share one spot and are told apart by tag; shown together they would cover one
    // another.
    for (int type = 1; type <= 5; ++type) {
        popup.add(SceneNode::sprite("jiangbei", "jiangbei/jiangbei" + std::to_string(type) + ".png").tag(type).at(384, 520));
    }
    writeScene(pkg, "jiangbei_open.csb", popup);
}

}  // namespace

// The steps are tied together by path strings: the album and the card pop-up name pictures that
// writeCards writes, so a renamed picture has to be changed in both places.
void generateCollectionAssets(Package& pkg) {
    writeCards(pkg);
    writeAlbum(pkg);
    writeCardPopup(pkg);
    writeCardParticles(pkg);
    writeTrophies(pkg);
}

}  // namespace assetgen
