// The wardrobe's clothes, drawn on the girl's figure (dress_design.h): dresses, tops, bottoms,
// shoes and socks. Each item number has its own colour and cut, so the list shows ten different
// dresses, and a red dress looks like a red dress wherever it is drawn.
#include "tools/assetgen/dress_clothes.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"

#include <cmath>

namespace assetgen::dress {

using namespace palette;
namespace d = draw;

namespace {

d::Style cloth(Rgb c) { return {.fill = c, .outline = 3, .shadow = 0}; }
// Picks a trim that stands out from the cloth: (0.9, 0.9, 0.7) adds up to 2.5 and gets rose, while
// anything at or below 2.4 gets cream.
Rgb trimOf(Rgb c) { return c.r + c.g + c.b > 2.4 ? rose : cream; }

/// A small print repeated over the current clip: dots, stripes, hearts or stars.
enum class Print { None, Dots, Stripes, Hearts, Stars };

// Rows are counted from the top of the area, not of the garment, so pieces painted with the same
// area carry one continuous pattern. The caller must have set the clip, since the marks cover the
// whole area.
void paintPrint(cairo_t* cr, Print print, const Box& area, Rgb ink) {
    switch (print) {
        case Print::None: break;
        case Print::Dots:
            for (double y = area.y0 + 10; y < area.y1; y += 26) {
                // Every other row shifts by half a step. This works because the divisor equals the
                // row distance: y = 10, 36, 62 give row numbers 0, 1, 2. Change both together,
                // here and in the hearts and stars below.
                for (double x = area.x0 + (int(y) / 26 % 2) * 13; x < area.x1; x += 26) {
                    cairo_new_path(cr);
                    d::circle(cr, x, y, 4.5);
                    d::setColor(cr, ink, 0.9);
                    cairo_fill(cr);
                }
            }
            break;
        case Print::Stripes:
            // Stripes 8 high every 24 leave gaps of 16.
            for (double y = area.y0 + 12; y < area.y1; y += 24) {
                d::setColor(cr, ink, 0.8);
                cairo_rectangle(cr, area.x0, y, area.w(), 8);
                cairo_fill(cr);
            }
            break;
        case Print::Hearts:
            for (double y = area.y0 + 14; y < area.y1; y += 34) {
                for (double x = area.x0 + 10 + (int(y) / 34 % 2) * 17; x < area.x1; x += 34) {
                    cairo_new_path(cr);
                    d::heart(cr, x, y, 12);
                    d::setColor(cr, ink, 0.9);
                    cairo_fill(cr);
                }
            }
            break;
        case Print::Stars:
            for (double y = area.y0 + 14; y < area.y1; y += 36) {
                for (double x = area.x0 + 12 + (int(y) / 36 % 2) * 18; x < area.x1; x += 36) {
                    cairo_new_path(cr);
                    d::star(cr, x, y, 8, 3.5);
                    d::setColor(cr, ink, 0.95);
                    cairo_fill(cr);
                }
            }
            break;
    }
}

/// Fills a shape in a colour, with a print clipped to it and an outline on top.
void paintCloth(cairo_t* cr, const d::Path& shape, Rgb colour, Print print, Rgb ink) {
    // This first pass lays down the gradient and an outline; the print then covers the inner half
    // of that outline.
    d::paint(cr, shape, cloth(colour));
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    // Clipping uses up the path and lasts until the restore, so the shape is built again for the
    // final outline, which must be drawn unclipped to keep its full width.
    cairo_clip(cr);
    // The whole figure is passed as the area, so stripes on a sleeve line up with those on the
    // body.
    paintPrint(cr, print, {0, 0, double(kFigureW), double(kFigureH)}, ink);
    cairo_restore(cr);
    cairo_new_path(cr);
    shape(cr);
    d::line(cr, colour.darker(0.45), 3);
}

struct DressCut {
    double hemY, hemHalf;  // where the skirt ends and how wide it flares there
    bool sleeves;
    Print print;
    bool bow;
};

// Numbers count from 1 and wrap after ten, so 11 has the cut of 1. n must be at least 1, or the
// index falls before the table. Number 3, for example, is sleeveless with hearts and a hem at 680
// that reaches 130 to each side.
DressCut dressCut(int n) {
    static const DressCut kCuts[] = {
        {660, 118, false, Print::None, true},     {640, 100, true, Print::Dots, false},
        {680, 130, false, Print::Hearts, false},  {620, 92, true, Print::None, true},
        {670, 112, false, Print::Stripes, false}, {650, 124, true, Print::Stars, true},
        {600, 88, false, Print::Dots, false},     {680, 104, true, Print::None, false},
        {650, 116, false, Print::Hearts, true},   {630, 96, true, Print::Stripes, false},
    };
    return kCuts[(n - 1) % 10];
}

// side is -1 or 1 and mirrors the sleeve; length is measured down from the shoulder line. The
// inner edge lies within the body, to be covered by the bodice.
void sleevesPath(cairo_t* k, double side, double length) {
    const double x = kMidX + side * kShoulderHalf;
    cairo_new_sub_path(k);
    cairo_move_to(k, x - side * 22, kShoulderY - 6);
    cairo_curve_to(k, x + side * 16, kShoulderY - 10, x + side * 26, kShoulderY + 20, x + side * 24, kShoulderY + length);
    cairo_line_to(k, x - side * 4, kShoulderY + length + 6);
    cairo_line_to(k, x - side * 12, kShoulderY + 24);
    cairo_close_path(k);
}

// The neckline is two mirrored curves that meet in the middle at kShoulderY + 16. The sides then
// narrow to kWaistHalf + 4 at bottomY, the same half width at which the dress skirt starts.
void bodicePath(cairo_t* k, double bottomY) {
    cairo_move_to(k, kMidX - kShoulderHalf + 8, kShoulderY - 2);
    cairo_curve_to(k, kMidX - 30, kShoulderY - 10, kMidX - 20, kShoulderY + 14, kMidX, kShoulderY + 16);
    cairo_curve_to(k, kMidX + 20, kShoulderY + 14, kMidX + 30, kShoulderY - 10, kMidX + kShoulderHalf - 8, kShoulderY - 2);
    cairo_curve_to(k, kMidX + kWaistHalf + 14, 330, kMidX + kWaistHalf + 2, 380, kMidX + kWaistHalf + 4, bottomY);
    cairo_line_to(k, kMidX - kWaistHalf - 4, bottomY);
    cairo_curve_to(k, kMidX - kWaistHalf - 2, 380, kMidX - kWaistHalf - 14, 330, kMidX - kShoulderHalf + 8, kShoulderY - 2);
    cairo_close_path(k);
}

// Draws the top edge, the right side, the hem from right to left and then the left side. scallops
// must be at least 1.
void skirtPath(cairo_t* k, double topY, double topHalf, double hemY, double hemHalf, int scallops) {
    cairo_move_to(k, kMidX - topHalf, topY);
    cairo_line_to(k, kMidX + topHalf, topY);
    cairo_curve_to(k, kMidX + topHalf + 20, topY + 60, kMidX + hemHalf, hemY - 60, kMidX + hemHalf, hemY);
    // With hemHalf = 118 and 6 scallops each is about 39.3 wide, and the last one ends exactly at
    // the left corner.
    const double step = 2 * hemHalf / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x = kMidX + hemHalf - i * step;
        // Handles 12 below the hem make each scallop hang 9 below hemY. A single scallop becomes
        // one shallow curve across the whole hem.
        cairo_curve_to(k, x - step * 0.2, hemY + 12, x - step * 0.8, hemY + 12, x - step, hemY);
    }
    cairo_curve_to(k, kMidX - hemHalf, hemY - 60, kMidX - topHalf - 20, topY + 60, kMidX - topHalf, topY);
    cairo_close_path(k);
}

void waistBow(cairo_t* cr, double y, Rgb colour) {
    // Both loops form one path, so gradient and highlight run across the bow as a whole; the knot
    // then hides the point where they meet.
    d::paint(cr, [&](cairo_t* k) {
        d::polygon(k, {{kMidX, y}, {kMidX - 24, y - 14}, {kMidX - 22, y + 14}});
        d::polygon(k, {{kMidX, y}, {kMidX + 24, y - 14}, {kMidX + 22, y + 14}});
    }, d::Style{.fill = colour, .outline = 2.5, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::circle(k, kMidX, y, 6); }, d::Style{.fill = colour.lighter(0.3), .outline = 2, .shadow = 0});
}

}  // namespace

