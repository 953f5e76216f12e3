// Pictures of the gift story's letter and its hearts: the envelope lying in the box with its
// swipe arrow, the big envelope sealed and slit open, the line to slit along and the seal the
// knife starts from, the paper knife, the love letter, the folded paper heart, the heart card,
// the girl's glowing heart, the big beating heart, and the kiss that ends the story.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/gift_figures.h"
#include "tools/assetgen/gift_props.h"
#include "tools/assetgen/package.h"

#include <cmath>

namespace assetgen {

using namespace palette;
using namespace gift;
namespace d = draw;
namespace f = figures;

namespace {

const Rgb kPaper = cream;
const Rgb kEnvelope = blush.lighter(0.45);
const Rgb kSeal = rose;

/// A closed envelope filling w × h at (x, y): body, folds and a heart seal on the flap's tip.
void envelope(cairo_t* cr, double x, double y, double w, double h) {
    const double line = std::max(3.0, w / 110);
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, x, y, w, h, w * 0.04); }, d::Style{.fill = kEnvelope, .outline = line, .shadow = line});
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.02, y + h * 0.96);
    cairo_line_to(cr, x + w * 0.42, y + h * 0.55);
    cairo_move_to(cr, x + w * 0.98, y + h * 0.96);
    cairo_line_to(cr, x + w * 0.58, y + h * 0.55);
    d::line(cr, kEnvelope.darker(0.3), line * 0.7);
    d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{x + w * 0.02, y + h * 0.03}, {x + w * 0.98, y + h * 0.03}, {x + w * 0.5, y + h * 0.62}}); },
             d::Style{.fill = kEnvelope.lighter(0.3), .outline = line, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::heart(k, x + w * 0.5, y + h * 0.6, h * 0.26); }, d::Style{.fill = kSeal, .outline = line, .shadow = 2, .gloss = true});
}

void writeEnvelopes(Package& pkg) {
    Canvas small(260, 180);
    envelope(small.cr(), 6, 6, 248, 168);
    pkg.writePng("4/1/xin2.png", small);

    Canvas arrow(90, 50);  // swipe me to the right
    for (int i = 0; i < 2; ++i) {
        d::paint(arrow.cr(), [&](cairo_t* k) { d::polygon(k, {{8.0 + i * 36, 6}, {44.0 + i * 36, 25}, {8.0 + i * 36, 44}, {20.0 + i * 36, 25}}); },
                 d::Style{.fill = rose.lighter(0.1), .outline = 3, .shadow = 2});
    }
    pkg.writePng("4/1/jiantou.png", arrow);

    Canvas sealed(kLetterW, kLetterH);
    envelope(sealed.cr(), 8, 8, kLetterW - 16, kLetterH - 16);
    pkg.writePng("4/1/xin3.png", sealed);

    // Slit open along the top: a pink card with a heart peeks out of the cut.
    Canvas opened(kLetterW, kOpenLetterH);
    cairo_t* cr = opened.cr();
    const double top = kOpenLetterH - kLetterH + 8;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 70, 12, kLetterW - 140, top + 60, 14); }, d::Style{.fill = blush, .outline = 4, .shadow = 0});
    d::paint(cr, [&](cairo_t* k) { d::heart(k, kLetterW / 2.0, 62, 60); }, d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 8, top, kLetterW - 16, kLetterH - 16, 16); }, d::Style{.fill = kEnvelope, .outline = 4, .shadow = 4});
    cairo_new_path(cr);
    cairo_move_to(cr, 12, top + 4);
    for (int i = 0; i <= 24; ++i) cairo_line_to(cr, 12 + i * (kLetterW - 24) / 24.0, top + 4 + (i % 2) * 6);  // the cut edge
    d::line(cr, plum, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, kOpenLetterH - 14);
    cairo_line_to(cr, kLetterW / 2.0, top + kLetterH * 0.45);
    cairo_line_to(cr, kLetterW - 14, kOpenLetterH - 14);
    d::line(cr, kEnvelope.darker(0.3), 4);
    pkg.writePng("4/1/xin6.png", opened);

    Canvas mark(400, 16);  // slit along here
    cairo_save(mark.cr());
    const double dashes[] = {14, 9};
    cairo_set_dash(mark.cr(), dashes, 2, 0);
    cairo_new_path(mark.cr());
    cairo_move_to(mark.cr(), 6, 8);
    cairo_line_to(mark.cr(), 394, 8);
    d::line(mark.cr(), rose.darker(0.3), 6);
    cairo_restore(mark.cr());
    pkg.writePng("4/1/qiexian.png", mark);

    Canvas spot(56, 56);  // where the knife goes in: a twinkling ring
    d::softDot(spot.cr(), 28, 28, 27, butter, 0.8);
    cairo_new_path(spot.cr());
    d::circle(spot.cr(), 28, 28, 17);
    d::line(spot.cr(), rose.darker(0.2), 4);
    d::paint(spot.cr(), [](cairo_t* k) { d::star(k, 28, 28, 12, 5, 4); }, flat(cream, 2));
    pkg.writePng("4/1/xin4.png", spot);

    Canvas slit(400, 10);  // the cut the knife leaves behind
    d::paint(slit.cr(), [](cairo_t* k) { d::roundRect(k, 1, 2, 398, 6, 3); }, flat(plum, 0));
    pkg.writePng("4/1/qiekou.png", slit);
}

