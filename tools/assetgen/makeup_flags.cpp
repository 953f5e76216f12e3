// The makeup tools' colour flags ("2/3/meibi_j1.png" … "2/3/kouhong_j12.png"): the little badge a
// painting tool wears to show the colour chosen for it. Each tool's twelve colours run from pastel to
// rich, in the order of its colour list; a flag shows its colour as a swatch shaped after the tool's
// mark (a pencil line, an ink drop, a lashed dot, a powder pan, a blush puff, a heart) with the item
// number in the lower-right corner.
#include "canvas.h"
#include "draw.h"
#include "package.h"
#include "parts.h"

#include <array>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kFlagSize = 40;
constexpr int kColoursPerTool = 12;

/// The mark a tool leaves, drawn as the swatch of its flags.
enum class Swatch { PencilLine, InkDrop, LashedDot, PowderPan, BlushPuff, Heart };

struct FlagSet {
    const char* prefix;  ///< picture name without the number and ".png"
    Swatch swatch;
    std::array<Rgb, kColoursPerTool> colours;  ///< item 1 first
};

const FlagSet kFlagSets[] = {
    {"2/3/meibi_j", Swatch::PencilLine,  // eyebrow pencil: blondes to browns, then greys
     {Rgb::hex(0xE2C08F), Rgb::hex(0xCFA574), Rgb::hex(0xBA8A5C), Rgb::hex(0xA47248), Rgb::hex(0x8C5C38),
      Rgb::hex(0x74482C), Rgb::hex(0x5E3A24), Rgb::hex(0x4A2E20), Rgb::hex(0xB8B0B4), Rgb::hex(0x918991),
      Rgb::hex(0x6A646E), Rgb::hex(0x423C48)}},
    {"2/3/yanxian_j", Swatch::InkDrop,  // eyeliner pencil: soft darks to deep inks
     {Rgb::hex(0x8E7A9E), Rgb::hex(0x2E2A33), Rgb::hex(0x5A3A28), Rgb::hex(0x6B3F7A), Rgb::hex(0x3B4A6B),
      Rgb::hex(0x2F5A7A), Rgb::hex(0x2E6B5E), Rgb::hex(0x3E6B3A), Rgb::hex(0x8A6A3A), Rgb::hex(0x7A2E4A),
      Rgb::hex(0x5E5E66), Rgb::hex(0x1E4E8C)}},
    {"2/3/jiemao_j", Swatch::LashedDot,  // mascara: blacks and browns, then blues and jewel tones
     {Rgb::hex(0x2A262E), Rgb::hex(0x4A4452), Rgb::hex(0x4B3326), Rgb::hex(0x6A4530), Rgb::hex(0x8A5E3E),
      Rgb::hex(0x2C3A66), Rgb::hex(0x3560A8), Rgb::hex(0x2F7FA8), Rgb::hex(0x2F6A55), Rgb::hex(0x5A3F8A),
      Rgb::hex(0x7A3F6A), Rgb::hex(0x1E2850)}},
    {"2/3/yanying_j", Swatch::PowderPan,  // eye shadow: the package's pastels, then richer earth and violet
     {blush, peach, butter, Rgb::hex(0xC9E8B5), mint, sky, Rgb::hex(0xB7C2F0), lavender, Rgb::hex(0xE2B0E4),
      Rgb::hex(0xD8B89A), Rgb::hex(0xB4875A), Rgb::hex(0x9C87C2)}},
    {"2/3/saihong_j", Swatch::BlushPuff,  // blush: pinks, peaches and corals, then berry
     {Rgb::hex(0xFAD0D6), blush, Rgb::hex(0xF5A8B8), Rgb::hex(0xF090A6), rose, peach, Rgb::hex(0xFBB08E),
      Rgb::hex(0xF79A7E), Rgb::hex(0xE88A8A), Rgb::hex(0xE6A4C4), Rgb::hex(0xC98AC0), Rgb::hex(0xD87090)}},
    {"2/3/kouhong_j", Swatch::Heart,  // lipstick: baby pinks through corals and reds to wine
     {Rgb::hex(0xF7B8C4), Rgb::hex(0xF49AB0), rose, Rgb::hex(0xE85D7E), Rgb::hex(0xF28C7C), Rgb::hex(0xEE6B5E),
      Rgb::hex(0xE0404F), Rgb::hex(0xC92A44), Rgb::hex(0xB02343), Rgb::hex(0xC2477A), Rgb::hex(0x9E2E5E),
      Rgb::hex(0x7E2440)}},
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
