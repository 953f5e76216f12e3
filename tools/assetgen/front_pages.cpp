// The front-page badges: privacy-policy badges (three looks told apart by tag, tag 2 shown) and the
// more-games badge of the home screen and of the top bar, all on the 680 × 1024 canvas.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

// Serves the privacy scene, which has no animation; the more-games scenes spell out their own info
// because they also need a duration.
constexpr SceneInfo k680{.canvasWidth = 680, .canvasHeight = 1024};

// The corner radius 29 is half the height of 58, which makes the ends full half circles. The shape
// stops at y 62 of 70, leaving room for the shadow below.
Canvas privacyBadge(Rgb fill) {
    Canvas c(250, 70);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 4, 4, 242, 58, 29); }, d::Style{.fill = fill, .outline = 4, .shadow = 4});
    icons::shield(cr, 36, 33, 36, mint);
    d::label(cr, "Privacy Policy", 142, 33, 22, cream, plum, 4.5);
    return c;
}

void writePrivacy(Package& pkg) {
    const Rgb looks[] = {sky, lavender, blush};
    SceneNode group = SceneNode::node("yinsizhengce").size(680, 1024);
    // The three sprites share one name and one place, so the tag is what tells them apart. Tags
    // count from 1 and the colours from 0: tag 2, the visible one, takes looks[1], lavender.
    for (int tag = 1; tag <= 3; ++tag) {
        std::string picture = "yinsizhengce/yinsi" + std::to_string(tag) + ".png";
        pkg.writePng(picture, privacyBadge(looks[tag - 1]));
        group.add(SceneNode::sprite("yinsi", picture).tag(tag).at(340, 52).visible(tag == 2));
    }
    SceneNode root = SceneNode::node("root").size(680, 1024);
    root.add(std::move(group));
    writeScene(pkg, "yinsizhengce/yinsizhengce_shuping.csb", root, k680);
}

// Writes the badge picture once and uses it in two scenes, which differ in where the sprite sits.
void writeMoreGames(Package& pkg) {
    Canvas c(140, 140);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::circle(k, 70, 67, 62); }, d::Style{.fill = sky, .outline = 5, .shadow = 5});
    cairo_new_path(cr);
    d::circle(cr, 70, 67, 54);
    d::line(cr, sky.lighter(0.6), 3);
    icons::gamepad(cr, 70, 52, 66);
    d::label(cr, "MORE", 70, 92, 19, cream, plum, 4);
    d::label(cr, "GAMES", 70, 113, 15, butter, plum, 3.5);
    pkg.writePng("moregames/moregame_yingyu.png", c);

    const int duration = 120;
    // Swings from -6 to 6 and back, with keys at 0, 60 and 120. The first and last keys are equal,
    // so a repeat has no jump. The last key falls on the duration given to both scenes; keep them
    // tied to the one constant.
    auto wobble = [&](SceneNode sprite) {
        return sprite.key("rotation", 0, -6).key("rotation", duration / 2, 6).key("rotation", duration, -6);
    };
    {  // Home-screen badge near the bottom-right corner.
        SceneNode root = SceneNode::node("root").size(680, 1024);
        root.add(wobble(SceneNode::sprite("moregames", "moregames/moregame_yingyu.png").at(590, 110)));
        writeScene(pkg, "moregames/moregames.csb", root, {.canvasWidth = 680, .canvasHeight = 1024, .duration = duration});
    }
    {  // Top-bar button: the bar places the view, so the badge sits on the view's origin.
        SceneNode root = SceneNode::node("root").size(680, 1024);
        root.add(wobble(SceneNode::sprite("moregames", "moregames/moregame_yingyu.png").at(0, 0)));
        writeScene(pkg, "moregames/moregames_btn.csb", root, {.canvasWidth = 680, .canvasHeight = 1024, .duration = duration});
    }
}

}  // namespace

void generateFrontPages(Package& pkg) {
    writePrivacy(pkg);
    writeMoreGames(pkg);
}

}  // namespace assetgen
