// Every screen keeps its buttons clear of each other on the shapes the game meets: a phone of
// 9:16 and of 9:20 in two densities, and a 3:4 tablet. One run per shape visits every scene (and
// the salon's and the wardrobe's item lists, which slide in over the tool bar), dumps the node
// tree and takes a picture; the controls are read from the dump's on-screen boxes: the top bar's
// buttons, the tools of the bar's page in view, the list's frame, and each scene's own buttons.
// Round buttons fill their boxes' corners with nothing, so two boxes count as touching only when
// they still meet after each gives up 15 % of its shorter side on every edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

using nlohmann::json;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

struct Screen {
    std::string name;                  // the dump's and the picture's file name
    std::string reach;                 // script lines that bring it up
    std::vector<std::string> buttons;  // node names of the scene's own buttons
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"home", "goto 2\nwait 4\n", {"start", "common", "moregame", "moregames", "yinsi"}},
        {"map", "goto 3\nwait 4\n", {"step", "jiangbei", "minigame"}},
        {"spa", "goto 4\nwait 4\n", {}},
        {"salon", "goto 5\nwait 4\n", {}},
        {"salon-list", "tap-node tool1/meibi\nwait 1\n", {}},
        {"wardrobe", "goto 6\nwait 4\n", {}},
        {"wardrobe-list", "tap-node tool1/yanjing\nwait 1\n", {}},
        {"gift", "goto 7\nwait 4\n", {"tishi", "nan_zhan", "fangshou"}},
        {"show", "goto 8\nwait 4\n", {}},
        {"trophies", "goto 9\nwait 4\n", {"jiangbeihui"}},
    };
    return all;
}

struct Control {
    std::string path;
    float x0, y0, x1, y1;
};

/// A tool of a paged bar: a child of "tool1", "tool2", … other than its shadow.
bool isTool(const std::string& parent, const std::string& name) {
    return parent.size() > 4 && parent.rfind("tool", 0) == 0 &&
           std::all_of(parent.begin() + 4, parent.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           name != "yingzi";
}

class ControlFinder {
public:
    ControlFinder(const std::vector<std::string>& buttons, float width, float height)
        : buttons_(buttons), width_(width), height_(height) {}

    std::vector<Control> find(const json& dump) {
        for (const char* layer : {"main", "button", "ui"}) walk(dump["layers"][layer], std::string("@") + layer, "", layer);
        return found_;
    }

private:
    void add(const std::string& path, const json& node) {
        const json& b = node["bbox"];
        Control c{path, b[0], b[1], b[0].get<float>() + b[2].get<float>(), b[1].get<float>() + b[3].get<float>()};
        // Only what lies on the screen: other pages of a bar wait beside it.
        if (c.x1 <= c.x0 || c.y1 <= c.y0 || c.x1 <= 0 || c.y1 <= 0 || c.x0 >= width_ || c.y0 >= height_) return;
        found_.push_back(c);
    }

    bool isSceneButton(const std::string& name, const json& children) const {
        if (std::find(buttons_.begin(), buttons_.end(), name) == buttons_.end()) return false;
        // A holder named like its buttons ("step" around "step#1" …) is not one itself.
        return std::none_of(children.begin(), children.end(), [&](const json& c) { return c.value("name", "") == name; });
    }

    void walk(const json& node, const std::string& path, const std::string& parent, const std::string& layer) {
        if (!node.value("visible", true) || node.value("opacity", 255) <= 1) return;
        const std::string name = node.value("name", "");
        const std::string type = node.value("type", "");
        const std::string here = path + "/" + (name.empty() ? type : name);
        const json& children = node.contains("children") ? node["children"] : json::array();
        if (layer == "button") {
            if (type == "menu-item" || name == "moregames") return add(here, node);
        } else {
            // A list: its frame is the control (the icons scroll inside it).
            for (const json& c : children)
                if (c.value("name", "") == "quyu")
                    for (const json& frame : children)
                        if (frame.value("name", "") == "bg" && frame.value("visible", true)) return add(here + "/list", frame);
            if (isSceneButton(name, children)) return add(here + "#" + std::to_string(node.value("tag", -1)), node);
            if (isTool(parent, name)) return add(here, node);
        }
        if (type == "armature" || type == "render-texture" || type == "particle") return;
        for (const json& c : children) walk(c, here, name, layer);
    }

    const std::vector<std::string>& buttons_;
    float width_, height_;
    std::vector<Control> found_;
};

bool touch(const Control& a, const Control& b) {
    auto inner = [](const Control& c) {
        const float m = 0.15f * std::min(c.x1 - c.x0, c.y1 - c.y0);
        return Control{c.path, c.x0 + m, c.y0 + m, c.x1 - m, c.y1 - m};
    };
    const Control p = inner(a), q = inner(b);
    return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
}

std::string describe(const Control& c) {
    std::ostringstream s;
    s << c.path << " [" << int(c.x0) << ", " << int(c.y0) << " - " << int(c.x1) << ", " << int(c.y1) << "]";
    return s.str();
}

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class LayoutClearanceTest : public ::testing::TestWithParam<Shape> {};

TEST_P(LayoutClearanceTest, EveryScreenKeepsItsButtonsClearOfEachOther) {
    const Shape shape = GetParam();
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    const ScriptRun folder;
    std::string script = "wait 3.5\n";
    for (const Screen& s : screens()) script += s.reach + folder.dump(s.name) + folder.shot(s.name);
    RunResult r = folder.run(script, {.size = size}, "screens.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    for (const Screen& s : screens()) {
        const json dump = folder.state(s.name);
        const std::vector<Control> controls =
            ControlFinder(s.buttons, float(shape.width), float(shape.height)).find(dump);
        EXPECT_GE(controls.size(), 3u) << s.name << " at " << size << ": too few controls found to judge";
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(touch(controls[i], controls[j]))
                    << s.name << " at " << size << ": " << describe(controls[i]) << " meets " << describe(controls[j])
                    << " (see " << folder.file(s.name + ".png").string() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutClearanceTest,
                         ::testing::Values(Shape{540, 960}, Shape{720, 1600}, Shape{768, 1024}, Shape{1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& row) {
                             return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

}  // namespace
}  // namespace e2e