void writeKnife(Package& pkg) {
    Canvas knife(210, 64);  // a paper knife pointing left, its handle on the right
    cairo_t* cr = knife.cr();
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 6, 34);
        cairo_curve_to(k, 40, 18, 90, 16, 130, 20);
        cairo_line_to(k, 130, 44);
        cairo_curve_to(k, 90, 44, 40, 42, 6, 34);
        cairo_close_path(k);
    }, d::Style{.fill = sky.lighter(0.55), .outline = 3.5, .shadow = 2, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 124, 12, 12, 40, 5); }, flat(butter, 3));
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 134, 18, 70, 28, 14); }, d::Style{.fill = rose.lighter(0.1), .outline = 3.5, .shadow = 2, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::heart(k, 170, 32, 18); }, flat(cream, 2));
    pkg.writePng("4/1/dao.png", knife);
}

void writeHearts(Package& pkg) {
    Canvas page(380, 440);  // the love letter, unfolded
    cairo_t* cr = page.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 10, 360, 420, 20); }, d::Style{.fill = kPaper, .outline = 5, .shadow = 5});
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 250 + i * 34);
        cairo_line_to(cr, 330 - (i == 4 ? 110 : 0), 250 + i * 34);
        d::line(cr, lavender.darker(0.1), 5, 0.8);
    }
    d::label(cr, "I LOVE", 190, 80, 50, rose.lighter(0.15));
    d::label(cr, "YOU", 190, 136, 50, rose.lighter(0.15));
    d::paint(cr, [](cairo_t* k) { d::heart(k, 190, 200, 56); }, d::Style{.fill = rose, .outline = 3.5, .shadow = 2, .gloss = true});
    pkg.writePng("4/1/xin5.png", page);

    Canvas folded(240, 220);  // the letter folded into a paper heart
    d::paint(folded.cr(), [](cairo_t* k) { d::heart(k, 120, 112, 200); }, d::Style{.fill = kPaper, .outline = 5, .shadow = 4});
    cairo_new_path(folded.cr());
    cairo_move_to(folded.cr(), 120, 60);
    cairo_line_to(folded.cr(), 120, 200);
    d::line(folded.cr(), lavender.darker(0.1), 3, 0.8);
    d::paint(folded.cr(), [](cairo_t* k) { d::heart(k, 120, 112, 70); }, flat(rose.lighter(0.1), 3));
    pkg.writePng("4/1/zhixin.png", folded);

    Canvas card(150, 140);  // the heart card, lace-edged
    d::paint(card.cr(), [](cairo_t* k) { d::heart(k, 75, 72, 136); }, d::Style{.fill = cream, .outline = 4, .shadow = 4});
    d::paint(card.cr(), [](cairo_t* k) { d::heart(k, 75, 72, 110); }, d::Style{.fill = rose, .outline = 3, .shadow = 0, .gloss = true});
    d::label(card.cr(), "LOVE", 75, 66, 26, cream);
    pkg.writePng("4/1/xinka.png", card);

    Canvas chest(110, 100);  // the girl's own heart, glowing
    d::softDot(chest.cr(), 55, 50, 50, blush.lighter(0.3), 0.9);
    d::paint(chest.cr(), [](cairo_t* k) { d::heart(k, 55, 52, 64); }, d::Style{.fill = rose, .outline = 3.5, .shadow = 0, .gloss = true});
    pkg.writePng("4/1/xin_heart.png", chest);

    Canvas beating(130, 120);  // tap me: the big heart between them
    d::softDot(beating.cr(), 65, 60, 60, blush, 0.8);
    d::paint(beating.cr(), [](cairo_t* k) { d::heart(k, 65, 62, 100); }, d::Style{.fill = rose, .outline = 4.5, .shadow = 3, .gloss = true});
    d::paint(beating.cr(), [](cairo_t* k) { d::star(k, 44, 40, 10, 4, 4); }, flat(cream, 0));
    pkg.writePng("4/1/x_.png", beating);
}

void writeKiss(Package& pkg) {
    Canvas kiss(kKissW, kKissH);
    cairo_t* cr = kiss.cr();
    const double top = kKissH - 560, feet = kKissH - 20;
    // The girl leans in from the right, the boy from the left, their cheeks touching.
    cairo_save(cr);
    cairo_translate(cr, 360, feet);
    cairo_rotate(cr, -0.04);
    cairo_translate(cr, -360, -feet);
    f::girlStanding(cr, 360, top, f::Eyes::Happy);
    f::blushOver(cr, 360, top + 95, 70);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 200, feet);
    cairo_rotate(cr, 0.04);
    cairo_translate(cr, -200, -feet);
    f::boyStanding(cr, 200, top + 20, f::Eyes::Happy);
    f::blushOver(cr, 200, top + 110, 70);
    cairo_restore(cr);
    d::paint(cr, [&](cairo_t* k) { d::heart(k, 282, top + 120, 34); }, d::Style{.fill = rose, .outline = 3, .shadow = 0, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::heart(k, 280, 36, 62); }, d::Style{.fill = rose.lighter(0.1), .outline = 4, .shadow = 3, .gloss = true});
    d::paint(cr, [&](cairo_t* k) { d::heart(k, 206, 60, 30); }, d::Style{.fill = blush, .outline = 3, .shadow = 0});
    d::paint(cr, [&](cairo_t* k) { d::heart(k, 356, 58, 30); }, d::Style{.fill = blush, .outline = 3, .shadow = 0});
    pkg.writePng("4/1/qinwen.png", kiss);
}

}  // namespace

void writeLetterPictures(Package& pkg) {
    writeEnvelopes(pkg);
    writeKnife(pkg);
    writeHearts(pkg);
    writeKiss(pkg);
}

}  // namespace assetgen
