// Whack-a-mole: a sunny meadow ("dadishu_bg.csb"), the play field ("dadishu.csb": clock and
// score badges, ten dirt holes in rows of 3-4-3; each hole has its dark back, the empty node
// "dishuN" the moles pop out of, and a front mound that hides a mole at rest), the mole, the
// bomb, the hammer, "+1", the pause button and the two dialogs.
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/scene.h"

#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Draws the game's pictures as finished Canvas objects, some with helpers from minigame_art, then
// stores them in the package and arranges them in two scenes, one for the backdrop and one for the
// field. Pictures and scenes are tied together by path strings alone, so a path changed in
// writeDaDiShuAssets has to change in writeField or in the how-to-play rows as well. Canvas
// coordinates grow downwards, while scene coordinates grow upwards from the bottom of the 680 x
// 1024 area.
const Rgb kGrass = Rgb::hex(0x9ED99A);
const Rgb kDirt = Rgb::hex(0xC99A74);
const Rgb kFur = Rgb::hex(0xA98068);

void fill(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    minigame_art::verticalGradient(cr, x, y, w, h, top, bottom);
}

Canvas meadow() {
    Canvas c(680, 1024);
    cairo_t* cr = c.cr();
    fill(cr, 0, 0, 680, 260, sky.lighter(0.2), sky.lighter(0.6));
    // The glow goes down before the sun because both share the centre (560, 80): radius 70 against
    // 44 leaves a soft halo 26 wide around the disc.
    d::softDot(cr, 560, 80, 70, butter.lighter(0.4), 0.9);
    d::paint(cr, [](cairo_t* k) { d::circle(k, 560, 80, 44); }, d::Style{.fill = butter, .outline = 0, .shadow = 0, .gloss = true});
    // Only the first element names std::pair, and the second takes its type from it. The x = x
    // captures hand the lambda plain copies, since some compilers refuse to capture structured
    // bindings by name.
    for (const auto& [x, y] : {std::pair{120.0, 90.0}, {330.0, 60.0}}) {
        d::paint(cr, [x = x, y = y](cairo_t* k) {
            d::circle(k, x - 34, y + 8, 26);
            d::circle(k, x, y, 36);
            d::circle(k, x + 36, y + 10, 24);
        }, d::Style{.fill = cream, .outline = 0, .shadow = 0});
    }
    // Rolling hills, then the lawn with darker stripes.
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 150, 290, 300, 90); }, d::Style{.fill = kGrass.darker(0.15), .outline = 0, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 560, 300, 280, 80); }, d::Style{.fill = kGrass.darker(0.08), .outline = 0, .shadow = 0});
    // The lawn starts at 290 and hides the lower halves of both hills. The sky stops at 260, so
    // the hills alone fill the band from 260 to 290 across the full width; moving or narrowing one
    // of them would leave an unpainted gap there.
    fill(cr, 0, 290, 680, 734, kGrass, kGrass.darker(0.2));
    for (int i = 0; i < 6; ++i) fill(cr, 0, 330 + i * 120, 680, 50, kGrass.lighter(0.12), kGrass.lighter(0.05));
    // Multiplying and taking the remainder scatters the flowers without a random generator, so
    // each run gives the same picture. Flower 7 lands at x = 20 + 679 % 650 = 49 and y = 320 +
    // 1267 % 680 = 907.
    for (int i = 0; i < 24; ++i) {
        const double x = 20 + (i * 97) % 650, y = 320 + (i * 181) % 680;
        d::paint(cr, [x, y](cairo_t* k) { d::star(k, x, y, 9, 4, 5); }, d::Style{.fill = i % 2 ? blush : cream, .outline = 1.5, .shadow = 0});
    }
    return c;
}

Canvas holeBack() {
    Canvas c(150, 76);
    d::paint(c.cr(), [](cairo_t* k) { d::ellipse(k, 75, 38, 68, 30); }, d::Style{.fill = plum.darker(0.3), .outline = 4, .shadow = 0});
    return c;
}

