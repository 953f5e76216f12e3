// The spa girl's face close up: the bare face, the face layers the spa tools act on, the face canvas
// and its same-sized targets (foam, mask, cream), and the scene "1.csb" that stacks them under "ren".
//
// The face canvas is a clear overlay above the spots, drops, dirt and dark circles, so foam and
// mask cover them while they are on; the bare face is a sprite of its own at the bottom. The
// canvas lies in the skin layer "hufu", so a fade of that layer fades whatever is painted on it. The
// painting blends every byte towards its target, so the canvas and its targets keep the bare
// face's colour where they are clear: a stroke's edge then fades into skin, never into grey.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/face_paint.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
using namespace face;
namespace d = draw;

namespace {

const Rgb kWhite{1, 1, 1};
// Shared by the painted brows and the loose hairs of "zamei.png", so both change colour together.
const Rgb kBrow = peach.darker(0.6);

/// Repeatable scatter: a value in 0..1 from two integers.
double hash01(int a, int b) {
    // Unsigned arithmetic wraps without error, so any pair of integers works, and (0, 0) gives
    // exactly 0. The low 16 bits divided by 65535 make both 0 and 1 possible. Callers pass an
    // index and a different fixed number for each property, for example 1, 2 and 3 for a bubble's
    // x, y and radius, so that these do not move in step.
    uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffff) / 65535.0;
}

// Just adds the outline to the current path. Callers start a new path first and then clip to it.
void faceOval(cairo_t* cr) { d::ellipse(cr, kOvalX, kOvalY, kOvalRx, kOvalRy); }

/// The clean face: skin with soft shading, blush, brows, nose and a smile. No eyes: they are layers.
void drawBareFace(cairo_t* cr) {
    // The save and restore pair keeps graphics state set while painting the face from reaching
    // callers such as foamFace, which go on drawing on the same canvas.
    cairo_save(cr);
    paintSkin(cr);

    d::softDot(cr, kCheekLeftX, kCheekY, 52, blush.mix(rose, 0.3), 0.55);
    d::softDot(cr, kCheekRightX, kCheekY, 52, blush.mix(rose, 0.3), 0.55);
    // Each brow is drawn from its inner end to its outer end; multiplying the offsets by side
    // mirrors the curve between the two eyes.
    for (double side : {-1.0, 1.0}) {
        double cx = side < 0 ? kEyeLeftX : kEyeRightX;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - side * 44, kBrowY + 8);
        cairo_curve_to(cr, cx - side * 20, kBrowY - 10, cx + side * 20, kBrowY - 12, cx + side * 48, kBrowY + 2);
        d::line(cr, kBrow, 9);
    }
    paintNose(cr);
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        // The upper lip dips to kMouthY - 6 in the middle between two higher humps, and a single
        // curve back to the left corner forms the lower lip.
        cairo_move_to(k, kMouthX - 38, kMouthY - 6);
        cairo_curve_to(k, kMouthX - 20, kMouthY - 14, kMouthX - 6, kMouthY - 8, kMouthX, kMouthY - 6);
        cairo_curve_to(k, kMouthX + 6, kMouthY - 8, kMouthX + 20, kMouthY - 14, kMouthX + 38, kMouthY - 6);
        cairo_curve_to(k, kMouthX + 24, kMouthY + 22, kMouthX - 24, kMouthY + 22, kMouthX - 38, kMouthY - 6);
        cairo_close_path(k);
    }, d::Style{.fill = rose, .outline = 3, .shadow = 0, .gloss = true});
    cairo_restore(cr);
}

Canvas bareFace() {
    // The foam, mask and cream faces all start from this picture, so they match it pixel for pixel
    // in size and features and can replace it without a shift.
    Canvas c(kWidth, kHeight);
    drawBareFace(c.cr());
    return c;
}

/// The bare face on skin from edge to edge: the colour the overlays keep where they are clear.
Canvas skinUnderOverlays() {
    Canvas c(kWidth, kHeight);
    const Rgb edge = skin.mix(peach, 0.45);
    cairo_set_source_rgb(c.cr(), edge.r, edge.g, edge.b);
    cairo_paint(c.cr());
    drawBareFace(c.cr());
    return c;
}

