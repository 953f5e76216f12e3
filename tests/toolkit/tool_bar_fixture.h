// A small tool bar for the tool tests: one group "tool1" with two overlapping tools and their
// shadows, a decoration, a locked tool (its name and tag are in the lock table) and a box.
#pragma once

#include <string>
#include <vector>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "toolkit/tool_view.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace tessaluna::testing {

/// Records every hook; accepts drags with a copy of the tool's own picture when asked to.
class TestToolBar : public ToolView {
public:
    static TestToolBar* create() { return eng::make<TestToolBar>(); }
    void onRun() override {
        setUINode(MivoReaderManager::getNodeFromStudio("bar.csb", ALIGN_NONE, SCALE_NONE));
        addChild(getUINode());
    }
    bool onToolDropBegan(eng::Touch* touch) override {
        ++dropAsks;
        if (!acceptDrops) return false;
        setDropNode(getClickNode());
        onDropBegin(touch, "", false, false);
        return true;
    }
    void onToolDropMoved(eng::Touch*) override { ++dropMoves; }
    void onToolDropEnded(eng::Touch* touch) override {
        ++dropEnds;
        onDropEnd(touch);  // the copy flies back
    }
    void onToolClick(eng::Touch*) override {
        clicks.push_back(getClickNode()->getName());
        if (jumpOnClick) onToolClickJump();
    }
    /// A tool of the bar by name.
    eng::Node* tool(const std::string& name) {
        return getUINode()->getChildByName("tool")->getChildByName("tool1")->getChildByName(name);
    }

    bool acceptDrops = false;
    bool jumpOnClick = false;
    int dropAsks = 0, dropMoves = 0, dropEnds = 0;
    std::vector<std::string> clicks;
};

class ToolBarTest : public ToolkitTest {
protected:
    static constexpr eng::Vec2 kMeiBi{100, 100};      // tag 1, shadow below it
    static constexpr eng::Vec2 kOverlap{125, 100};    // on meibi and on kouhong, which lies above
    static constexpr eng::Vec2 kShadowOnly{100, 50};  // meibi's shadow alone
    static constexpr eng::Vec2 kDecoration{400, 100};
    static constexpr eng::Vec2 kLocked{300, 100};
    static constexpr eng::Vec2 kNothing{700, 900};

    void SetUp() override {
        ToolkitTest::SetUp();
        writePicture("tools/tool.png", 80, 80);
        writePicture("tools/shadow.png", 90, 30);
        writePicture("tools/flag.png", 20, 20);
        writePicture("tools/box.png", 60, 60);
        writePicture("2/3/meibi_j2.png", 20, 20);
        writePicture("2/3/meibi_j3.png", 20, 20);
        const std::string group =
            sprite("yingzi", 1, "tools/shadow.png", 100, 60) + "," +
            sprite("meibi", 1, "tools/tool.png", 100, 100,
                   R"("children": [)" + sprite("flag", -1, "tools/flag.png", 40, 40) + "]") + "," +
            sprite("yingzi", 2, "tools/shadow.png", 150, 60) + "," +
            sprite("kouhong", 2, "tools/tool.png", 150, 100) + "," +
            sprite("noclick", -1, "tools/tool.png", 400, 100) + "," +
            sprite("icon_prince_toufa", 2, "tools/tool.png", 300, 100) + "," +
            sprite("heziguan", 5, "tools/box.png", 500, 100) + "," +
            sprite("hezikai", 5, "tools/box.png", 500, 100);
        writeScene("bar.csb", node("tool", 0, 0, node("tool1", 0, 0, group)));
    }

    TestToolBar* newBar() { return show(TestToolBar::create()); }
};

}  // namespace tessaluna::testing
