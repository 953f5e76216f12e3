// Catch the fruit: an orchard under a blue sky ("jieshuiguo_bg.csb"), the play field
// ("jieshuiguo.csb": clock and score badges, the basket "lanzi_hou" - its dark inside - holding
// "lanzi", the woven front), eight fruits "node1".."node8" (apple, orange, pear, strawberry,
// grapes, cherries, lemon, watermelon slice), the bomb "node9", "+1", the pause button and the
// two dialogs.
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/scene.h"

#include <functional>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Draws the fruits, the basket and the orchard, and writes them together with the backdrop and
// field scenes. The small helpers leaf and stem are shared by several fruits and expect the fruit
// to be painted already, because they go on top of it. The scenes refer to the pictures by path,
// so file names have to agree in both places. Canvas y grows downwards and scene y upwards.
constexpr int kFruit = 100;  // fruit pictures are square
const Rgb kLeaf = Rgb::hex(0x86CF86);
const Rgb kWicker = Rgb::hex(0xE0B07A);

void fill(cairo_t* cr, double y, double h, Rgb top, Rgb bottom) { minigame_art::verticalGradient(cr, 0, y, 680, h, top, bottom); }

void leaf(cairo_t* cr, double x, double y, double turn) {
    cairo_save(cr);
    // Moving the origin first makes (x, y) the point the leaf turns about. The ellipse reaches
    // from -24 to 4 in its own coordinates, so that point lies near its lower end and the leaf
    // swings from its base; a positive turn leans it to the right.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 0, -10, 8, 14); }, d::Style{.fill = kLeaf, .outline = 3, .shadow = 0});
    cairo_restore(cr);
}

void stem(cairo_t* cr, double x, double y) {
    // The stem runs from y - 14 to y + 2, so the caller gives its foot rather than its centre.
    d::paint(cr, [x, y](cairo_t* k) { d::roundRect(k, x - 3, y - 14, 6, 16, 3); }, d::Style{.fill = peach.darker(0.4), .outline = 2.5, .shadow = 0});
}

/// A round fruit of one colour with a stem and a leaf.
Canvas roundFruit(Rgb skin, double rx, double ry) {
    // The canvas follows kFruit, but the shapes in these functions use fixed coordinates meant for
    // 100, so changing the constant alone would crop or misplace the fruit.
    Canvas c(kFruit, kFruit);
    cairo_t* cr = c.cr();
    d::paint(cr, [rx, ry](cairo_t* k) { d::ellipse(k, 50, 56, rx, ry); }, d::Style{.fill = skin, .outline = 4, .shadow = 3, .gloss = true});
    // The top of the fruit is at 56 - ry, and the stem's foot goes 4 below it so that no gap
    // shows. For the apple with ry = 36 the top is at 20, the foot at 24, and the stem covers 10
    // to 26.
    stem(cr, 50, 56 - ry + 4);
    leaf(cr, 60, 56 - ry + 2, 0.9);
    return c;
}

Canvas strawberry() {
    Canvas c(kFruit, kFruit);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, 50, 94);
        cairo_curve_to(k, 10, 70, 10, 26, 50, 28);
        cairo_curve_to(k, 90, 26, 90, 70, 50, 94);
        cairo_close_path(k);
    }, d::Style{.fill = rose, .outline = 4, .shadow = 3, .gloss = true});
    // Nine seeds in a grid of three by three: i = 5 gives row 1 and column 2, which is the point
    // (68, 59).
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, column = i % 3;
        d::softDot(cr, 32 + column * 18, 44 + row * 15, 2.5, butter.lighter(0.3));
    }
    // Five leaves fan out from one point, turned by -1.2, -0.6, 0, 0.6 and 1.2 radians, and cover
    // the top of the berry.
    for (int i = 0; i < 5; ++i) leaf(cr, 50, 30, -1.2 + i * 0.6);
    return c;
}

Canvas grapes() {
    Canvas c(kFruit, kFruit);
    cairo_t* cr = c.cr();
    const double berries[][2] = {{34, 36}, {52, 34}, {70, 36}, {42, 54}, {60, 54}, {50, 72}, {33, 70}, {67, 70}, {50, 88}};
    // Neighbours in a row are about 18 apart with a radius of 11, so the berries overlap and the
    // list order decides which lies in front; the lowest one comes last.
    for (const auto& b : berries) {
        d::paint(cr, [&b](cairo_t* k) { d::circle(k, b[0], b[1], 11); }, d::Style{.fill = lavender.darker(0.15), .outline = 3, .shadow = 0, .gloss = true});
    }
    stem(cr, 52, 24);
    leaf(cr, 64, 22, 1.1);
    return c;
}

