// The wardrobe: the room "3_bj.csb" and the girl twice over in "3.csb" - the half body "banshen"
// for head items and the full figure "role"/"quanshen" for everything else - with every holder
// the clothes, accessories, hair and the made-up face go into.
#include "tools/assetgen/dress_design.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
using namespace dress;
namespace d = draw;

namespace dress {

// Paints in figure coordinates while the canvas holds only the box: with kGlassesBox (120 × 50) at
// scale 2 the canvas is 240 × 100, and the figure point (210, 147) lands on pixel (120, 50). Sizes
// round up, so a fractional box keeps its last row and column. Whatever a painter draws outside
// the box is cut off.
Canvas paintBox(const Box& box, double scale, const Painter& paint) {
    Canvas c(int(std::ceil(box.w() * scale)), int(std::ceil(box.h() * scale)));
    // Scaling has to come before the translation, so that the box corner is subtracted in figure
    // units. The other way round, the half body's pictures would shift by x0 pixels instead of x0
    // × 2, while at scale 1 nothing would look wrong.
    cairo_scale(c.cr(), scale, scale);
    cairo_translate(c.cr(), -box.x0, -box.y0);
    paint(c.cr());
    return c;
}

Rgb itemColour(int n, int offset) {
    static const Rgb kColours[] = {
        Rgb::hex(0xE04B55), Rgb::hex(0x6FB3E6), Rgb::hex(0xF28DB8), Rgb::hex(0x63C49A), Rgb::hex(0xF3C84B),
        Rgb::hex(0xA68ADB), Rgb::hex(0xF39A5B), Rgb::hex(0x4B5A9A), Rgb::hex(0xF4EFE6), Rgb::hex(0x3F3A48),
    };
    constexpr int kCount = sizeof kColours / sizeof kColours[0];
    // The second modulo keeps the index in range for negative sums too. With ten colours, n = 1
    // gives index 0, n = 11 wraps back to 0, and n = 0 gives -1, then 9, the last colour.
    return kColours[((n - 1 + offset) % kCount + kCount) % kCount];
}

// Works from back to front, each part hiding the joints of the parts before it: legs and arms
// first, then torso and neck, then the slip. Reordering the blocks would bring their overlapping
// ends into view.
void paintBody(cairo_t* cr) {
    const d::Style skinStyle{.fill = skin, .outline = 3, .shadow = 0};
    const Rgb line = peach.darker(0.45);
    // `side` mirrors one outline about kMidX. At the hips the legs run from x 206 out to 152 and
    // from 214 out to 268, which leaves a gap of 8, twice kLegGap.
    for (double side : {-1.0, 1.0}) {  // legs, then feet
        const double in = kMidX + side * kLegGap, out = kMidX + side * kHipHalf;
        d::paint(cr, [&](cairo_t* k) {
            // The legs start 10 above kHipY, under the torso that is painted later and reaches
            // down to kHipY, so no seam opens at the hips.
            cairo_move_to(k, in, kHipY - 10);
            cairo_line_to(k, out, kHipY - 10);
            cairo_curve_to(k, kMidX + side * 56, kKneeY - 90, kMidX + side * 42, kKneeY - 20, kMidX + side * 40, kKneeY);
            cairo_curve_to(k, kMidX + side * 40, kKneeY + 80, kMidX + side * 36, kAnkleY - 60, kMidX + side * 35, kAnkleY);
            cairo_line_to(k, kMidX + side * 15, kAnkleY);
            cairo_curve_to(k, kMidX + side * 12, kAnkleY - 80, kMidX + side * 8, kKneeY + 60, kMidX + side * 9, kKneeY);
            cairo_curve_to(k, kMidX + side * 8, kKneeY - 80, in, kKneeY - 120, in, kHipY - 10);
            cairo_close_path(k);
        }, skinStyle);
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kMidX + side * 27, kAnkleY + 24, 21, 16); }, skinStyle);
    }
    for (double side : {-1.0, 1.0}) {  // arms hanging beside the body, hands open
        d::paint(cr, [&](cairo_t* k) {
            // The arm begins 50 from the middle, inside the torso's shoulder at 70, so the torso
            // covers the joint.
            cairo_move_to(k, kMidX + side * (kShoulderHalf - 20), kShoulderY - 2);
            cairo_curve_to(k, kMidX + side * (kShoulderHalf + 10), kShoulderY - 4, kMidX + side * (kShoulderHalf + 14), kShoulderY + 30,
                           kMidX + side * (kShoulderHalf + 10), kShoulderY + 60);
            cairo_curve_to(k, kMidX + side * 88, 400, kMidX + side * 104, 470, kMidX + side * (kHandOut + 9), kHandY - 8);
            cairo_line_to(k, kMidX + side * (kHandOut - 9), kHandY - 8);
            cairo_curve_to(k, kMidX + side * 84, 470, kMidX + side * 66, 400, kMidX + side * (kShoulderHalf - 12), kShoulderY + 70);
            cairo_close_path(k);
        }, skinStyle);
        // Painted after the arm to cover the flat wrist edge 8 above its centre. kHandItemBox is
        // built from the same kHandOut and kHandY, so held items follow when the hand is moved.
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kMidX + side * kHandOut, kHandY, 13, 16); }, skinStyle);
    }
    d::paint(cr, [](cairo_t* k) {  // torso
        cairo_move_to(k, kMidX - kShoulderHalf, kShoulderY + 8);
        cairo_curve_to(k, kMidX - kShoulderHalf + 6, kShoulderY - 6, kMidX - 30, kShoulderY - 8, kMidX - 16, kShoulderY - 10);
        cairo_line_to(k, kMidX + 16, kShoulderY - 10);
        cairo_curve_to(k, kMidX + 30, kShoulderY - 8, kMidX + kShoulderHalf - 6, kShoulderY - 6, kMidX + kShoulderHalf, kShoulderY + 8);
        // From here the outline goes down the right side, then back up the left with the same
        // points in reverse order and the signs flipped. A change to one side needs its mirrored
        // twin in the other.
        cairo_curve_to(k, kMidX + kWaistHalf + 10, 340, kMidX + kWaistHalf, 380, kMidX + kWaistHalf, kWaistY);
        cairo_curve_to(k, kMidX + kWaistHalf + 6, 460, kMidX + kHipHalf, kHipY - 20, kMidX + kHipHalf - 2, kHipY);
        cairo_line_to(k, kMidX - kHipHalf + 2, kHipY);
        cairo_curve_to(k, kMidX - kHipHalf, kHipY - 20, kMidX - kWaistHalf - 6, 460, kMidX - kWaistHalf, kWaistY);
        cairo_curve_to(k, kMidX - kWaistHalf, 380, kMidX - kWaistHalf - 10, 340, kMidX - kShoulderHalf, kShoulderY + 8);
        cairo_close_path(k);
    }, skinStyle);
    // The neck ends at kShoulderY + 4, overlapping the torso's top edge, and the vest painted next
    // starts on that same row.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, kMidX - 15, kNeckTop, 30, kShoulderY - kNeckTop + 4, 10); }, skinStyle);
    // The plain slip she wears under everything: a vest and short bloomers.
    const d::Style slip{.fill = cream.mix(lavender, 0.25), .outline = 3, .shadow = 0};
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, kMidX - 34, kShoulderY + 4);
        cairo_line_to(k, kMidX + 34, kShoulderY + 4);
        cairo_curve_to(k, kMidX + 44, 330, kMidX + kWaistHalf, 380, kMidX + kWaistHalf + 2, 440);
        cairo_line_to(k, kMidX - kWaistHalf - 2, 440);
        cairo_curve_to(k, kMidX - kWaistHalf, 380, kMidX - 44, 330, kMidX - 34, kShoulderY + 4);
        cairo_close_path(k);
    }, slip);
    // The bloomers start on the row where the vest ends, 2 wider on each side, and reach past the
    // torso's lower edge at 500 and the leg tops at 490, covering both. The notch up to 522 parts
    // the two legs.
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, kMidX - kWaistHalf - 4, 440);
        cairo_line_to(k, kMidX + kWaistHalf + 4, 440);
        cairo_line_to(k, kMidX + kHipHalf + 2, 540);
        cairo_line_to(k, kMidX + 4, 540);
        cairo_line_to(k, kMidX, 522);
        cairo_line_to(k, kMidX - 4, 540);
        cairo_line_to(k, kMidX - kHipHalf - 2, 540);
        cairo_close_path(k);
    }, slip);
    // The small neckline curve lies within the neck's area, so it is drawn after the neck, which
    // would otherwise cover it. The new path keeps leftover points out of the stroke.
    cairo_new_path(cr);
    cairo_move_to(cr, kMidX - 8, kShoulderY - 4);
    cairo_curve_to(cr, kMidX - 3, kShoulderY + 2, kMidX + 3, kShoulderY + 2, kMidX + 8, kShoulderY - 4);
    d::line(cr, line, 2.5, 0.6);
}

}  // namespace dress

