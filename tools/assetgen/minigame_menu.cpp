// The map's mini-game entry ("minigame/minigame.csb": the pulsing button and the coin count
// "num" on a coin pill) and the chooser ("minigame/selectgame.csb": a panel with one big button
// per game, each showing its game at a glance, and a close button).
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/scene.h"

#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

void coinIcon(cairo_t* cr, double cx, double cy, double s) { icons::coin(cr, cx, cy, s, "$"); }

/// A wide game button: coloured card, a round window on the left, the game's name on the right,
/// on one line or, when given two, on two (a long name keeps its full size that way, instead of
/// shrinking until its outline fills the letters).
Canvas gameButton(Rgb fill, const std::vector<std::string>& lines) {
    Canvas c(460, 150);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 8, 6, 444, 130, 40); }, d::Style{.fill = fill, .outline = 5, .shadow = 7, .gloss = true});
    d::paint(cr, [](cairo_t* k) { d::circle(k, 86, 71, 56); }, d::Style{.fill = cream, .outline = 4, .shadow = 0});
    const double left = 154, right = 428, size = lines.size() > 1 ? 38 : 36, lineStep = 42;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double width = d::labelWidth(cr, lines[i], size);
        const double fitted = width > right - left ? size * (right - left) / width : size;
        const double y = 72 + (double(i) - double(lines.size() - 1) / 2) * lineStep;
        d::label(cr, lines[i], (left + right) / 2, y, fitted, cream, plum, 6 * fitted / 36);
    }
    return c;
}

void writeChooser(Package& pkg) {
    {
        Canvas c(580, 700);
        cairo_t* cr = c.cr();
        d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 60, 560, 630, 50); }, d::Style{.fill = cream, .outline = 6, .shadow = 8});
        d::paint(cr, [](cairo_t* k) { d::roundRect(k, 90, 14, 400, 92, 42); }, d::Style{.fill = butter, .outline = 5, .shadow = 4, .gloss = true});
        icons::gamepad(cr, 145, 60, 56);
        d::label(cr, "MINI GAMES", 310, 60, 42, cream, plum, 6);
        pkg.writePng("minigame/select_panel.png", c);
    }
    // Each button's round window shows its game's star (fruit, mole, bottle) as a sprite on top.
    pkg.writePng("minigame/select_jieshuiguo.png", gameButton(peach, {"CATCH FRUIT"}));
    pkg.writePng("minigame/select_dadishu.png", gameButton(mint, {"WHACK-A-", "MOLE"}));
    pkg.writePng("minigame/select_rongpingzi.png", gameButton(sky, {"BOTTLE FLIP"}));
    {
        Canvas c(96, 96);
        d::paint(c.cr(), [](cairo_t* k) { d::circle(k, 48, 46, 40); }, d::Style{.fill = rose, .outline = 5, .shadow = 5, .gloss = true});
        icons::cross(c.cr(), 48, 46, 44);
        pkg.writePng("minigame/select_close.png", c);
    }
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("panel", "minigame/select_panel.png").at(340, 512));
    root.add(SceneNode::sprite("jieshuiguo", "minigame/select_jieshuiguo.png").at(340, 640));
    root.add(SceneNode::sprite("jieshuiguo_icon", "minigame/jieshuiguo/node1.png").at(193, 640).scale(0.85));
    root.add(SceneNode::sprite("dadishu", "minigame/select_dadishu.png").at(340, 475));
    root.add(SceneNode::sprite("dadishu_icon", "minigame/dishu/dishu1.png").at(193, 478).scale(0.8));
    root.add(SceneNode::sprite("rongpingzi", "minigame/select_rongpingzi.png").at(340, 310));
    root.add(SceneNode::sprite("rongpingzi_icon", "minigame/rongpingzi/pingzi1.png").at(193, 312).scale(0.75));
    root.add(SceneNode::sprite("close", "minigame/select_close.png").at(590, 820));
    writeScene(pkg, "minigame/selectgame.csb", root, {.canvasWidth = 680});
}

void writeEntry(Package& pkg) {
    pkg.writePng("minigame/coin_pill.png", minigame_art::badge(170, 64, butter.lighter(0.4), coinIcon));
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(SceneNode::sprite("minigame", "minigame/minigame_btn.png").at(340, 120));
    root.add(SceneNode::sprite("coin_pill", "minigame/coin_pill.png").at(340, 34));
    root.add(SceneNode::label("num", "fonts/digits.fnt", "0").scale(0.6).at(362, 36));
    writeScene(pkg, "minigame/minigame.csb", root, {.canvasWidth = 680});
}

}  // namespace

void writeMiniGameMenu(Package& pkg) {
    writeEntry(pkg);
    writeChooser(pkg);
}

}  // namespace assetgen
