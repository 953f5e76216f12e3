// The makeup salon's colour lists: "2/2/<list>_ui0.png" to "_ui12.png" for the seven lists. Icon 0 of
// every list takes the feature off (the feature's mark, faded, under a slash); icons 1–12 show the mark
// in the colour they paint, the same colours as the face pictures and the tools' flags.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/makeup_colours.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// The tile, the marks and the slash use literal coordinates for a 100 by 100 canvas with y down,
// so changing this size alone would crop or pad the icons, not scale them.
constexpr int kIconSize = 100;
const Rgb kWhite{1, 1, 1};

using Mark = std::function<void(cairo_t*, Rgb)>;

void lensMark(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 50, 52, 38, 26); }, d::Style{.fill = kWhite, .outline = 3, .shadow = 0});
    // The iris spans y 30 to 74, inside the eye oval's 26 to 78, so it needs no clip.
    d::paint(cr, [](cairo_t* k) { d::circle(k, 50, 52, 22); }, d::Style{.fill = c, .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 50, 53, 9); }, d::Style{.fill = plum.darker(0.4), .outline = 0, .shadow = 0});
    d::softDot(cr, 43, 45, 6, kWhite);
}

void browMark(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 14, 64);
        // This curve is the brow's upper edge and the next one returns along the lower edge;
        // sharing both end points tapers the tips.
        cairo_curve_to(k, 30, 34, 62, 30, 88, 50);
        cairo_curve_to(k, 62, 42, 34, 48, 14, 64);
        cairo_close_path(k);
    }, d::Style{.fill = c, .outline = 3, .shadow = 0});
}

void shadowMark(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::circle(k, 50, 50, 32); }, d::Style{.fill = lavender.lighter(0.5), .outline = 3, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 50, 50, 24); }, d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
}

void linerMark(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 46, 56, 32, 18); }, d::Style{.fill = kWhite, .outline = 2.5, .shadow = 0});
    cairo_new_path(cr);
    // With y down, angles from 1.12 to 1.88 pi trace the top of the circle from left to right. The
    // line that follows continues from the arc's right end, near (78, 55), so lid and wing are one
    // stroke.
    cairo_arc(cr, 46, 68, 34, kPi * 1.12, kPi * 1.88);
    cairo_line_to(cr, 88, 36);
    d::line(cr, c, 7);
}

void lashMark(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, 50, 76, 34, kPi * 1.1, kPi * 1.9);
    d::line(cr, c, 5);
    for (int i = 0; i < 7; ++i) {
        // Seven lashes run from 1.15 to 1.85 pi, just inside the ends of the lid arc; i = 3 gives
        // 1.5 pi, a lash straight up from (50, 42) to (50, 24).
        const double a = kPi * (1.15 + 0.7 * i / 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + 34 * std::cos(a), 76 + 34 * std::sin(a));
        cairo_line_to(cr, 50 + 52 * std::cos(a), 76 + 52 * std::sin(a));
        d::line(cr, c, 3.5);
    }
}

void blushMark(cairo_t* cr, Rgb c) {
    d::softDot(cr, 50, 50, 40, c, 0.95);
    d::paint(cr, [](cairo_t* k) { d::circle(k, 50, 50, 20); }, d::Style{.fill = c, .outline = 2, .shadow = 0, .gloss = true});
}

void lipMark(cairo_t* cr, Rgb c) {
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 12, 50);
        // The two upper curves meet at (50, 40), which makes the dip in the upper lip.
        cairo_curve_to(k, 26, 28, 42, 30, 50, 40);
        cairo_curve_to(k, 58, 30, 74, 28, 88, 50);
        cairo_curve_to(k, 72, 80, 28, 80, 12, 50);
        cairo_close_path(k);
    }, d::Style{.fill = c, .outline = 3, .shadow = 0, .gloss = true});
}

/// One icon: a cream tile with the feature's mark; icon 0 shows the faded mark struck through.
Canvas icon(const Mark& mark, Rgb colour, bool none) {
    Canvas c(kIconSize, kIconSize);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 4, 4, 92, 92, 20); }, d::Style{.fill = cream, .outline = 3.5, .shadow = 2});
    if (!none) {
        mark(cr, colour);
        return c;
    }
    // The mark is finished on its own canvas and then pasted at 0.45, so it fades as one picture
    // and its overlapping shapes do not show through each other.
    Canvas faded(kIconSize, kIconSize);
    mark(faded.cr(), lavender.lighter(0.3));
    c.paste(faded, 0, 0, 0.45);
    cairo_new_path(cr);
    d::circle(cr, 50, 50, 30);
    // Each end lies 21 from the centre on both axes, about 29.7 away, so the slash just meets the
    // ring of radius 30.
    cairo_move_to(cr, 29, 71);
    cairo_line_to(cr, 71, 29);
    d::line(cr, rose, 7);
    return c;
}

struct IconSet {
    const char* prefix;
    // Held by reference, so the colour list must outlive the set.
    const makeup::Colours& colours;
    Mark mark;
};

}  // namespace

void generateMakeupIcons(Package& pkg) {
    const IconSet sets[] = {
        {"2/2/tongkong_ui", makeup::kLens, lensMark},   {"2/2/meiamo_ui", makeup::kBrow, browMark},
        {"2/2/yanying_ui", makeup::kShadow, shadowMark}, {"2/2/yanxian_ui", makeup::kLiner, linerMark},
        {"2/2/jiemao_ui", makeup::kLash, lashMark},      {"2/2/saihong_ui", makeup::kBlush, blushMark},
        {"2/2/kouhong_ui", makeup::kLip, lipMark},
    };
    for (const IconSet& set : sets) {
        // The lavender passed here has no effect, as icon() picks its own faded tint when none is
        // true.
        pkg.writePng(set.prefix + std::string("0.png"), icon(set.mark, lavender, true));
        for (int n = 1; n <= makeup::kColourCount; ++n) {
            // File numbers start at 1 and the list at 0, so icon 5 takes colours[4], as the face
            // pictures and flags do.
            pkg.writePng(set.prefix + std::to_string(n) + ".png", icon(set.mark, set.colours[n - 1], false));
        }
    }
}

}  // namespace assetgen
