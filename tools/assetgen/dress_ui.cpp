// The wardrobe's bar "3_ui.csb": a background strip along the bottom and three pages of round
// category buttons, each showing its category's first item - head items on page 1, clothes and
// the hand-held item on page 2, shoes and socks on page 3 ("tool3") - and the "up" arrow that
// brings the lowered bar back.
#include "tools/assetgen/dress_clothes.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/hair_design.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen {

using namespace palette;
using namespace dress;
namespace d = draw;

namespace {

constexpr int kPageWidth = 768;
constexpr double kBarY = 96.74;   // the strip's centre; the game moves it back here
constexpr double kButtonY = 104;  // button centres, page space
constexpr int kButtonSize = 140;

struct Button {
    const char* name;
    const char* label;
    Rgb fill;
    Canvas art;
};

/// A round category button: a coloured disc, the item's picture in a cream window, a label.
Canvas categoryButton(const Button& b) {
    Canvas c(kButtonSize, kButtonSize);
    cairo_t* cr = c.cr();
    const double cx = kButtonSize / 2.0, cy = 62, r = 58;
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy, r); }, d::Style{.fill = b.fill, .outline = 5, .shadow = 5});
    d::paint(cr, [&](cairo_t* k) { d::circle(k, cx, cy - 4, r - 14); }, d::Style{.fill = cream, .outline = 3, .shadow = 0});
    const double fit = std::min(76.0 / b.art.width(), 76.0 / b.art.height());
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 4);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, b.art.surface(), -b.art.width() / 2.0, -b.art.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
    d::label(cr, b.label, cx, cy + 58, 19, cream, plum, 5);
    return c;
}

Canvas itemArt(const Box& box, void (*paint)(cairo_t*, int), int n) {
    return paintBox(box, kHalfScale, [&](cairo_t* cr) { paint(cr, n); });
}

Canvas hairArt() {
    Canvas head(int(2 * kHairHalfWidth), int(2 * kHairHalfHeight));
    const Canvas back = hairPicture(1, HairLayer::Back, 1), front = hairPicture(1, HairLayer::Front, 1);
    const Canvas face = faceWithOpenEyes();
    head.paste(back, 0, 0);
    head.paste(face, kHairHalfWidth - face.width() / 2.0, kHairHalfHeight - face.height() / 2.0);
    head.paste(front, 0, 0);
    return head;
}

void writeStrip(Package& pkg) {
    Canvas c(kPageWidth, 200);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, -30, 12, kPageWidth + 60, 220, 46); },
             d::Style{.fill = blush.lighter(0.25), .outline = 5, .shadow = 4});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 18, 30, kPageWidth - 36, 150, 34); },
             d::Style{.fill = cream, .outline = 3, .shadow = 0});
    for (int i = 0; i < 12; ++i) icons::heart(cr, 32 + i * 64, 22, 12, rose.lighter(0.3));
    pkg.writePng("3/ui/bar_bg.png", c);
}

}  // namespace

void generateDressBar(Package& pkg) {
    writeStrip(pkg);
    std::vector<std::vector<Button>> pages(3);
    pages[0].push_back({"toufa", "HAIR", rose, hairArt()});
    pages[0].push_back({"erhuan", "EARRINGS", lavender, itemArt(kEarringBox, paintEarrings, 1)});
    pages[0].push_back({"xianglian", "NECKLACE", butter, itemArt(kNecklaceBox, paintNecklace, 1)});
    pages[0].push_back({"yanjing", "GLASSES", sky, itemArt(kGlassesBox, paintGlasses, 4)});
    pages[1].push_back({"lianyiqun", "DRESS", rose, itemArt(kDressBox, paintDress, 1)});
    pages[1].push_back({"shangyi", "TOP", mint, itemArt(kTopBox, paintTop, 1)});
    pages[1].push_back({"xiayi", "BOTTOM", sky, itemArt({kBottomBox.x0, kBottomBox.y0, kBottomBox.x1, 700}, paintBottom, 1)});
    pages[1].push_back({"shouchi", "HOLD", peach, itemArt({kHandItemBox.x0, kHandItemBox.y0 + 60, kHandItemBox.x1, kHandItemBox.y1}, paintHandItem, 2)});
    pages[2].push_back({"xie", "SHOES", lavender, itemArt(kShoesBox, paintShoes, 1)});
    pages[2].push_back({"wazi", "SOCKS", mint, itemArt({kMidX, kSocksBox.y0, kSocksBox.x1, kSocksBox.y1}, paintSocks, 3)});

    SceneNode tools = SceneNode::node("tool");
    for (size_t p = 0; p < pages.size(); ++p) {
        SceneNode page = SceneNode::node("tool" + std::to_string(p + 1)).size(kPageWidth, 200).at(double(p) * kPageWidth, 0);
        // Spread over the page's left part: the item list's frame covers the right one from 588
        // on (a 3:4 screen shows it over the bar).
        const double step = 540.0 / double(pages[p].size());
        for (size_t i = 0; i < pages[p].size(); ++i) {
            const Button& b = pages[p][i];
            const std::string picture = std::string("3/ui/btn_") + b.name + ".png";
            pkg.writePng(picture, categoryButton(b));
            // No tags: the lock table names items by name and number, and a category is no item.
            page.add(SceneNode::sprite(b.name, picture).at(40 + step * (double(i) + 0.5), kButtonY));
        }
        tools.add(std::move(page));
    }
    pkg.writePng("3/ui/up.png", icons::roundButton(rose, "UP", [](cairo_t* cr, double x, double y, double s) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -kPi / 2);
        icons::arrow(cr, 0, 0, s);
        cairo_restore(cr);
    }));

    SceneNode root = SceneNode::node("root").size(kPageWidth, 1024);
    root.add(SceneNode::sprite("bg", "3/ui/bar_bg.png").at(kPageWidth / 2.0, kBarY));
    root.add(std::move(tools));
    root.add(SceneNode::sprite("up", "3/ui/up.png").at(696, 70).opacity(1));
    writeScene(pkg, "3_ui.csb", root);
}

}  // namespace assetgen