namespace {

constexpr int kCanvasW = 768, kCanvasH = 1024;
/// Where the half body's face middle and the full figure's middle stand on the canvas (y up);
/// the half body's hair stays under the top bar's row on a 3:4 screen.
constexpr double kHalfFaceX = 320, kHalfFaceY = 530;
// With the figure 1000 high and centred here, it spans y 10 to 1010 of the 1024 canvas and x 130
// to 550.
constexpr double kFigureX = 340, kFigureY = 510;

void writeRoom(Package& pkg) {
    Canvas c(kCanvasW, kCanvasH);
    cairo_t* cr = c.cr();
    // Sixteen stripes of 48 fill the 768 width exactly. They stop at row 760, where the floor
    // rectangle begins.
    for (int i = 0; i < 16; ++i) {  // striped wallpaper
        d::setColor(cr, i % 2 ? blush.lighter(0.55) : cream);
        cairo_rectangle(cr, i * 48, 0, 48, 760);
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i) icons::heart(cr, 48 + i * 96, 40 + (i % 2) * 30, 22, blush.mix(rose, 0.2));
    // A clothes rail with hangers and a few pastel garments along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 120);
    cairo_line_to(cr, 748, 120);
    d::line(cr, plum.lighter(0.35), 8);
    const Rgb hung[] = {mint, sky, butter, lavender, peach, rose.lighter(0.3), sky.lighter(0.2)};
    // The count must match the entries of `hung`. Garments are 105 apart and at most 72 wide, so
    // they do not touch.
    for (int i = 0; i < 7; ++i) {
        const double x = 70 + i * 105;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 26, 150);
        cairo_line_to(cr, x, 130);
        cairo_line_to(cr, x + 26, 150);
        d::line(cr, plum.lighter(0.3), 4);
        d::paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, x - 28, 148);
            cairo_line_to(k, x + 28, 148);
            cairo_line_to(k, x + 36, 230);
            cairo_line_to(k, x - 36, 230);
            cairo_close_path(k);
        }, d::Style{.fill = hung[i].lighter(0.25), .outline = 3, .shadow = 2, .alpha = 0.8});
    }
    // Floor and the round rug she stands on.
    d::setColor(cr, peach.lighter(0.45));
    cairo_rectangle(cr, 0, 760, kCanvasW, kCanvasH - 760);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 96, 760);
        cairo_line_to(cr, i * 96 - 60, kCanvasH);
        d::line(cr, peach.lighter(0.2), 3, 0.6);
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 300, 930, 220, 60); }, d::Style{.fill = lavender.lighter(0.3), .outline = 4, .shadow = 3});
    cairo_new_path(cr);
    d::ellipse(cr, 300, 930, 180, 44);
    d::line(cr, cream, 4, 0.8);
    // A tall mirror on the right, behind the list.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 600, 240, 140, 480, 70); }, d::Style{.fill = butter.lighter(0.2), .outline = 5, .shadow = 5});
    // The glass is inset by 16 on every side, and its corner radius drops by the same 16 (70 to
    // 54), which keeps the frame evenly wide around the curves.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 616, 256, 108, 448, 54); }, d::Style{.fill = sky.lighter(0.45), .outline = 3, .shadow = 0, .gloss = true});
    icons::star(cr, 80, 380, 40, butter);
    icons::star(cr, 540, 300, 30, cream);
    pkg.writePng("3/bj.png", c);

    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    root.add(SceneNode::sprite("bj", "3/bj.png").at(kCanvasW / 2.0, kCanvasH / 2.0));
    writeScene(pkg, "3_bj.csb", root);
}

