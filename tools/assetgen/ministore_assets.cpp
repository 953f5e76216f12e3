// The unlock dialogs on the 680 x 1024 canvas: the buy dialog ("ministore/buy.csb": the player's
// coins against the price, a coin bar, buy / earn coins / close), the confirmation
// ("buyconfim.csb": yes / no), the not-enough-coins dialog ("buyfail.csb": earn coins / close)
// and the spinner shown while a rewarded video plays ("video_loading.png").
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <cmath>
#include <string>
#include <utility>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr SceneInfo k680{.canvasWidth = 680, .canvasHeight = 1024};
// Shared centre of the three dialogs: parts are placed as offsets from it, so changing it moves a
// whole dialog. Scene y grows upwards, whereas the canvases painted here count y downwards.
constexpr double kCentreX = 340, kCentreY = 520;

/// A dialog card with a ribbon title and a line of text under it.
Canvas panel(int w, int h, const char* title, const char* line, Rgb ribbon) {
    // The card leaves 8 pixels free at each side and 16 below, which gives the shadow room inside
    // the picture. For a 520 x 520 panel it spans x 8 to 512 and y 40 to 504.
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, 8, 40, w - 16, h - 56, 40); },
             d::Style{.fill = cream, .outline = 5, .shadow = 8});
    // Painted after the card so that it covers the card's top edge: the ribbon reaches from y 8 to
    // 82 and the card starts at 40. Its left edge and width are fractions of w that keep it
    // centred, since 0.18 + 0.64 / 2 = 0.5.
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, w * 0.18, 8, w * 0.64, 74, 37); },
             d::Style{.fill = ribbon, .outline = 5, .shadow = 4, .gloss = true});
    d::label(cr, title, w / 2.0, 46, 38, cream, plum, 6);
    d::label(cr, line, w / 2.0, 128, 26, plum.lighter(0.25), cream, 0);
    return c;
}

/// A wide pill button with a symbol on the left and a word.
Canvas pillButton(Rgb fill, const char* word, const icons::Icon& symbol) {
    // The pill spans y 6 to 82, so its middle is y 44, the height given to both symbol and word.
    // The radius of 38 is half the pill's height of 76 and makes the ends fully round.
    Canvas c(220, 92);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 6, 208, 76, 38); },
             d::Style{.fill = fill, .outline = 5, .shadow = 5, .gloss = true});
    symbol(cr, 50, 44, 46);
    d::label(cr, word, 136, 44, 30, cream, plum, 5);
    return c;
}

// The lambdas bring icons with different parameters to the one signature pillButton calls:
// context, x, y and size. The close and EARN pictures appear in both the buy and the
// not-enough-coins dialog, so they are written once here; writing a path twice counts as an error
// in Package.
void writeButtons(Package& pkg) {
    pkg.writePng("ministore/btn_buy.png", pillButton(mint, "BUY", [](cairo_t* cr, double x, double y, double s) {
        icons::coin(cr, x, y, s, "10");
    }));
    pkg.writePng("ministore/btn_minigame.png", pillButton(sky, "EARN", [](cairo_t* cr, double x, double y, double s) {
        icons::gamepad(cr, x, y, s);
    }));
    pkg.writePng("ministore/btn_yes.png", pillButton(mint, "YES", [](cairo_t* cr, double x, double y, double s) {
        icons::heart(cr, x, y, s);
    }));
    // The cross is drawn at 0.8 of the size pillButton passes in, 46 * 0.8 = 36.8, while the other
    // symbols use the full 46.
    pkg.writePng("ministore/btn_no.png", pillButton(lavender, "NO", [](cairo_t* cr, double x, double y, double s) {
        icons::cross(cr, x, y, s * 0.8);
    }));
    pkg.writePng("ministore/btn_close.png", icons::closeButton());
}

/// The coin bar: an empty groove, and the golden fill the loading bar shows a part of.
void writeBar(Package& pkg) {
    // Groove and fill are separate pictures that writeBuy places at the same point. The painted
    // fill is 356 wide against the groove's 372, which leaves a rim of 8 pixels at each end, so
    // resize both together.
    Canvas groove(380, 46);
    d::paint(groove.cr(), [](cairo_t* k) { d::roundRect(k, 4, 4, 372, 36, 18); },
             d::Style{.fill = lavender.lighter(0.55), .outline = 4, .shadow = 0});
    pkg.writePng("ministore/bar_bg.png", groove);
    Canvas fill(360, 28);
    d::paint(fill.cr(), [](cairo_t* k) { d::roundRect(k, 2, 2, 356, 24, 12); },
             d::Style{.fill = butter, .outline = 0, .shadow = 0, .gloss = true});
    // Star centres run from x 26 to 26 + 7 * 44 = 334, which leaves the same 26 pixels at both
    // ends of the 360-wide picture.
    for (int i = 0; i < 8; ++i) {  // little shine marks so a partly filled bar reads as coins
        d::paint(fill.cr(), [i](cairo_t* k) { d::star(k, 26 + i * 44, 14, 7, 3, 4); },
                 d::Style{.fill = cream, .outline = 0, .shadow = 0});
    }
    pkg.writePng("ministore/bar.png", fill);
}