// Paints from back to front: sleeves, bodice, sash and bow. Sleeves stay plain even when the dress
// has a print.
void paintDressBodice(cairo_t* cr, int n) {
    const DressCut cut = dressCut(n);
    const Rgb colour = itemColour(n), ink = trimOf(colour);
    if (cut.sleeves) {
        for (double side : {-1.0, 1.0}) paintCloth(cr, [&](cairo_t* k) { sleevesPath(k, side, 44); }, colour, Print::None, ink);
    }
    paintCloth(cr, [](cairo_t* k) { bodicePath(k, kWaistY + 10); }, colour, cut.print, ink);
    d::setColor(cr, colour.darker(0.25));
    // The sash reaches from kWaistY to + 12 and hides the bodice's lower edge at + 10. The
    // rectangle can be added directly because paintCloth leaves the path empty.
    cairo_rectangle(cr, kMidX - kWaistHalf - 4, kWaistY, 2 * kWaistHalf + 8, 12);
    cairo_fill(cr);
    if (cut.bow) waistBow(cr, kWaistY + 6, ink);
}

void paintDressSkirt(cairo_t* cr, int n) {
    const DressCut cut = dressCut(n);
    const Rgb colour = itemColour(n), ink = trimOf(colour);
    // Top edge and half width repeat those of the bodice's lower edge, so the two parts meet
    // without a step. Change them together.
    paintCloth(cr, [&](cairo_t* k) { skirtPath(k, kWaistY + 10, kWaistHalf + 4, cut.hemY, cut.hemHalf, 6); }, colour,
               cut.print, ink);
    // The folds spread with the flare: for hemHalf = 100 they start 14 and 28 from the middle and
    // end at 36 and 72, stopping 8 above the hem.
    for (int i = 1; i <= 2; ++i) {  // folds
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, kMidX + side * 14 * i, kWaistY + 30);
            cairo_line_to(cr, kMidX + side * cut.hemHalf * 0.36 * i, cut.hemY - 8);
            d::line(cr, colour.darker(0.3), 2.5, 0.5);
        }
    }
}