Canvas cherries() {
    Canvas c(kFruit, kFruit);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 66);
    cairo_curve_to(cr, 36, 40, 50, 22, 60, 12);
    cairo_move_to(cr, 70, 70);
    cairo_curve_to(cr, 66, 44, 62, 26, 60, 12);
    // Both stalks meet at (60, 12) and are drawn in one stroke before the cherries, which then
    // hide their lower ends: the left stalk stops at y = 66, while its cherry begins at 54.
    d::line(cr, kLeaf.darker(0.4), 4);
    for (const auto& [x, y] : {std::pair{32.0, 72.0}, {70.0, 76.0}}) {
        d::paint(cr, [x = x, y = y](cairo_t* k) { d::circle(k, x, y, 18); }, d::Style{.fill = rose.darker(0.1), .outline = 4, .shadow = 3, .gloss = true});
    }
    leaf(cr, 62, 14, 1.2);
    return c;
}

Canvas watermelon() {
    Canvas c(kFruit, kFruit);
    cairo_t* cr = c.cr();
    // With y growing downwards, an arc from 0 to pi is the lower half of the circle, and closing
    // the path adds the flat cut edge. The flesh uses the same centre with radius 38 instead of
    // 46, leaving a rind 8 wide along the curve only.
    d::paint(cr, [](cairo_t* k) { cairo_arc(k, 50, 30, 46, 0, 3.14159); cairo_close_path(k); }, d::Style{.fill = kLeaf.darker(0.1), .outline = 4, .shadow = 3});
    d::paint(cr, [](cairo_t* k) { cairo_arc(k, 50, 30, 38, 0, 3.14159); cairo_close_path(k); }, d::Style{.fill = rose.lighter(0.1), .outline = 0, .shadow = 0, .gloss = true});
    for (int i = 0; i < 5; ++i) d::paint(cr, [i](cairo_t* k) { d::ellipse(k, 28 + i * 11, 44 + (i % 2) * 10, 3, 5); }, d::Style{.fill = plum, .outline = 0, .shadow = 0});
    return c;
}

Canvas basketBack() {
    Canvas c(230, 150);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 115, 40, 108, 30); }, d::Style{.fill = kWicker.darker(0.45), .outline = 4, .shadow = 0});
    return c;
}

Canvas basketFront() {
    Canvas c(230, 120);
    cairo_t* cr = c.cr();
    auto body = [](cairo_t* k) {
        cairo_move_to(k, 6, 16);
        cairo_line_to(k, 224, 16);
        cairo_line_to(k, 196, 112);
        cairo_line_to(k, 34, 112);
        cairo_close_path(k);
    };
    d::paint(cr, body, d::Style{.fill = kWicker, .outline = 5, .shadow = 4, .gloss = true});
    for (int i = 0; i < 4; ++i) {  // the weave
        cairo_new_path(cr);
        // Each row moves in by 6 at both ends to follow the slanting sides. For i = 3 the row is
        // at y = 104, where the left side is at about 31.7 and the line starts at 32.
        cairo_move_to(cr, 14 + i * 6, 38 + i * 22);
        cairo_line_to(cr, 216 - i * 6, 38 + i * 22);
        d::line(cr, kWicker.darker(0.3), 3);
    }
    // The uprights divide the top and the narrower bottom into eight parts, so they lean with the
    // sides. Counting from 1 to 7 leaves out the two that would fall on the outline.
    for (int i = 1; i < 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 6 + i * 27, 18);
        cairo_line_to(cr, 34 + i * 20, 110);
        d::line(cr, kWicker.darker(0.25), 2.5);
    }
    // The rim comes last to cover the top edge of the body and the upper ends of the uprights.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 0, 4, 230, 22, 11); }, d::Style{.fill = kWicker.darker(0.1), .outline = 4, .shadow = 0, .gloss = true});
    return c;
}

