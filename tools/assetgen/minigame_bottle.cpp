// The bottle game: four art sets, each a background ("rongpingzi_bg.csb" holds all four, tagged
// 1-4) and planks in three lengths ("tiaoban<shape>_<set>.png": wood, mint stone, lavender
// crystal, peach candy); eight bottles "pingzi1".."pingzi8" (milk, juice, soda, potion...); the
// score banner ("rongpingzi.csb"), the pause button and the two dialogs.
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/scene.h"

#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Builds the pictures and scenes of the bottle game from two tables, one of art sets and one of
// bottle looks. The drawing functions turn a table row into a Canvas, and the writer at the end
// walks the tables, numbers the files from 1 and places the backgrounds and the score banner in
// scenes. The pause button, dialogs and how-to card come from the shared drawing code, tinted with
// one accent colour. The order of the rows decides the file numbers and tags, so reordering a
// table changes which picture a number means.
struct ArtSet {
    Rgb skyTop, skyBottom, plank;
};
// Row n becomes set n + 1 in file names and tags. The writer loops to a fixed 4, so the table must
// keep at least that many rows.
const ArtSet kSets[] = {
    {blush.lighter(0.2), cream, Rgb::hex(0xD9A77C)},
    {mint.lighter(0.3), sky.lighter(0.5), mint.darker(0.15)},
    {lavender.darker(0.25), lavender.lighter(0.4), lavender.darker(0.05)},
    {peach, butter.lighter(0.5), rose.lighter(0.2)},
};
// Indexed by shape - 1, so shape 1 is the longest plank.
const int kPlankWidths[] = {250, 190, 140};

// Here index counts from 0, one less than the set's number and tag.
Canvas background(const ArtSet& set, int index) {
    Canvas c(680, 1024);
    cairo_t* cr = c.cr();
    minigame_art::verticalGradient(cr, 0, 0, 680, 1024, set.skyTop, set.skyBottom);
    // Soft floating shapes, a different kind in each set.
    for (int i = 0; i < 14; ++i) {
        // A scattered but repeatable layout: the second coordinate steps by a square.
        const double x = 40 + (i * 137 + index * 53) % 600, y = 60 + (i * i * 71 + i * 29 + index * 97) % 900;
        // Radii cycle through 14, 22, 30 and 38; the largest still fits inside the canvas at the
        // extremes of x and y.
        const double r = 14 + (i % 4) * 8;
        // Sets 1 and 3 get circles, sets 2 and 4 get stars.
        if (index % 2 == 0) {
            d::paint(cr, [=](cairo_t* k) { d::circle(k, x, y, r); }, d::Style{.fill = cream, .outline = 0, .shadow = 0, .alpha = 0.45});
        } else {
            d::paint(cr, [=](cairo_t* k) { d::star(k, x, y, r, r * 0.45, 5); }, d::Style{.fill = butter.lighter(0.4), .outline = 0, .shadow = 0, .alpha = 0.6});
        }
    }
    return c;
}

Canvas plank(const ArtSet& set, int width) {
    Canvas c(width, 44);
    cairo_t* cr = c.cr();
    d::paint(cr, [width](cairo_t* k) { d::roundRect(k, 4, 4, width - 8, 32, 12); }, d::Style{.fill = set.plank, .outline = 4, .shadow = 4, .gloss = true});
    // Slanted grain marks. A mark is 14 wide, so stopping before width - 20 keeps it inside the
    // body, which ends at width - 4. The widths 250, 190 and 140 get 5, 4 and 2 marks.
    for (double x = 30; x < width - 20; x += 46) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x + 14, 28);
        d::line(cr, set.plank.darker(0.25), 2.5);
    }
    return c;
}

// The cap colour also paints the heart on the label, so the two match.
struct BottleLook {
    Rgb glass, liquid, cap;
    double neck;  // neck width as a share of the body
};
const BottleLook kBottles[] = {
    {cream, cream, sky, 0.5},                   // milk
    {peach.lighter(0.5), peach, mint, 0.6},     // orange juice
    {mint.lighter(0.5), mint, rose, 0.4},       // soda
    {lavender.lighter(0.5), lavender, butter, 0.35},  // potion
    {blush.lighter(0.5), rose, cream, 0.55},     // strawberry milk
    {sky.lighter(0.5), sky, peach, 0.45},        // water
    {butter.lighter(0.5), butter, lavender, 0.5},    // lemonade
    {skin, peach.darker(0.2), rose, 0.65},       // cocoa
};