void writeBuy(Package& pkg) {
    pkg.writePng("ministore/buy_bg.png", panel(520, 520, "UNLOCK", "Pay 10 coins for this item", blush));
    Canvas coins(120, 120);
    icons::coin(coins.cr(), 60, 60, 100, "$");
    pkg.writePng("ministore/coin_big.png", coins);

    // What the player has and what the item costs, each under its own caption on either side of
    // the coin (side by side with a slash between, "25 / 10" read as a fraction).
    for (const auto& [file, caption] : {std::pair{"ministore/caption_have.png", "YOU HAVE"},
                                        std::pair{"ministore/caption_price.png", "PRICE"}}) {
        Canvas c(200, 44);
        d::label(c.cr(), caption, 100, 22, 26, plum.lighter(0.25), cream, 0);
        pkg.writePng(file, c);
    }
    SceneNode buy = SceneNode::node("buy").size(680, 1024);
    buy.add(SceneNode::sprite("bg", "ministore/buy_bg.png").at(kCentreX, kCentreY));
    buy.add(SceneNode::sprite("coin", "ministore/coin_big.png").at(kCentreX, kCentreY + 40));
    buy.add(SceneNode::sprite("have", "ministore/caption_have.png").at(kCentreX - 140, kCentreY + 45));
    buy.add(SceneNode::sprite("price", "ministore/caption_price.png").at(kCentreX + 140, kCentreY + 45));
    buy.add(SceneNode::label("num", "fonts/digits.fnt", "0").at(kCentreX - 140, kCentreY - 5));
    buy.add(SceneNode::label("max", "fonts/digits.fnt", "10").at(kCentreX + 140, kCentreY - 5));
    buy.add(SceneNode::sprite("bar_bg", "ministore/bar_bg.png").at(kCentreX, kCentreY - 90));
    buy.add(SceneNode::loadingBar("progress", "ministore/bar.png", 0).at(kCentreX, kCentreY - 90));
    buy.add(SceneNode::sprite("buy", "ministore/btn_buy.png").at(kCentreX - 120, kCentreY - 185));
    buy.add(SceneNode::sprite("minigame", "ministore/btn_minigame.png").at(kCentreX + 120, kCentreY - 185));
    buy.add(SceneNode::sprite("close", "ministore/btn_close.png").at(kCentreX + 225, kCentreY + 200));
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(std::move(buy));
    writeScene(pkg, "ministore/buy.csb", root, k680);
}

// Uses "coin_big.png", which writeBuy generates. The 220-wide buttons stand 230 apart, at x 225
// and 455, leaving 10 pixels between the pictures.
void writeConfirm(Package& pkg) {
    pkg.writePng("ministore/buyconfim_bg.png", panel(500, 380, "SURE?", "Spend 10 coins to unlock it", butter));
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("bg", "ministore/buyconfim_bg.png").at(kCentreX, kCentreY));
    root.add(SceneNode::sprite("coin", "ministore/coin_big.png").at(kCentreX, kCentreY + 10).scale(0.8));
    root.add(SceneNode::sprite("yes", "ministore/btn_yes.png").at(kCentreX - 115, kCentreY - 110));
    root.add(SceneNode::sprite("no", "ministore/btn_no.png").at(kCentreX + 115, kCentreY - 110));
    writeScene(pkg, "ministore/buyconfim.csb", root, k680);
}

void writeFail(Package& pkg) {
    pkg.writePng("ministore/buyfail_bg.png", panel(500, 380, "OH NO!", "Not enough coins yet", lavender));
    Canvas empty(160, 110);
    // Centres are (40, 60), (80, 46) and (120, 60). The step of 40 is smaller than the size of 64,
    // so each later coin overlaps the one before, and the middle one sits 14 higher.
    for (int i = 0; i < 3; ++i) icons::coin(empty.cr(), 40 + i * 40, 60 - (i % 2) * 14, 64, "");
    pkg.writePng("ministore/coins_few.png", empty);
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("bg", "ministore/buyfail_bg.png").at(kCentreX, kCentreY));
    root.add(SceneNode::sprite("coins", "ministore/coins_few.png").at(kCentreX, kCentreY - 5));
    root.add(SceneNode::sprite("minigame", "ministore/btn_minigame.png").at(kCentreX, kCentreY - 110));
    root.add(SceneNode::sprite("close", "ministore/btn_close.png").at(kCentreX + 200, kCentreY + 140));
    writeScene(pkg, "ministore/buyfail.csb", root, k680);
}

/// A ring of dots growing and darkening round the circle about a soft centre: it reads as
/// "loading" whichever way it is turned.
void writeSpinner(Package& pkg) {
    Canvas c(200, 200);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::circle(k, 100, 100, 92); }, d::Style{.fill = cream, .outline = 5, .shadow = 0, .alpha = 0.9});
    const int dots = 12;
    // The fraction i / dots drives radius, colour and opacity together. Dot 0 has radius 8, pure
    // blush and alpha 0.3; dot 11 has radius about 12.6, nearly pure rose and alpha about 0.94.
    // The outermost reach, 66 + 12.6, stays inside the disc of radius 92.
    for (int i = 0; i < dots; ++i) {
        // Canvas y points down, so the angle runs clockwise: dot 0 lies at the right (166, 100)
        // and dot 3 at the bottom (100, 166).
        const double a = 2 * kPi * i / dots;
        const double x = 100 + 66 * std::cos(a), y = 100 + 66 * std::sin(a);
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 8 + 5.0 * i / dots); },
                 d::Style{.fill = rose.mix(blush, 1.0 - double(i) / dots), .outline = 2.5, .shadow = 0,
                          .alpha = 0.3 + 0.7 * i / dots});
    }
    d::softDot(cr, 100, 100, 40, blush.lighter(0.3));
    pkg.writePng("ministore/video_loading.png", c);
}

}  // namespace

// The steps share pictures only by path: the dialogs use the buttons from writeButtons, and the
// confirmation also uses the coin from writeBuy. Removing a step can therefore leave another
// dialog's sprite without its picture.
void generateMinistoreAssets(Package& pkg) {
    writeButtons(pkg);
    writeBar(pkg);
    writeBuy(pkg);
    writeConfirm(pkg);
    writeFail(pkg);
    writeSpinner(pkg);
}

}  // namespace assetgen