/// The mound of dug-up earth in front of a hole, with tufts of grass.
Canvas holeFront() {
    Canvas c(160, 100);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, 5, 58);
        // A cubic curve goes only three quarters of the way to its two middle points here: the top
        // reaches 58 * 0.25 + 4 * 0.75 = 17.5 rather than 4, and the bottom reaches 88 rather than
        // 98. That keeps the mound inside the canvas, with room for outline and shadow.
        cairo_curve_to(k, 20, 4, 140, 4, 155, 58);
        cairo_curve_to(k, 162, 98, -2, 98, 5, 58);
        cairo_close_path(k);
    }, d::Style{.fill = kDirt, .outline = 4, .shadow = 4, .gloss = true});
    for (double x : {30.0, 80.0, 130.0}) {
        d::paint(cr, [x](cairo_t* k) { d::polygon(k, {{x - 12, 40}, {x - 6, 18}, {x, 36}, {x + 6, 14}, {x + 12, 40}}); },
                 d::Style{.fill = kGrass.darker(0.1), .outline = 2.5, .shadow = 0});
    }
    return c;
}

Canvas mole() {
    Canvas c(110, 100);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 60, 46, 40); }, d::Style{.fill = kFur, .outline = 4, .shadow = 0, .gloss = true});
    for (double x : {22.0, 88.0}) d::paint(cr, [x](cairo_t* k) { d::circle(k, x, 26, 12); }, d::Style{.fill = kFur, .outline = 3.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 78, 30, 22); }, d::Style{.fill = skin, .outline = 3, .shadow = 0});
    for (double x : {40.0, 70.0}) {
        d::paint(cr, [x](cairo_t* k) { d::circle(k, x, 52, 7); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
        d::softDot(cr, x + 2, 50, 2.5, cream);
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 55, 68, 10, 7); }, d::Style{.fill = rose, .outline = 2.5, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 49, 80, 12, 10, 2); }, d::Style{.fill = cream, .outline = 2, .shadow = 0});
    // The factor side mirrors both whiskers about the mole's middle at x = 55, giving 39 to 15 on
    // the left and 71 to 95 on the right. The second move_to starts a separate piece of the same
    // path, so one stroke draws the pair.
    for (double side : {-1.0, 1.0}) {  // whiskers
        cairo_new_path(cr);
        cairo_move_to(cr, 55 + side * 16, 72);
        cairo_line_to(cr, 55 + side * 40, 66);
        cairo_move_to(cr, 55 + side * 16, 76);
        cairo_line_to(cr, 55 + side * 40, 80);
        d::line(cr, plum, 2);
    }
    d::softDot(cr, 30, 66, 8, rose, 0.5);
    d::softDot(cr, 80, 66, 8, rose, 0.5);
    return c;
}

/// A wooden mallet: the head at the top left, the handle ending at the bottom right.
Canvas hammer() {
    Canvas c(150, 140);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::polygon(k, {{50, 52}, {62, 40}, {146, 126}, {134, 138}}); },
             d::Style{.fill = peach.darker(0.2), .outline = 4, .shadow = 0});
    // The head is drawn upright around its own centre and turned by -0.785 radians, an eighth of a
    // turn anticlockwise, which sets it square across the slanting handle. It comes after the
    // handle to cover its upper end, and the save and restore keep the turn from affecting later
    // drawing.
    cairo_save(cr);
    cairo_translate(cr, 48, 44);
    cairo_rotate(cr, -0.785);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -45, -26, 90, 52, 14); }, d::Style{.fill = rose, .outline = 4.5, .shadow = 0, .gloss = true});
    for (double x : {-45.0, 33.0}) d::paint(cr, [x](cairo_t* k) { d::roundRect(k, x, -26, 12, 52, 5); }, d::Style{.fill = butter, .outline = 3, .shadow = 0});
    cairo_restore(cr);
    return c;
}