/// White cleansing foam over the face.
Canvas foam() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    faceOval(cr);
    cairo_clip(cr);
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 11; ++col) {
            double x = 20 + col * 40 + hash01(row, col) * 24 - 12 + (row % 2) * 20;
            double y = 20 + row * 40 + hash01(col, row + 50) * 24 - 12;
            double r = 22 + hash01(row + 7, col + 3) * 16;
            d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, r); },
                     d::Style{.fill = kWhite, .outline = 2, .shadow = 2, .alpha = 0.92});
        }
    }
    for (int i = 0; i < 26; ++i) {
        double x = 50 + hash01(i, 1) * 340, y = 50 + hash01(i, 2) * 460, r = 5 + hash01(i, 3) * 9;
        cairo_new_path(cr);
        d::circle(cr, x, y, r);
        d::line(cr, sky.darker(0.1), 2, 0.8);
        d::softDot(cr, x - r * 0.35, y - r * 0.35, r * 0.35, kWhite);
    }
    cairo_restore(cr);
    return c;
}

/// A mint clay mask over the face, with the eyes and mouth left free.
Canvas clayMask() {
    Canvas mask(kWidth, kHeight);
    cairo_t* m = mask.cr();
    cairo_new_path(m);
    d::ellipse(m, kOvalX, kOvalY, kOvalRx - 8, kOvalRy - 8);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 30, 0, 510);
    Rgb top = mint.lighter(0.2), bottom = mint.darker(0.12);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(m, fill);
    cairo_fill(m);
    cairo_pattern_destroy(fill);
    for (int i = 0; i < 90; ++i) {
        d::softDot(m, 60 + hash01(i, 11) * 320, 50 + hash01(i, 12) * 460, 4 + hash01(i, 13) * 5, mint.darker(0.3), 0.45);
    }
    cairo_set_operator(m, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(m);
    d::ellipse(m, kEyeLeftX, kEyeY, 58, 40);
    d::ellipse(m, kEyeRightX, kEyeY, 58, 40);
    d::ellipse(m, kMouthX, kMouthY + 2, 52, 30);
    cairo_fill(m);
    cairo_set_operator(m, CAIRO_OPERATOR_OVER);
    return mask;
}

/// Skin cream over the face: white dollops and a soft sheen.
Canvas skinCream() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    const double dabs[][3] = {{220, 120, 40}, {150, 150, 26}, {290, 150, 26}, {kCheekLeftX + 10, kCheekY - 5, 38},
                              {kCheekRightX - 10, kCheekY - 5, 38}, {220, 335, 22}, {220, 495, 30}};
    for (const auto& dab : dabs) {
        d::softDot(cr, dab[0], dab[1], dab[2] * 1.9, kWhite, 0.55);
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, dab[0], dab[1], dab[2], dab[2] * 0.72); },
                 d::Style{.fill = cream.lighter(0.5), .outline = 2, .shadow = 2, .gloss = true, .alpha = 0.9});
    }
    for (int i = 0; i < 10; ++i) {
        double x = 80 + hash01(i, 21) * 280, y = 80 + hash01(i, 22) * 400;
        d::paint(cr, [&](cairo_t* k) { d::star(k, x, y, 9, 2.5, 4); }, d::Style{.fill = kWhite, .outline = 0, .shadow = 0});
    }
    return c;
}

/// Dirt film over the skin, washed away by the sprayer.
Canvas dirtFilm() {
    // Unlike the faces above, this starts from an empty canvas: the film is a layer of its own,
    // and where it is wiped away the face beneath appears.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    faceOval(cr);
    cairo_clip(cr);
    // Each blot is faint, but overlaps add up: two layers at 0.16 cover 1 - 0.84 × 0.84, about
    // 0.29, which makes the dirt uneven.
    for (int i = 0; i < 34; ++i) {
        d::softDot(cr, 40 + hash01(i, 31) * 360, 40 + hash01(i, 32) * 480, 50 + hash01(i, 33) * 40,
                   plum.mix(peach, 0.5), 0.16);
    }
    for (int i = 0; i < 40; ++i) {  // specks of grime
        d::softDot(cr, 50 + hash01(i, 34) * 340, 60 + hash01(i, 35) * 440, 3 + hash01(i, 36) * 3, plum.mix(peach, 0.3), 0.35);
    }
    return c;
}

