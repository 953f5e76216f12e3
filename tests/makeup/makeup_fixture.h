// A launched game showing the makeup salon on the generated demo package (or a copy of it), in
// a 768 x 1024 window so design units are window points, with one finger for the bar and lists.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "painting/mivo_draw_manager.h"
#include "state/mivo_data.h"
#include "steps/makeup/make_up_list_view.h"
#include "steps/makeup/make_up_tool_view.h"
#include "steps/makeup/make_up_view.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_list_icon_view.h"

namespace makeup::testing {

class MakeUpTest : public tessaluna::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(expectDemoPackage("2_ui.csb"));
        director().getFileUtils().setAssetRoot(usePackageCopy() ? copyPackage() : packageDir());
        launch();
        frames(1);
        openSalon();
    }

    /// Tests that damage the package override this and edit assetsDir() in prepareCopy.
    virtual bool usePackageCopy() const { return false; }
    virtual void prepareCopy() {}

    /// Switches to the salon at once and lets it settle.
    static void openSalon() {
        MivoScreenManager::getInstance()->changeScene(SCENE_MAKEUP, false);
        advance(1.1);
    }
    static void leaveTo(int scene) {
        MivoScreenManager::getInstance()->changeScene(scene, false);
        frames(2);
    }

    static MakeUpView* salon() { return MakeUpView::getInstance(); }
    static MakeUpToolView* bar() { return MakeUpToolView::getInstance(); }
    static MakeUpListView* list() { return MakeUpListView::getInstance(); }
    static MivoData* data() { return MivoData::getInstance(); }
    static eng::Sprite* face(const std::string& name) { return dynamic_cast<eng::Sprite*>(salon()->getFacePart(name)); }
    static eng::Node* tool(const std::string& name) {
        eng::Node* pages = bar() && bar()->getUINode() ? bar()->getUINode()->getChildByName("tool") : nullptr;
        if (!pages) return nullptr;
        for (eng::Node* page : pages->getChildren()) {
            if (eng::Node* found = page->getChildByName(name)) return found;
        }
        return nullptr;
    }
    /// The list icon with this number, or null.
    static MivoListIconView* icon(int n) {
        if (!list()) return nullptr;
        for (MivoListIconView* shown : list()->getIcons()) {
            if (shown->getIconNum() == n) return shown;
        }
        return nullptr;
    }

    /// A node's centre in window points.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// Scrolls the open list a cell at a time until icon n lies wholly inside it, as a player
    /// does before tapping an icon further down (the list shows only its first few at once).
    static void scrollToIcon(int n) {
        eng::TableView* table = list() ? list()->getTableView() : nullptr;
        MivoListIconView* shown = icon(n);
        if (!table || !shown) return;
        const float cell = shown->getContentSize().height;
        for (int step = 0; step < 13; ++step) {
            const float bottom = table->convertToNodeSpace(shown->convertToWorldSpace({0, 0})).y;
            const float top = table->convertToNodeSpace(shown->convertToWorldSpace({0, cell})).y;
            float move = 0;
            if (bottom < 0) move = cell;                                        // below: scroll up
            else if (top > table->getViewSize().height) move = -cell;           // above: scroll down
            if (move == 0) return;
            eng::Vec2 offset = table->getContentOffset();
            offset.y = std::clamp(offset.y + move, table->minContainerOffset().y, table->maxContainerOffset().y);
            table->setContentOffset(offset);
        }
    }
    /// Taps icon n of the open list, scrolling to it first.
    void tapIcon(int n) {
        scrollToIcon(n);
        ASSERT_NE(icon(n), nullptr) << "icon " << n;
        tap(centreOf(icon(n)));
    }

    // --- the finger ------------------------------------------------------------------------
    /// Shows the page of a tool (at once).
    void showPageOf(const std::string& name) {
        eng::Node* picked = tool(name);
        ASSERT_NE(picked, nullptr) << name;
        const int page = std::stoi(picked->getParent()->getName().substr(4));  // "toolN"
        if (bar()->getCurrentPage() == page) return;
        bar()->setCurrentPage(page);
        bar()->onInitPage(true);
        advance(0.3);
    }
    /// Taps a tool of the bar.
    void tapTool(const std::string& name) {
        showPageOf(name);
        tap(centreOf(tool(name)));
        advance(0.6);  // the hop, and the list sliding in
    }
    /// Opens a tool's list and taps icon n in it.
    void choose(const std::string& toolName, int n) {
        tapTool(toolName);
        ASSERT_NE(icon(n), nullptr) << toolName << " icon " << n;
        tapIcon(n);
    }
    /// Pulls a tool up out of the bar; returns where the finger is.
    eng::Vec2 pickUp(const std::string& name) {
        showPageOf(name);
        const eng::Vec2 at = centreOf(tool(name));
        press(at);
        moveTo(at + eng::Vec2(0, 40));
        moveTo(at + eng::Vec2(0, 80));  // past the 60-point pull
        frames(1);
        advance(0.4);  // the copy's pick-up pop
        return at + eng::Vec2(0, 80);
    }
    /// Moves a picked-up tool so that its tip lands on a window point.
    void tipTo(const std::string& name, eng::Vec2 target) {
        const eng::Vec2 offset = bar()->getBrushTip(name, {0, 0});
        moveTo(target - offset);
        frames(1);
    }
    /// Picks a tool up, strokes its tip across a target, and lets go.
    void paint(const std::string& name, eng::Vec2 target, float span = 20) {
        pickUp(name);
        for (float dx = -span; dx <= span; dx += 5) tipTo(name, target + eng::Vec2(dx, 0));
        release();
        advance(0.4);
    }

    /// Whether a canvas still holds the picture of its file (no painting on it).
    static bool canvasIsPristine(const std::string& file) {
        const eng::Image* canvas = MivoDrawManager::getInstance()->getInitImageIcon(file);
        return !canvas || canvas->pixels == eng::loadImage(file).pixels;
    }
    int played(const std::string& sound) { return audio().countEffectsPlayed(sound); }

private:
    std::string copyPackage() {
        std::filesystem::copy(packageDir(), assetsDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        prepareCopy();
        return assetsDir().string();
    }
};

}  // namespace makeup::testing