void writeField(Package& pkg) {
    SceneNode bg = SceneNode::node("root").size(680, 1024);
    bg.add(SceneNode::sprite("bg", "minigame/dishu/dadishu_bg.png").at(340, 512));
    writeScene(pkg, "minigame/dishu/dadishu_bg.csb", bg, {.canvasWidth = 680});

    SceneNode ui = SceneNode::node("root").size(680, 1024);
    ui.add(SceneNode::sprite("clock_badge", "minigame/dishu/badge_clock.png").at(150, 860));
    ui.add(SceneNode::label("shijian", "fonts/digits.fnt", "01:00").scale(0.8).at(175, 862));
    ui.add(SceneNode::sprite("score_badge", "minigame/dishu/badge_score.png").at(470, 860));
    ui.add(SceneNode::label("score", "fonts/digits.fnt", "0").scale(0.8).at(500, 862));
    // The -1 entries pad the rows of three to the four columns of the array; the loop skips them,
    // so a real hole must have an x of zero or more.
    const double rows[][4] = {{170, 340, 510, -1}, {90, 253, 427, 590}, {170, 340, 510, -1}};
    const double rowY[] = {660, 470, 280};
    int n = 1;
    for (int r = 0; r < 3; ++r) {
        for (double x : rows[r]) {
            if (x < 0) continue;
            const double y = rowY[r];
            // The number advances only for real holes, so the names run from 1 to 10 without gaps:
            // 1 to 3 in the top row, 4 to 7 in the middle and 8 to 10 at the bottom. Hole 5 is the
            // second of the middle row, with its back at (253, 478) and its mound at (253, 430).
            const std::string num = std::to_string(n++);
            // The mound covers a mole at rest (100 points high, centred 40 below the hole).
            ui.add(SceneNode::sprite("keng" + num, "minigame/dishu/keng.png").at(x, y + 8));
            // This node must stay between the back and the mound in the order of adding, so that
            // whatever is put into it shows in front of the dark hole but behind the earth.
            ui.add(SceneNode::node("dishu" + num).at(x, y - 40));
            ui.add(SceneNode::sprite("keng_qian" + num, "minigame/dishu/keng_qian.png").at(x, y - 40));
        }
    }
    writeScene(pkg, "minigame/dishu/dadishu.csb", ui, {.canvasWidth = 680});
}

}  // namespace

void writeDaDiShuAssets(Package& pkg) {
    pkg.writePng("minigame/dishu/dadishu_bg.png", meadow());
    pkg.writePng("minigame/dishu/keng.png", holeBack());
    pkg.writePng("minigame/dishu/keng_qian.png", holeFront());
    pkg.writePng("minigame/dishu/dishu1.png", mole());
    pkg.writePng("minigame/dishu/zhadan.png", minigame_art::bomb(100));
    pkg.writePng("minigame/dishu/dadishu1.png", hammer());
    pkg.writePng("minigame/dishu/plus.png", minigame_art::plusOne());
    pkg.writePng("minigame/dishu/A2.png", minigame_art::pauseButton(mint.darker(0.1)));
    pkg.writePng("minigame/dishu/badge_clock.png", minigame_art::badge(230, 80, cream, minigame_art::clockIcon));
    pkg.writePng("minigame/dishu/badge_score.png", minigame_art::badge(230, 80, cream, minigame_art::starIcon));
    writeField(pkg);
    minigame_art::writeDialogs(pkg, "minigame/dishu", mint.darker(0.1));
    minigame_art::writeHowToPlay(pkg, "minigame/dishu", mint.darker(0.1),
                                 {"minigame/dishu/dishu1.png", 0.8, "TAP THE MOLES", "ONE COIN EACH"},
                                 {"minigame/dishu/zhadan.png", 0.9, "AVOID THE BOMBS", "ONE ENDS THE GAME", true});
}

}  // namespace assetgen