void paintDress(cairo_t* cr, int n) {
    // The skirt has to come first, or it would cover the lower edge of the sash and the bow.
    paintDressSkirt(cr, n);
    paintDressBodice(cr, n);
}

// Sleeves, hem, print and decoration each follow the number by a different rule, which keeps the
// tops distinct. Number 6 has long sleeves, a hem at 470, stars and buttons; number 7 has short
// sleeves, a hem at 488, stripes and a heart.
void paintTop(cairo_t* cr, int n) {
    const Rgb colour = itemColour(n, 3), ink = trimOf(colour);
    static const Print kPrints[] = {Print::None, Print::Stripes, Print::Dots, Print::Hearts, Print::None,
                                    Print::Stars, Print::Stripes, Print::None, Print::Dots, Print::Hearts};
    const Print print = kPrints[(n - 1) % 10];
    const double sleeve = n % 3 == 0 ? 230 : n % 3 == 1 ? 60 : 0;  // long, short or no sleeves
    const double hem = 470 + (n % 2) * 18;
    if (sleeve > 0) {
        for (double side : {-1.0, 1.0}) {
            paintCloth(cr, [&](cairo_t* k) {
                const double x = kMidX + side * kShoulderHalf;
                cairo_new_sub_path(k);
                cairo_move_to(k, x - side * 24, kShoulderY - 6);
                // The cuff moves outwards by a tenth of the sleeve's length, so long sleeves
                // follow an arm held away from the body. The cuff is 28 wide at either length: 47
                // - 19 for the long sleeve, 30 - 2 for the short one.
                cairo_curve_to(k, x + side * 16, kShoulderY - 10, x + side * 30, kShoulderY + 30, x + side * (24 + sleeve * 0.1),
                               kShoulderY + sleeve);
                cairo_line_to(k, x + side * (sleeve * 0.1 - 4), kShoulderY + sleeve + 4);
                cairo_line_to(k, x - side * 14, kShoulderY + 30);
                cairo_close_path(k);
            }, colour, print == Print::Stripes ? print : Print::None, ink);
        }
    }
    // Painted after the sleeves so that the body covers their inner edges.
    paintCloth(cr, [&](cairo_t* k) {
        cairo_move_to(k, kMidX - kShoulderHalf + 4, kShoulderY - 4);
        cairo_curve_to(k, kMidX - 30, kShoulderY - 12, kMidX - 18, kShoulderY + 8, kMidX, kShoulderY + 10);
        cairo_curve_to(k, kMidX + 18, kShoulderY + 8, kMidX + 30, kShoulderY - 12, kMidX + kShoulderHalf - 4, kShoulderY - 4);
        cairo_curve_to(k, kMidX + kWaistHalf + 16, 340, kMidX + kWaistHalf + 6, 400, kMidX + kHipHalf - 4, hem);
        cairo_line_to(k, kMidX - kHipHalf + 4, hem);
        cairo_curve_to(k, kMidX - kWaistHalf - 6, 400, kMidX - kWaistHalf - 16, 340, kMidX - kShoulderHalf + 4, kShoulderY - 4);
        cairo_close_path(k);
    }, colour, print, ink);
    // The remainder 0 gives a collar, 2 gives buttons, and odd numbers get the heart.
    if (n % 4 == 0) {  // a collar
        for (double side : {-1.0, 1.0}) {
            d::paint(cr, [&](cairo_t* k) {
                d::polygon(k, {{kMidX, kShoulderY + 12}, {kMidX + side * 30, kShoulderY - 6}, {kMidX + side * 34, kShoulderY + 22}});
            }, d::Style{.fill = cream, .outline = 2.5, .shadow = 0});
        }
    } else if (n % 4 == 2) {  // buttons
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            d::circle(cr, kMidX, kShoulderY + 34 + i * 42, 4.5);
            d::setColor(cr, ink);
            cairo_fill(cr);
        }
    } else {  // a heart on the chest
        icons::heart(cr, kMidX, 340, 34, ink);
    }
}