Canvas orchard() {
    Canvas c(680, 1024);
    cairo_t* cr = c.cr();
    fill(cr, 0, 700, sky.lighter(0.1), sky.lighter(0.6));
    fill(cr, 700, 324, kLeaf.lighter(0.3), kLeaf);
    for (const auto& [x, y] : {std::pair{110.0, 640.0}, {340.0, 600.0}, {570.0, 650.0}}) {
        // Each trunk is 130 long and ends below the horizon at 700, so the tree stands on the
        // grass; the lowest trunk ends at 780. The crown is painted afterwards and hides the
        // trunk's top.
        d::paint(cr, [x = x, y = y](cairo_t* k) { d::roundRect(k, x - 16, y, 32, 130, 8); }, d::Style{.fill = peach.darker(0.35), .outline = 4, .shadow = 0});
        d::paint(cr, [x = x, y = y](cairo_t* k) {
            d::circle(k, x - 60, y - 20, 60);
            d::circle(k, x + 60, y - 10, 56);
            d::circle(k, x, y - 70, 80);
        }, d::Style{.fill = kLeaf.darker(0.05), .outline = 5, .shadow = 5, .gloss = true});
        for (int i = 0; i < 5; ++i) {
            d::paint(cr, [x = x, y = y, i](cairo_t* k) { d::circle(k, x - 70 + i * 35, y - 60 + (i % 2) * 40, 10); },
                     d::Style{.fill = i % 2 ? rose : butter.darker(0.05), .outline = 2.5, .shadow = 0, .gloss = true});
        }
    }
    return c;
}

}  // namespace

void writeJieShuiGuoAssets(Package& pkg) {
    const std::string dir = "minigame/jieshuiguo/";
    // One shape serves four fruits through colour and radii alone: the pear is taller than wide at
    // 32 by 40, the lemon flatter at 42 by 30.
    pkg.writePng(dir + "node1.png", roundFruit(rose, 40, 36));                        // apple
    pkg.writePng(dir + "node2.png", roundFruit(peach.mix(butter, 0.2), 40, 40));      // orange
    pkg.writePng(dir + "node3.png", roundFruit(kLeaf.lighter(0.3), 32, 40));          // pear
    pkg.writePng(dir + "node4.png", strawberry());
    pkg.writePng(dir + "node5.png", grapes());
    pkg.writePng(dir + "node6.png", cherries());
    pkg.writePng(dir + "node7.png", roundFruit(butter, 42, 30));                      // lemon
    pkg.writePng(dir + "node8.png", watermelon());
    pkg.writePng(dir + "node9.png", minigame_art::bomb(kFruit));
    pkg.writePng(dir + "plus.png", minigame_art::plusOne());
    pkg.writePng(dir + "A2.png", minigame_art::pauseButton(peach.darker(0.1)));
    pkg.writePng(dir + "jieshuiguo_bg.png", orchard());
    pkg.writePng(dir + "lanzi_hou.png", basketBack());
    pkg.writePng(dir + "lanzi.png", basketFront());
    pkg.writePng(dir + "badge_clock.png", minigame_art::badge(230, 80, cream, minigame_art::clockIcon));
    pkg.writePng(dir + "badge_score.png", minigame_art::badge(230, 80, cream, minigame_art::starIcon));

    SceneNode bg = SceneNode::node("root").size(680, 1024);
    bg.add(SceneNode::sprite("bg", dir + "jieshuiguo_bg.png").at(340, 512));
    writeScene(pkg, dir + "jieshuiguo_bg.csb", bg, {.canvasWidth = 680});

    SceneNode ui = SceneNode::node("root").size(680, 1024);
    // The badges and labels have the same positions and scale as in the whack-a-mole field, so a
    // change to the layout has to be made in both.
    ui.add(SceneNode::sprite("clock_badge", dir + "badge_clock.png").at(150, 860));
    ui.add(SceneNode::label("shijian", "fonts/digits.fnt", "01:00").scale(0.8).at(175, 862));
    ui.add(SceneNode::sprite("score_badge", dir + "badge_score.png").at(470, 860));
    ui.add(SceneNode::label("score", "fonts/digits.fnt", "0").scale(0.8).at(500, 862));
    SceneNode basket = SceneNode::sprite("lanzi_hou", dir + "lanzi_hou.png").at(340, 150);
    // The front is a child of the back, so moving "lanzi_hou" moves the whole basket. Its position
    // counts from the parent's lower left corner: (115, 60) centres it on the width of 230 and
    // lines up the bottoms, while the back's 30 extra points of height leave the dark opening
    // visible above the rim.
    basket.add(SceneNode::sprite("lanzi", dir + "lanzi.png").at(115, 60));
    ui.add(std::move(basket));
    writeScene(pkg, dir + "jieshuiguo.csb", ui, {.canvasWidth = 680});
    // The shared writers are given the folder without the final slash that dir carries.
    minigame_art::writeDialogs(pkg, "minigame/jieshuiguo", peach.darker(0.1));
    minigame_art::writeHowToPlay(pkg, "minigame/jieshuiguo", peach.darker(0.1),
                                 {"minigame/jieshuiguo/node1.png", 1.0, "DRAG THE BASKET", "CATCH THE FRUIT"},
                                 {"minigame/jieshuiguo/node9.png", 1.0, "AVOID THE BOMBS", "LET THEM FALL", true});
}

}  // namespace assetgen