Canvas eyes(bool open) {
    // Open and closed eyes use the same canvas and the same centres, 80 to either side of its
    // middle, so one picture can replace the other without the eyes moving.
    Canvas c(300, 90);
    cairo_t* cr = c.cr();
    for (double cx : {70.0, 230.0}) {
        double side = cx < 150 ? -1 : 1;  // lashes flick outwards
        const double cy = 45;
        if (open) {
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx, cy, 42, 29); },
                     d::Style{.fill = kWhite, .outline = 3, .shadow = 0});
            // The clip holds the iris, its outline and the shines inside the white. It is lifted
            // before the lid line, which runs outside the white.
            cairo_save(cr);
            cairo_new_path(cr);
            d::ellipse(cr, cx, cy, 42, 29);
            cairo_clip(cr);
            d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy + 2, 25); },
                     d::Style{.fill = lavender.darker(0.15), .outline = 3, .shadow = 0});
            d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy + 3, 12); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
            d::softDot(cr, cx - 8, cy - 8, 8, kWhite);
            d::softDot(cr, cx + 9, cy + 10, 4, kWhite);
            cairo_restore(cr);
            cairo_new_path(cr);
            // Angles between pi and 2 pi lie above the centre, as y grows downwards. The top of
            // this arc is at cy + 16 - 46 = cy - 30, just over the white's upper edge at cy - 29.
            cairo_arc(cr, cx, cy + 16, 46, kPi * 1.08, kPi * 1.92);
            d::line(cr, plum, 6);
        } else {
            cairo_new_path(cr);
            // Going backwards from 0.92 pi to 0.08 pi passes through the lowest point, so the
            // closed lid hangs down like a bowl, to y 45 - 14 + 44 = 75.
            cairo_arc_negative(cr, cx, cy - 14, 44, kPi * 0.92, kPi * 0.08);
            d::line(cr, plum, 6);
            for (int i = 0; i < 3; ++i) {
                // The lashes stand at 0.3, 0.5 and 0.7 pi along that bowl. The middle one runs
                // from y 75 to 87, close to the canvas height of 90, so longer lashes need a
                // taller canvas.
                double a = kPi * (0.3 + 0.2 * i);
                double x = cx + 44 * std::cos(a), y = cy - 14 + 44 * std::sin(a);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 4 * std::cos(a), y + 12);
                d::line(cr, plum, 3.5);
            }
        }
        cairo_new_path(cr);
        // The outer lash is drawn in both states; it sits lower and flatter when the eye is
        // closed.
        cairo_move_to(cr, cx + side * 40, cy - (open ? 16 : 2));
        cairo_line_to(cr, cx + side * 54, cy - (open ? 26 : 8));
        d::line(cr, plum, 4.5);
    }
    return c;
}