// Compares the number itself without wrapping, so 12 would be a skirt although 2 is a pair of
// jeans.
bool isTrousers(int n) { return n == 2 || n == 4 || n == 5; }

void paintBottom(cairo_t* cr, int n) {
    const Rgb colour = n == 2 ? Rgb::hex(0x5C7FC2) : itemColour(n, 6), ink = trimOf(colour);
    const double top = kWaistY + 24;
    // Trousers are finished within this branch and return, so the skirt code below never sees
    // them.
    if (isTrousers(n)) {  // 2 jeans, 4 shorts, 5 cropped trousers
        const double end = n == 2 ? kAnkleY - 4 : n == 4 ? 590 : 820;
        paintCloth(cr, [&](cairo_t* k) {
            cairo_move_to(k, kMidX - kWaistHalf - 8, top);
            cairo_line_to(k, kMidX + kWaistHalf + 8, top);
            cairo_curve_to(k, kMidX + kHipHalf + 6, kHipY, kMidX + 48, 600, kMidX + 44, end);
            cairo_line_to(k, kMidX + 6, end);
            // The legs are 12 apart at the hem and 6 apart at the crotch, which lies 30 below the
            // hip line.
            cairo_line_to(k, kMidX + 3, kHipY + 30);
            cairo_line_to(k, kMidX - 3, kHipY + 30);
            cairo_line_to(k, kMidX - 6, end);
            cairo_line_to(k, kMidX - 44, end);
            cairo_curve_to(k, kMidX - 48, 600, kMidX - kHipHalf - 6, kHipY, kMidX - kWaistHalf - 8, top);
            cairo_close_path(k);
        }, colour, Print::None, ink);
        d::setColor(cr, colour.darker(0.3));
        // The waistband is as wide as the top edge, 2 * (kWaistHalf + 8), and covers its outline.
        // The skirts below use the same measure.
        cairo_rectangle(cr, kMidX - kWaistHalf - 8, top, 2 * kWaistHalf + 16, 12);
        cairo_fill(cr);
        if (n == 2) {  // jeans stitching
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, kMidX + side * 26, top + 20);
                cairo_line_to(cr, kMidX + side * 26, end - 10);
                const double dashes[] = {6, 5};
                // The dash belongs to the context and reaches the stroke inside d::line. Round
                // ends add 1 to both ends of each dash, so 6 on and 5 off shows as 8 and 3. It
                // must be cleared afterwards, or later lines would be dashed too.
                cairo_set_dash(cr, dashes, 2, 0);
                d::line(cr, butter, 2);
                cairo_set_dash(cr, nullptr, 0, 0);
            }
        }
        return;
    }
    // The second, fourth and fifth entries belong to the trouser numbers and keep the rest of the
    // table in step with n.
    static const Print kPrints[] = {Print::None, Print::None, Print::Dots, Print::None, Print::None,
                                    Print::Stripes, Print::Hearts, Print::None, Print::Stars, Print::Dots};
    // Number 7 gets a hem at 600 + 40 = 640, a flare of 92 + 30 = 122 and, being odd, seven
    // scallops; even numbers have one smooth curve.
    const double hem = 600 + (n % 3) * 40, flare = 92 + (n % 4) * 10;
    paintCloth(cr, [&](cairo_t* k) { skirtPath(k, top, kWaistHalf + 8, hem, flare, n % 2 ? 7 : 1); }, colour,
               kPrints[(n - 1) % 10], ink);
    d::setColor(cr, colour.darker(0.3));
    cairo_rectangle(cr, kMidX - kWaistHalf - 8, top, 2 * kWaistHalf + 16, 12);
    cairo_fill(cr);
    // Five pleats fan out from 14 apart at the waist to 0.38 of the flare apart at the hem; the
    // middle one stays vertical.
    for (int i = -2; i <= 2; ++i) {  // pleats
        cairo_new_path(cr);
        cairo_move_to(cr, kMidX + i * 14, top + 16);
        cairo_line_to(cr, kMidX + i * flare * 0.38, hem - 6);
        d::line(cr, colour.darker(0.3), 2.5, 0.5);
    }
}

