// A launched game showing the facial spa, on the generated demo package, in a 768 x 1024
// window (so design units are window points), with one finger to drag the spa's tools.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "painting/mivo_draw_manager.h"
#include "steps/spa/mask_tool_view.h"
#include "steps/spa/mask_view.h"
#include "tests/support/game_fixture.h"

namespace spa::testing {

class SpaTest : public tessaluna::testing::GameTest {
protected:
    // Every dragged picture of the spa is 150 x 150, shown at the window's small scale (1 here).
    static constexpr float kToolPicture = 150;

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchOnDemoPackage("1_ui.csb"));
        openSpa();
    }

    /// Switches to the spa at once and lets the tool bar slide in.
    void openSpa() {
        MivoScreenManager* screens = MivoScreenManager::getInstance();
        MaskView::registerView(screens->getViewFactory(), game().painter());
        screens->changeScene(SCENE_MASK, false);
        advance(1.1);
    }

    static MaskView* spa() {
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<MaskView*>(child)) return view;
        }
        return nullptr;
    }
    static MaskToolView* bar() { return spa() ? spa()->getToolView() : nullptr; }
    static eng::Node* face(const std::string& name) { return spa() ? spa()->getFacePart(name) : nullptr; }
    /// The n-th child of a face group named `name` (counting from 0).
    static eng::Node* nthChild(const std::string& group, const std::string& name, int n) {
        eng::Node* parent = face(group);
        if (!parent) return nullptr;
        for (eng::Node* child : parent->getChildren()) {
            if (child->getName() == name && n-- == 0) return child;
        }
        return nullptr;
    }
    static eng::Node* tool(const std::string& name) {
        eng::Node* pages = bar() && bar()->getUINode() ? bar()->getUINode()->getChildByName("tool") : nullptr;
        if (!pages) return nullptr;
        for (eng::Node* page : pages->getChildren()) {
            if (eng::Node* found = page->getChildByName(name)) return found;
        }
        return nullptr;
    }
    /// A node's centre in window points.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    /// Shows the page of a tool, then pulls the tool up out of the bar: its picture follows
    /// the finger from then on. With `settle`, waits for the picture's pick-up pop to end, so
    /// it is at its resting size.
    void pickUp(const std::string& name, bool settle = true) {
        eng::Node* picked = tool(name);
        ASSERT_NE(picked, nullptr) << name;
        const int page = std::stoi(picked->getParent()->getName().substr(4));  // "toolN"
        if (bar()->getCurrentPage() != page) {
            bar()->setCurrentPage(page);
            bar()->onInitPage(true);
            advance(0.3);
        }
        const eng::Vec2 at = centreOf(picked);
        press(at);
        moveTo(at + eng::Vec2(0, 40));
        moveTo(at + eng::Vec2(0, 80));  // past the 60-point pull
        frames(1);
        ASSERT_EQ(bar()->getDropNode(), picked) << name << " was not picked up";
        if (settle) advance(0.4);
    }
    /// Where the finger goes so that the tip with this inset lands on a window point.
    static eng::Vec2 fingerForTip(eng::Vec2 target, float inset) {
        const float reach = kToolPicture / 2 - inset;
        return {target.x + reach, target.y - reach};
    }
    /// Moves the dragged tool so that its tip (with this inset) is on a window point.
    void tipTo(eng::Vec2 target, float inset) { moveTo(fingerForTip(target, inset)); }
    /// Picks a tool up, moves its tip onto the target `moves` times, and lets go.
    void useTool(const std::string& name, eng::Vec2 target, float inset, int moves = 1) {
        pickUp(name);
        for (int i = 0; i < moves; ++i) {
            tipTo(target + eng::Vec2(float(i % 2), 0), inset);
            frames(1);
        }
        release();
        advance(0.35);  // the picture flies back; until it is gone the effect layer takes every touch
    }
    /// Lays a slice tool on an eye (the slice tools aim with the finger itself).
    void placeSlice(const std::string& sliceTool, const std::string& eye) {
        pickUp(sliceTool);
        moveTo(centreOf(face(eye)));
        frames(1);
        release();
        frames(1);
    }
    /// Both slices on the eyes and the clock run out: the slices may come off.
    void slicesOnAndClockRun() {
        placeSlice("shuiguo1", "shuiguo_left");
        placeSlice("shuiguo2", "shuiguo_right");
        advance(1.6);
        ASSERT_TRUE(spa()->getSlicesRemovable());
    }

    /// Whether a canvas still holds the picture of its file (no painting on it).
    static bool canvasIsPristine(const std::string& file) {
        const eng::Image* canvas = MivoDrawManager::getInstance()->getInitImageIcon(file);
        return canvas && canvas->pixels == eng::loadImage(file).pixels;
    }
    /// How many times an effect has played so far.
    int played(const std::string& sound) { return audio().countEffectsPlayed(sound); }
    /// How many looping instances of an effect are playing now.
    int looping(const std::string& sound) {
        int n = 0;
        for (const auto& [id, path] : audio().loopingEffects()) {
            if (path.size() >= sound.size() && path.compare(path.size() - sound.size(), sound.size(), sound) == 0) ++n;
        }
        return n;
    }

};

}  // namespace spa::testing