void writeFacePictures(Package& pkg) {
    pkg.writePng("1/2/lian.png", bareFace());
    const Canvas under = skinUnderOverlays();
    pkg.writeOverlayPng("1/2/lian0.png", Canvas(kWidth, kHeight), under);
    pkg.writeOverlayPng("1/2/ximiannai2.png", foam(), under);
    pkg.writeOverlayPng("1/2/mianmo4.png", clayMask(), under);
    pkg.writeOverlayPng("1/2/hufu5.png", skinCream(), under);
    // Further canvases cleared when the spa bar leaves; same size as the face.
    pkg.writePng("2/2/bai0.png", bareFace());
    pkg.writePng("1/2/zhexia0.png", bareFace());
    pkg.writePng("1/2/hui1.png", dirtFilm());
    pkg.writePng("1/2/yan.png", eyes(true));
    pkg.writePng("1/2/biyan.png", eyes(false));

    {  // Eye-cream canvas (empty) and its target (pearly cream under both eyes).
        Canvas plain(320, 70), cream(320, 70);
        for (double cx : {80.0, 240.0}) {
            d::softDot(cream.cr(), cx, 30, 64, kWhite, 0.7);
            d::paint(cream.cr(), [&](cairo_t* k) {
                cairo_new_sub_path(k);
                cairo_arc_negative(k, cx, 4, 56, kPi * 0.85, kPi * 0.15);
                cairo_arc(k, cx, -14, 62, kPi * 0.2, kPi * 0.8);
                cairo_close_path(k);
            }, d::Style{.fill = blush.lighter(0.55), .outline = 3, .shadow = 0, .gloss = true, .alpha = 0.95});
        }
        pkg.writePng("1/2/yanshuang0.png", plain);
        pkg.writePng("1/2/yanshuang1.png", cream);
    }
    {
        Canvas c(100, 44);
        cairo_new_path(c.cr());
        cairo_arc_negative(c.cr(), 50, 0, 38, kPi * 0.9, kPi * 0.1);
        d::line(c.cr(), lavender.darker(0.45), 12, 0.5);
        d::softDot(c.cr(), 50, 28, 34, lavender.darker(0.35), 0.35);
        pkg.writePng("1/2/hei.png", c);
    }
    {  // Wet patch: a glassy sheen with droplets.
        Canvas c(96, 72);
        d::softDot(c.cr(), 48, 36, 44, sky, 0.55);
        for (int i = 0; i < 5; ++i) {
            double x = 20 + hash01(i, 41) * 56, y = 16 + hash01(i, 42) * 40;
            d::paint(c.cr(), [&](cairo_t* k) { d::drop(k, x, y, 6); },
                     d::Style{.fill = sky.lighter(0.5), .outline = 2, .shadow = 0, .gloss = true, .alpha = 0.9});
        }
        pkg.writePng("1/2/shui.png", c);
    }
    {  // One drip running down from a wet patch.
        Canvas c(26, 36);
        d::paint(c.cr(), [](cairo_t* k) { d::drop(k, 13, 23, 10); },
                 d::Style{.fill = sky, .outline = 2.5, .shadow = 0, .gloss = true});
        pkg.writePng("1/2/lianshi.png", c);
    }
    {
        Canvas c(36, 36);
        d::softDot(c.cr(), 18, 18, 18, rose, 0.6);
        d::paint(c.cr(), [](cairo_t* k) { d::circle(k, 18, 18, 9); }, d::Style{.fill = rose.mix(peach, 0.2), .outline = 2.5, .shadow = 0, .gloss = true});
        pkg.writePng("1/2/dou1.png", c);
    }
    {
        Canvas c(32, 32);
        d::softDot(c.cr(), 16, 16, 14, peach.mix(rose, 0.5).darker(0.15), 0.8);
        pkg.writePng("1/2/dou2.png", c);
    }
    {
        Canvas c(16, 40);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 8, 36);
        cairo_curve_to(c.cr(), 4, 24, 12, 14, 8, 4);
        d::line(c.cr(), kBrow.darker(0.2), 4);
        pkg.writePng("1/2/zamei.png", c);
    }
    {  // Neck and shoulders wrapped in a spa towel.
        Canvas c(620, 400);
        cairo_t* cr = c.cr();
        d::paint(cr, [](cairo_t* k) { d::roundRect(k, 250, 0, 120, 300, 50); }, skin.mix(peach, 0.3), 4);
        d::paint(cr, [](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, 30, 400);
            cairo_curve_to(k, 40, 250, 150, 230, 240, 220);
            cairo_line_to(k, 310, 300);
            cairo_line_to(k, 380, 220);
            cairo_curve_to(k, 470, 230, 580, 250, 590, 400);
            cairo_close_path(k);
        }, d::Style{.fill = cream.lighter(0.3), .outline = 5, .shadow = 0});
        cairo_new_path(cr);
        cairo_move_to(cr, 240, 222);
        cairo_line_to(cr, 310, 300);
        cairo_line_to(cr, 380, 222);
        d::line(cr, blush, 12);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 70 + i * 18, 390);
            cairo_curve_to(cr, 90 + i * 18, 320, 140 + i * 10, 270, 200, 250);
            d::line(cr, blush.lighter(0.3), 4);
        }
        pkg.writePng("1/2/shenti.png", c);
    }
}

/// A group container whose children use scene coordinates.
SceneNode group(const char* name) { return SceneNode::node(name).size(768, 1024); }

// Turns face picture coordinates, with y downwards, into scene coordinates, with y upwards. This
// fits just for parents whose origin is the scene's corner, as with "ren" and the groups. A later
// at() would discard the result.
SceneNode onFace(SceneNode n, double pictureX, double pictureY) { return n.at(sceneX(pictureX), sceneY(pictureY)); }