// Four kinds repeat, so 5 is built like 1 but in its own colour. The body of the shoe takes the
// item's colour for each kind, and only details differ.
void paintShoes(cairo_t* cr, int n) {
    const Rgb colour = itemColour(n, 1);
    const int kind = (n - 1) % 4;  // mary janes, sneakers, boots, sandals with a bow
    for (double side : {-1.0, 1.0}) {
        const double cx = kMidX + side * 27, cy = kAnkleY + 26;
        if (kind == 2) {  // ankle boots
            // Shaft and foot are one path, and as both run the same way round, the fill joins
            // them. side moves the toe outwards on either foot.
            d::paint(cr, [&](cairo_t* k) {
                d::roundRect(k, cx - 20, kAnkleY - 22, 40, 48, 10);
                d::ellipse(k, cx + side * 4, cy + 4, 26, 16);
            }, cloth(colour));
        } else {
            d::paint(cr, [&](cairo_t* k) { d::ellipse(k, cx + side * 3, cy + 2, 25, 17); }, cloth(colour));
        }
        d::setColor(cr, colour.darker(0.5));  // the sole
        // Drawn over the body, the sole ends at cy + 20, level with the bottom of the boot and
        // just below the other shoes at cy + 19.
        cairo_rectangle(cr, cx - 24 + side * 3, cy + 14, 48, 6);
        cairo_fill(cr);
        if (kind == 0) {  // the strap
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18, cy - 6);
            cairo_line_to(cr, cx + 18, cy - 6);
            d::line(cr, colour.darker(0.4), 5);
        } else if (kind == 1) {  // laces on white sneakers with coloured toes
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 8, cy - 10 + i * 6);
                cairo_line_to(cr, cx + 8, cy - 10 + i * 6);
                d::line(cr, cream, 2.5);
            }
        } else if (kind == 3) {
            icons::heart(cr, cx + side * 4, cy - 6, 16, cream);
        }
    }
}

// Length follows odd or even and the print follows the remainder by three: 3 is a striped knee
// sock, 4 a plain ankle sock.
void paintSocks(cairo_t* cr, int n) {
    const Rgb colour = itemColour(n, 4), ink = trimOf(colour);
    const double top = n % 2 ? kKneeY - 30 : kAnkleY - 70;  // knee socks or ankle socks
    for (double side : {-1.0, 1.0}) {
        // Runs down the outer side, round the foot and up the inner side. Only the top edge
        // depends on the length; the foot hangs on kAnkleY, so both lengths fit the same foot.
        const auto shape = [&](cairo_t* k) {
            cairo_move_to(k, kMidX + side * 8, top);
            cairo_line_to(k, kMidX + side * 42, top);
            cairo_curve_to(k, kMidX + side * 40, top + 80, kMidX + side * 37, kAnkleY - 20, kMidX + side * 37, kAnkleY);
            cairo_curve_to(k, kMidX + side * 50, kAnkleY + 20, kMidX + side * 40, kAnkleY + 44, kMidX + side * 20, kAnkleY + 40);
            cairo_curve_to(k, kMidX + side * 8, kAnkleY + 36, kMidX + side * 10, kAnkleY + 10, kMidX + side * 13, kAnkleY);
            cairo_curve_to(k, kMidX + side * 11, top + 80, kMidX + side * 8, top + 40, kMidX + side * 8, top);
            cairo_close_path(k);
        };
        paintCloth(cr, shape, colour, n % 3 == 0 ? Print::Stripes : n % 3 == 1 ? Print::None : Print::Dots, ink);
        // The cuff comes last and covers the sock's top edge: it spans 7 to 43 from the middle,
        // the sock 8 to 42.
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, kMidX + side * 25 - 18, top - 4, 36, 14, 6); },
                 d::Style{.fill = colour.lighter(0.4), .outline = 2.5, .shadow = 0});
    }
}

}  // namespace assetgen::dress