/// A holder over a box of the full figure (quanshen space, y up).
SceneNode fullHolder(const char* name, const Box& b) {
    // Figure rows count down but scene y counts up, so the box's lower edge y1 gives the holder's
    // bottom. kGlassesBox, with y1 = 172, sits at (150, 828).
    return SceneNode::node(name).size(b.w(), b.h()).at(b.x0, kFigureH - b.y1);
}

/// A holder over a box of the half body (banshen space, y up).
SceneNode halfHolder(const char* name, const Box& b) {
    const double k = kHalfScale;
    // The box is first moved into the half body's window and then doubled: kGlassesBox becomes 240
    // × 100 at (180, 596), the same size paintBox gives its half-body picture.
    return SceneNode::node(name).size(b.w() * k, b.h() * k).at((b.x0 - kHalfLeft) * k, (kHalfRows - b.y1) * k);
}

/// The face holder with the studio's own face, at a face scale, centred on (x, y).
SceneNode faceHolder(double x, double y, double scale) {
    // One face picture serves both figures: the sprite is scaled, and the holder is given the
    // scaled size so that its middle is also the face's middle.
    const double w = face::kWidth * scale, h = face::kHeight * scale;
    SceneNode holder = SceneNode::node("face").size(w, h).anchor(0.5, 0.5).at(x, y);
    holder.add(SceneNode::sprite("lian", "3/1/lian.png").at(w / 2, h / 2).scale(scale));
    return holder;
}

