// A play step on the demo package with its list open, touches on the list's icons and the bar's
// tools, and a snapshot of everything those touches could change.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/mivo_button_layer.h"
#include "tests/minigames/minigame_fixture.h"
#include "steps/dress/dress_list_view.h"
#include "steps/dress/dress_tool_view.h"
#include "steps/dress/dress_view.h"
#include "steps/makeup/make_up_list_view.h"
#include "steps/makeup/make_up_tool_view.h"
#include "steps/makeup/make_up_view.h"
#include "steps/spa/mask_tool_view.h"
#include "steps/spa/mask_view.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_list_icon_view.h"
#include "toolkit/touch_cover.h"

namespace touch_order::testing {

using minigames::testing::MiniGameTest;

/// A covering view and how to open it over whatever is shown.
struct Cover {
    const char* name;
    std::function<void()> open;
};

/// Everything the lists and tools under a cover could change.
struct Beneath {
    std::vector<int> record;  // the makeup and wardrobe choices
    int shownList = 0;        // the colour or item list open (its icons' kind), 0 for none
    int buyDialogs = 0;       // unlock dialogs open
    bool copyLifted = false;  // a tool's copy follows the finger

    bool operator==(const Beneath&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Beneath& b) {
    out << "list " << b.shownList << ", " << b.buyDialogs << " buy dialogs, copy " << b.copyLifted << ", record";
    for (int v : b.record) out << ' ' << v;
    return out;
}

/// A play step, with a list open where it has one.
enum class Step { Spa, MakeUp, DressUp };

/// A play step on the demo package, and touches on its list and tools.
class StepTouchTest : public MiniGameTest {
protected:
    /// Opens the step with its list showing the items of one kind, whose item 2 is locked.
    void openStep(Step step) {
        switch (step) {
            case Step::Spa: openScene(SCENE_MASK); break;
            case Step::MakeUp:
                openScene(SCENE_MAKEUP);
                showPage(MakeUpView::getInstance()->getToolView(), 3);
                tapAndSettle(tool("kouhong"));
                break;
            case Step::DressUp:
                openScene(SCENE_DRESS);
                showPage(DressView::getInstance()->getToolView(), 2);
                tapAndSettle(tool("shangyi"));
                break;
        }
    }

    static MakeUpView* salon() { return MakeUpView::getInstance(); }
    static DressView* wardrobe() { return DressView::getInstance(); }
    static MivoUiLayer& ui() { return *MivoUiLayer::getInstance(); }
    static MivoEffectLayer& effects() { return *MivoEffectLayer::getInstance(); }
    static MivoButtonLayer& topBar() { return *MivoButtonLayer::getInstance(); }
    static MivoScreenManager& screens() { return *MivoScreenManager::getInstance(); }
    static int currentScene() { return screens().getCurrentScene(); }

    static void openScene(int scene) {
        screens().changeScene(scene, false);
        advance(1.1);
    }
    static MoveToolView* bar() {
        if (MakeUpView* shown = salon()) return shown->getToolView();
        if (DressView* shown = wardrobe()) return shown->getToolView();
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* spa = dynamic_cast<MaskView*>(child)) return spa->getToolView();
        }
        return nullptr;
    }
    static MivoListView* list() {
        if (salon()) return MakeUpListView::getInstance();
        if (DressView* shown = wardrobe()) return shown->getDressList();
        return nullptr;
    }
    static void showPage(MoveToolView* tools, int page) {
        ASSERT_NE(tools, nullptr);
        tools->setCurrentPage(page);
        tools->onInitPage(false);
        advance(0.3);
    }
    /// The tools of the bar's page on show (not their shadows).
    static std::vector<eng::Node*> toolsOnShow() {
        MoveToolView* tools = bar();
        eng::Node* pages = tools && tools->getUINode() ? tools->getUINode()->getChildByName("tool") : nullptr;
        eng::Node* page = pages ? pages->getChildByName("tool" + std::to_string(tools->getCurrentPage())) : nullptr;
        std::vector<eng::Node*> shown;
        for (eng::Node* child : page ? page->getChildren() : std::vector<eng::Node*>{}) {
            if (child->getName() != "yingzi") shown.push_back(child);
        }
        return shown;
    }
    static eng::Node* tool(const std::string& name) {
        for (eng::Node* shown : toolsOnShow()) {
            if (shown->getName() == name) return shown;
        }
        return nullptr;
    }
    /// The icons of the open list that lie wholly on screen.
    static std::vector<MivoListIconView*> iconsOnShow() {
        std::vector<MivoListIconView*> shown;
        MivoListView* items = list();
        if (!items || !items->isVisible() || !items->getTableView()) return shown;
        const eng::Rect area = items->getTableView()->getWorldBoundingBox();
        for (MivoListIconView* icon : items->getIcons()) {
            const eng::Rect box = icon->getWorldBoundingBox();
            if (icon->isRunning() && area.containsPoint(box.origin) &&
                area.containsPoint({box.getMaxX() - 1, box.getMaxY() - 1})) {
                shown.push_back(icon);
            }
        }
        return shown;
    }

    void tapAndSettle(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(centreOf(node));
        advance(0.8);
    }
    Beneath beneath() const {
        MivoData* d = MivoData::getInstance();
        Beneath b{{d->getKouHong(), d->getMeiMao1(), d->getYanJing(), d->getShangYi(), d->getXiaYi(),
                   d->getLianYiQun(), d->getShoe(), d->getTouFa()}};
        if (MivoListView* items = list(); items && items->isVisible() && !items->getIcons().empty()) {
            b.shownList = items->getIcons().front()->getIconStyle();
        }
        for (eng::Node* child : ui().getChildren()) {
            const bool theCovers = std::find(coverParts_.begin(), coverParts_.end(), child) != coverParts_.end();
            b.buyDialogs += child->getName() == "BuyView" && !theCovers;
        }
        b.copyLifted = effects().getChildByName("drop_view") != nullptr;
        return b;
    }
    static eng::Vec2 centreOf(const eng::Node* node) { return node->getWorldBoundingBox().center(); }

    /// Opens the cover, or opens it again when a touch pressed its own way out.
    void cover(const Cover& view) {
        if (showsScreenCover(&ui()) || showsScreenCover(&effects())) return;
        view.open();
        frames(2);
        coverParts_.clear();
        for (eng::Node* child : ui().getChildren()) coverParts_.push_back(child);
    }
    void tapAt(eng::Vec2 at) {
        tap(at);
        frames(2);
    }
    void pullAt(eng::Vec2 at) {
        press(at);
        moveTo(at + eng::Vec2(-40, 40));
        moveTo(at + eng::Vec2(-90, 90));
        frames(2);
    }

private:
    std::vector<eng::Node*> coverParts_;  // what the cover put on the UI layer (not owned)
};

}  // namespace touch_order::testing
