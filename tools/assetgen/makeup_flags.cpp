// The makeup tools' colour flags ("2/3/meibi_j1.png" … "2/3/kouhong_j12.png"): the little badge a
// painting tool wears to show the colour chosen for it. Each tool's twelve colours run from pastel to
// rich, in the order of its colour list; a flag shows its colour as a swatch shaped after the tool's
// mark (a pencil line, an ink drop, a lashed dot, a powder pan, a blush puff, a heart) with the item
// number in the lower-right corner.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/makeup_colours.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <array>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kFlagSize = 40;
constexpr int kColoursPerTool = makeup::kColourCount;

/// The mark a tool leaves, drawn as the swatch of its flags.
enum class Swatch { PencilLine, InkDrop, LashedDot, PowderPan, BlushPuff, Heart };

struct FlagSet {
    const char* prefix;  ///< picture name without the number and ".png"
    Swatch swatch;
    const makeup::Colours& colours;  ///< item 1 first
};

const FlagSet kFlagSets[] = {
    {"2/3/meibi_j", Swatch::PencilLine, makeup::kBrow},
    {"2/3/yanxian_j", Swatch::InkDrop, makeup::kLiner},
    {"2/3/jiemao_j", Swatch::LashedDot, makeup::kLash},
    {"2/3/yanying_j", Swatch::PowderPan, makeup::kShadow},
    {"2/3/saihong_j", Swatch::BlushPuff, makeup::kBlush},
    {"2/3/kouhong_j", Swatch::Heart, makeup::kLip},
};

// The swatch sits a little up and left of the badge's middle, clear of the number.
constexpr double kBadgeX = 20, kBadgeY = 19, kBadgeRadius = 17;
constexpr double kSwatchX = 18, kSwatchY = 17;
constexpr double kNumberX = 30.5, kNumberY = 30.5, kNumberSize = 13;

void drawPencilLine(cairo_t* cr, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, kSwatchX, kSwatchY);
    cairo_rotate(cr, -0.7);
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -11, -4.5, 22, 9, 4.5); },
             d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
    cairo_restore(cr);
}

void drawInkDrop(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::drop(k, kSwatchX, kSwatchY + 5, 7.5); },
             d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
}

void drawLashedDot(cairo_t* cr, Rgb c) {
    const double r = 8.5, cx = kSwatchX, cy = kSwatchY + 2;
    for (double dx : {-6.0, 0.0, 6.0}) {  // three lashes fanning up from the dot
        cairo_new_path(cr);
        cairo_move_to(cr, cx + dx * 0.6, cy - r + 2);
        cairo_line_to(cr, cx + dx * 1.25, cy - r - 5.5);
        d::line(cr, c, 2.4);
    }
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, r); },
             d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
}

void drawPowderPan(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::circle(k, kSwatchX, kSwatchY, 11.5); },
             d::Style{.fill = lavender.lighter(0.55), .outline = 2, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::circle(k, kSwatchX, kSwatchY, 8.5); },
             d::Style{.fill = c, .outline = 1.5, .shadow = 0, .gloss = true});
}

void drawBlushPuff(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::circle(k, kSwatchX, kSwatchY, 11); },
             d::Style{.fill = c, .outline = 2, .shadow = 0});
    d::softDot(cr, kSwatchX - 1.5, kSwatchY - 1.5, 8, c.lighter(0.6), 0.9);
}

void drawHeart(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::heart(k, kSwatchX, kSwatchY + 1, 22); },
             d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
}

void drawSwatch(cairo_t* cr, Swatch swatch, Rgb c) {
    switch (swatch) {
    case Swatch::PencilLine: drawPencilLine(cr, c); break;
    case Swatch::InkDrop: drawInkDrop(cr, c); break;
    case Swatch::LashedDot: drawLashedDot(cr, c); break;
    case Swatch::PowderPan: drawPowderPan(cr, c); break;
    case Swatch::BlushPuff: drawBlushPuff(cr, c); break;
    case Swatch::Heart: drawHeart(cr, c); break;
    }
}

/// One flag: a cream badge with the item's swatch and its number.
Canvas flag(Swatch swatch, Rgb colour, int number) {
    Canvas c(kFlagSize, kFlagSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::circle(k, kBadgeX, kBadgeY, kBadgeRadius); },
             d::Style{.fill = cream, .outline = 2.5, .shadow = 1.5});
    drawSwatch(cr, swatch, colour);
    d::label(cr, std::to_string(number), kNumberX, kNumberY, kNumberSize, cream, plum, 3);
    return c;
}

}  // namespace

void generateMakeupFlags(Package& pkg) {
    for (const FlagSet& set : kFlagSets) {
        for (int n = 1; n <= kColoursPerTool; ++n) {
            pkg.writePng(set.prefix + std::to_string(n) + ".png", flag(set.swatch, set.colours[n - 1], n));
        }
    }
}

}  // namespace assetgen