Canvas bottle(const BottleLook& look) {
    Canvas c(64, 140);
    cairo_t* cr = c.cr();
    // The share is taken of 40, not of the 56-wide body: 0.5 gives a neck of 20, from x 22 to 42.
    const double neck = 40 * look.neck;
    auto shape = [neck](cairo_t* k) {
        cairo_move_to(k, 32 - neck / 2, 18);
        cairo_line_to(k, 32 + neck / 2, 18);
        cairo_line_to(k, 32 + neck / 2, 40);
        // The shoulder widens from the neck to the body's full width at x 60; the curve on the
        // left mirrors it.
        cairo_curve_to(k, 60, 52, 60, 58, 60, 70);
        cairo_line_to(k, 60, 126);
        cairo_curve_to(k, 60, 136, 4, 136, 4, 126);
        cairo_line_to(k, 4, 70);
        cairo_curve_to(k, 4, 58, 4, 52, 32 - neck / 2, 40);
        cairo_close_path(k);
    };
    d::paint(cr, shape, d::Style{.fill = look.glass, .outline = 4, .shadow = 0, .gloss = true});
    // The liquid is not clipped to the glass. It stays inside because its box keeps 5 away from
    // the body's sides at x 4 and 60, so check it when changing the outline.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 9, 74, 46, 56, 10); }, d::Style{.fill = look.liquid, .outline = 0, .shadow = 0, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 84, 44, 24, 6); }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::heart(k, 32, 96, 14); }, d::Style{.fill = look.cap, .outline = 1.5, .shadow = 0});
    // Painted last and 3 wider than the neck on both sides, so it covers the neck's top edge at y
    // 18.
    d::paint(cr, [neck](cairo_t* k) { d::roundRect(k, 32 - neck / 2 - 3, 6, neck + 6, 16, 5); }, d::Style{.fill = look.cap, .outline = 3.5, .shadow = 0, .gloss = true});
    return c;
}

Canvas scoreBanner() {
    Canvas c(300, 110);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 8, 284, 90, 40); }, d::Style{.fill = cream, .outline = 5, .shadow = 6});
    // The star keeps to the left, leaving room for the score label that the scene adds.
    minigame_art::starIcon(cr, 60, 52, 52);
    return c;
}

}  // namespace

void writeRongPingZiAssets(Package& pkg) {
    // Ends with a slash for joining file names; the shared writers below add their own, so they
    // get the folder without it.
    const std::string dir = "minigame/rongpingzi/";
    SceneNode bg = SceneNode::node("root").size(680, 1024);
    for (int set = 1; set <= 4; ++set) {
        const std::string picture = dir + "bg" + std::to_string(set) + ".png";
        pkg.writePng(picture, background(kSets[set - 1], set - 1));
        // All four backgrounds fill the same area, so the tag is what tells them apart.
        bg.add(SceneNode::sprite("bg" + std::to_string(set), picture).at(340, 512).tag(set));
        for (int shape = 1; shape <= 3; ++shape) {
            pkg.writePng(dir + "tiaoban" + std::to_string(shape) + "_" + std::to_string(set) + ".png",
                         plank(kSets[set - 1], kPlankWidths[shape - 1]));
        }
    }
    writeScene(pkg, dir + "rongpingzi_bg.csb", bg, {.canvasWidth = 680});
    for (int i = 1; i <= 8; ++i) pkg.writePng(dir + "pingzi" + std::to_string(i) + ".png", bottle(kBottles[i - 1]));

    pkg.writePng(dir + "score_banner.png", scoreBanner());
    SceneNode ui = SceneNode::node("root").size(680, 1024);
    ui.add(SceneNode::sprite("score_banner", dir + "score_banner.png").at(340, 930));
    // Placed 30 right of the banner's centre to balance the star, and 2 above it, which is the
    // middle of the banner's body (y 53 of 110).
    ui.add(SceneNode::label("score", "fonts/digits.fnt", "0").at(370, 932));
    writeScene(pkg, dir + "rongpingzi.csb", ui, {.canvasWidth = 680});

    pkg.writePng(dir + "A2.png", minigame_art::pauseButton(sky.darker(0.1)));
    minigame_art::writeDialogs(pkg, "minigame/rongpingzi", sky.darker(0.1));
    // The rows reuse pictures written above, scaled to fit the card's circles, 136 across: the
    // bottle becomes 32 × 70 and the longest plank 100 wide.
    minigame_art::writeHowToPlay(pkg, "minigame/rongpingzi", sky.darker(0.1),
                                 {"minigame/rongpingzi/pingzi1.png", 0.5, "FLICK THE BOTTLE", "A SHORT SWIPE UP"},
                                 {"minigame/rongpingzi/tiaoban1_1.png", 0.4, "LAND ON THE", "NEXT PLANK"});
}

}  // namespace assetgen