void writeFigurePictures(Package& pkg) {
    pkg.writePng("3/1/lian.png", faceWithOpenEyes());
    pkg.writePng("3/1/shenti.png", paintBox({0, 0, double(kFigureW), double(kFigureH)}, 1, paintBody));
    // Painted again at double scale rather than enlarged from the full figure. The window of 300 ×
    // 470 gives 600 × 940, the size halfBody() gives "banshen".
    pkg.writePng("3/1/b_shenti.png", paintBox({kHalfLeft, 0, kHalfLeft + kHalfCols, kHalfRows}, kHalfScale, paintBody));
}

SceneNode halfBody() {
    const double w = kHalfCols * kHalfScale, h = kHalfRows * kHalfScale;
    // The face middle inside the half body is (300, 660), y up. The node is anchored at its
    // centre, so its position becomes (320, 340), which puts the face on (kHalfFaceX, kHalfFaceY).
    const double faceX = (kFaceX - kHalfLeft) * kHalfScale, faceY = (kHalfRows - kFaceY) * kHalfScale;
    SceneNode banshen = SceneNode::node("banshen").size(w, h).anchor(0.5, 0.5)
                            .at(kHalfFaceX - faceX + w / 2, kHalfFaceY - faceY + h / 2);
    banshen.add(SceneNode::sprite("shenti", "3/1/b_shenti.png").at(w / 2, h / 2));
    banshen.add(halfHolder("b_xianglian", kNecklaceBox));
    banshen.add(faceHolder(faceX, faceY, kFaceScale * kHalfScale));
    banshen.add(halfHolder("b_yanjing", kGlassesBox));
    // This node carries a scale because writeHair makes the half body's hair pictures at scale
    // 1.0. The full figure's hair is already made at kFaceScale, so its hair nodes have none.
    banshen.add(SceneNode::node("b_toufa").at(faceX, faceY).scale(kFaceScale * kHalfScale));
    banshen.add(halfHolder("b_erhuan", kEarringsBox));
    return banshen;
}

}  // namespace

// "role" is the box of the requested width and "quanshen" the full-size drawing inside it. With
// boxWidth 200 the drawing starts at x = -110, so its middle, 210 further on, falls on the box's
// middle at 100.
SceneNode fullFigure(double x, double y, double boxWidth) {
    // The figure keeps its drawing centred in a narrower box, when asked for one.
    SceneNode quanshen = SceneNode::node("quanshen").size(kFigureW, kFigureH).at((boxWidth - kFigureW) / 2, 0);
    const double faceY = kFigureH - kFaceY;
    // Children are added from back to front, so this order is the layering: back hair behind the
    // body, socks under shoes, bottoms under tops, the necklace below the face, and front hair
    // over the glasses.
    quanshen.add(SceneNode::node("toufa_hou").at(kFaceX, faceY));
    quanshen.add(SceneNode::sprite("shenti", "3/1/shenti.png").at(kFigureW / 2.0, kFigureH / 2.0));
    quanshen.add(fullHolder("wazi", kSocksBox));
    quanshen.add(fullHolder("xie", kShoesBox));
    quanshen.add(fullHolder("xiayi", kBottomBox));
    quanshen.add(fullHolder("shangyi", kTopBox));
    quanshen.add(fullHolder("lianyi", kDressBox));
    quanshen.add(fullHolder("xianglian", kNecklaceBox));
    quanshen.add(faceHolder(kFaceX, faceY, kFaceScale));
    quanshen.add(fullHolder("yanjing", kGlassesBox));
    quanshen.add(SceneNode::node("toufa_qian").at(kFaceX, faceY));
    quanshen.add(fullHolder("erhuan", kEarringsBox));
    quanshen.add(fullHolder("shouchi", kHandItemBox));
    SceneNode role = SceneNode::node("role").size(boxWidth, kFigureH).anchor(0.5, 0.5).at(x, y);
    // "quanshen" is moved from here and must not be used afterwards, so further holders belong
    // above this point.
    role.add(std::move(quanshen));
    return role;
}

// The scene refers to the body and face pictures by path only, so the names in writeFigurePictures
// must match those in halfBody, faceHolder and fullFigure. Both figures go under one root and
// overlap on the canvas, the full figure added last.
void generateDressFigure(Package& pkg) {
    writeRoom(pkg);
    writeFigurePictures(pkg);
    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    root.add(halfBody());
    root.add(fullFigure(kFigureX, kFigureY));
    writeScene(pkg, "3.csb", root);
}

}  // namespace assetgen