void writeFaceScene(Package& pkg) {
    // "ren" covers the canvas, anchored on the brow line: the tweezers' zoom centres on the brows.
    const double browY = sceneY(kBrowY);
    SceneNode ren = SceneNode::node("ren").size(768, 1024).anchor(0.5, browY / 1024).at(384, browY - kGirlDrop);

    // The skin and what is on it, bottom first: the bare face, dirt, dark circles, wet patches,
    // spots and stray hairs.
    ren.add(SceneNode::sprite("shenti", "1/2/shenti.png").at(384, 300));
    ren.add(SceneNode::sprite("lian", "1/2/lian.png").at(kSceneX, kSceneY));
    ren.add(SceneNode::sprite("hui1", "1/2/hui1.png").at(kSceneX, kSceneY));
    ren.add(onFace(SceneNode::sprite("hei1", "1/2/hei.png"), kEyeLeftX, kEyeY + 40));
    ren.add(onFace(SceneNode::sprite("hei2", "1/2/hei.png"), kEyeRightX, kEyeY + 40));

    // Wet patches; the ones named "lianshi" also drip.
    struct Spot {
        const char* name;
        double x, y;
    };
    SceneNode wet = group("lianshi");
    const Spot patches[] = {{"shui", 160, 200}, {"shui", 285, 195}, {"lianshi", kCheekLeftX + 8, kCheekY + 10},
                            {"lianshi", kCheekRightX - 8, kCheekY + 10}, {"shui", kNoseX, kNoseY - 10},
                            {"lianshi", kMouthX, 492}};
    for (const Spot& s : patches) wet.add(onFace(SceneNode::sprite(s.name, "1/2/shui.png"), s.x, s.y).opacity(1));
    ren.add(std::move(wet));

    // Spots: each pimple ("dou1") leaves the mark ("dou2") with its tag.
    SceneNode spots = group("dou");
    const double spotAt[][2] = {{100, 410}, {346, 420}, {250, 500}, {185, 185}, {265, 365}};
    for (int tag = 1; tag <= 5; ++tag) {
        spots.add(onFace(SceneNode::sprite("dou2", "1/2/dou2.png"), spotAt[tag - 1][0], spotAt[tag - 1][1]).tag(tag).opacity(1));
    }
    for (int tag = 1; tag <= 5; ++tag) {
        spots.add(onFace(SceneNode::sprite("dou1", "1/2/dou1.png"), spotAt[tag - 1][0], spotAt[tag - 1][1]).tag(tag));
    }
    ren.add(std::move(spots));

    SceneNode brows = group("zamei");
    const double hairs[][3] = {{92, 252, -25}, {118, 214, 15}, {170, 254, 30}, {270, 254, -30}, {322, 214, -15}, {348, 252, 25}};
    for (int i = 0; i < 6; ++i) {
        brows.add(onFace(SceneNode::sprite("mao", "1/2/zamei.png"), hairs[i][0], hairs[i][1]).rotation(hairs[i][2]).tag(i + 1));
    }
    ren.add(std::move(brows));

    // Over the skin: the face canvas that foam, mask and cream are painted on (clear until then),
    // held by the skin layer "hufu", whose fade passes down to it: fading "hufu" lets the cream
    // soak in. Then the eye cream's canvas.
    SceneNode skinLayer = SceneNode::node("hufu").size(kWidth, kHeight).anchor(0.5, 0.5).at(kSceneX, kSceneY);
    skinLayer.add(SceneNode::sprite("ximiannai", "1/2/lian0.png").at(kMidX, kMidY));
    ren.add(std::move(skinLayer));
    ren.add(onFace(SceneNode::sprite("yanshuang", "1/2/yanshuang0.png"), kMidX, kEyeY + 42));

    ren.add(SceneNode::node("toufa").size(kWidth, kHeight).anchor(0.5, 0.5).at(kSceneX, kSceneY));
    ren.add(onFace(SceneNode::node("mianmo"), kOvalX, kOvalY + 10).size(kOvalRx * 1.8, kOvalRy * 1.8).anchor(0.5, 0.5));
    ren.add(onFace(SceneNode::sprite("biyan", "1/2/biyan.png"), kMidX, kEyeY).visible(false));
    ren.add(onFace(SceneNode::sprite("yan", "1/2/yan.png"), kMidX, kEyeY));
    ren.add(onFace(SceneNode::sprite("shuiguo_left", "1/1/daoju18.png"), kEyeLeftX, kEyeY).opacity(1));
    ren.add(onFace(SceneNode::sprite("shuiguo_right", "1/1/daoju18.png"), kEyeRightX, kEyeY).opacity(1));

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(std::move(ren));
    writeScene(pkg, "1.csb", root);
}

}  // namespace

Canvas faceWithOpenEyes() {
    Canvas c = bareFace();
    const Canvas open = eyes(true);
    // paste takes the upper-left corner, so half the picture's size is subtracted to centre the
    // eyes on (kMidX, kEyeY), the point where the scene places its "yan" sprite.
    c.paste(open, kMidX - open.width() / 2.0, kEyeY - open.height() / 2.0);
    return c;
}

void generateSpaFace(Package& pkg) {
    writeFacePictures(pkg);
    writeFaceScene(pkg);
}

}  // namespace assetgen
