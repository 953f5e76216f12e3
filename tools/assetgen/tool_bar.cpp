/*
 * Draws the tool bar's backdrop and builds the scene nodes that lie on it. Each inner list of
 * tools becomes one page-wide node, and each tool gets a shadow sprite with the same tag.
 */
#include "tools/assetgen/tool_bar.h"

#include "tools/assetgen/draw.h"

namespace assetgen::toolbar {

using namespace palette;
namespace d = draw;

namespace {
constexpr double kPageWidth = 768, kBarHeight = 236;
// Scene y grows upwards, unlike the cairo drawing below.
constexpr double kToolY = 128;   // tool centres, bar space
constexpr double kShadowY = 52;  // shadow centres, under the tools
}  // namespace

Canvas background(Rgb band) {
    Canvas c{int(kPageWidth), int(kBarHeight)};
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, -10, 40);
        // Each curve ends at i * 64, so the last scallop ends at 768. The shape runs on to -10 and
        // 246, which pushes its left and bottom outline out of the picture.
        for (int i = 0; i <= 12; ++i) cairo_curve_to(k, i * 64 - 42, 16, i * 64 - 22, 16, i * 64, 28);
        cairo_line_to(k, 778, 246);
        cairo_line_to(k, -10, 246);
        cairo_close_path(k);
    }, d::Style{.fill = band, .outline = 5, .shadow = 0});
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 24, 52, 720, 150, 36); }, d::Style{.fill = cream, .outline = 4, .shadow = 0});
    return c;
}

SceneNode pages(const std::vector<std::vector<Tool>>& toolPages, const std::string& shadowPicture, double span) {
    SceneNode tools = SceneNode::node("tool");
    // Not reset between pages, so tags stay unique across the bar.
    int tag = 1;
    for (size_t p = 0; p < toolPages.size(); ++p) {
        SceneNode page = SceneNode::node("tool" + std::to_string(p + 1)).size(kPageWidth, kBarHeight).at(p * kPageWidth, 0);
        const size_t count = toolPages[p].size();
        for (size_t i = 0; i < count; ++i, ++tag) {
            const Tool& t = toolPages[p][i];
            // Even gaps, ends included: span 768 with three tools gives 192, 384 and 576.
            const double x = span * double(i + 1) / double(count + 1);
            page.add(SceneNode::sprite("yingzi", shadowPicture).tag(tag).at(x, kShadowY));
            SceneNode tool = SceneNode::sprite(t.name, t.picture).tag(tag).at(x, kToolY).scale(t.scale);
            if (!t.flag.empty()) {
                SceneNode flag = SceneNode::sprite("flag", t.flag).at(t.flagX, t.flagY);
                if (t.flagScale != 1) flag.scale(t.flagScale);
                tool.add(std::move(flag));
            }
            page.add(std::move(tool));
        }
        tools.add(std::move(page));
    }
    return tools;
}

}  // namespace assetgen::toolbar
