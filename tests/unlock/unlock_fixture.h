// A launched game with small dialog files of its own ("ministore/..."), a view under the
// dialogs that counts the touches reaching it, list icons that ask for their locks as the lists
// do, and a finger that taps nodes by their on-screen centre.
#pragma once

#include <string>
#include <vector>

#include "app/mivo_main_layer.h"
#include "app/mivo_ui_layer.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "state_views/modal_dialog_view.h"
#include "tests/support/game_fixture.h"
#include "tests/support/lock_icon_fixture.h"

namespace tessaluna::testing {

/// Takes every touch that reaches it and counts them.
class CountingView : public MivoBaseView {
public:
    static CountingView* create() { return eng::make<CountingView>(); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return ++touches, true; }
    int touches = 0;
};

class UnlockTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writeDialogs();
        launch();
        advance(3.0);
        below = CountingView::create();
        MivoMainLayer::getInstance()->addChild(below);
    }

    static MivoLockManager& locks() { return *MivoLockManager::getInstance(); }
    static MivoData& data() { return *MivoData::getInstance(); }
    static eng::Node* ui() { return MivoUiLayer::getInstance(); }

    /// An icon of a list on the main layer, asking for its lock as a list does.
    static FixtureIcon* icon(const std::string& name, int num) {
        FixtureIcon* icon = FixtureIcon::create(name, num);
        icon->setPosition(100, 100);
        MivoMainLayer::getInstance()->addChild(icon);
        locks().addIconLock(icon);
        return icon;
    }
    static bool badged(eng::Node* item) { return item->getChildByName("lock_ad_buy") != nullptr; }

    /// The dialog of that name on the UI layer, or null.
    static eng::Node* dialog(const std::string& name) { return ui()->getChildByName(name); }
    /// The names of the UI layer's children, in order.
    static std::vector<std::string> dialogs() {
        std::vector<std::string> names;
        for (eng::Node* child : ui()->getChildren()) names.push_back(child->getName());
        return names;
    }

    /// Taps a world point: down, a frame, up.
    void tapAt(eng::Vec2 p) {
        tap(p);
        frames(1);
    }
    /// Taps the centre of a button found by a path of names under a dialog; with `cancel` the
    /// system takes the touch back instead of the finger lifting.
    void tapButton(const std::string& dialogName, const std::string& path, bool cancel = false) {
        eng::Node* d = dialog(dialogName);
        ASSERT_NE(d, nullptr) << dialogName;
        auto* view = dynamic_cast<MivoBaseView*>(d);
        eng::Node* button = findChildPath(view->getUINode(), path);
        ASSERT_NE(button, nullptr) << path;
        if (!cancel) return tapAt(button->getWorldBoundingBox().center());
        press(button->getWorldBoundingBox().center());
        frames(1);
        cancelTouch();
        frames(1);
    }

    CountingView* below = nullptr;  // child of the main layer

private:
    void writeDialogs() const {
        writePicture("ministore/button.png", 120, 60);
        writePicture("ministore/bar.png", 200, 20);
        writePicture("ministore/video_loading.png", 64, 64);
        writeAsset("ministore/buy.csb", scene(R"({"type": "node", "name": "buy", "position": [340, 512], "children": [
            {"type": "sprite", "name": "buy", "picture": "ministore/button.png", "position": [-150, -150]},
            {"type": "sprite", "name": "minigame", "picture": "ministore/button.png", "position": [0, -150]},
            {"type": "sprite", "name": "close", "picture": "ministore/button.png", "position": [150, 150]},
            {"type": "label", "name": "num", "text": "0"},
            {"type": "label", "name": "max", "text": "0"},
            {"type": "loadingbar", "name": "progress", "picture": "ministore/bar.png", "percent": 0}]})"));
        writeAsset("ministore/buyconfim.csb", scene(R"(
            {"type": "sprite", "name": "yes", "picture": "ministore/button.png", "position": [240, 400]},
            {"type": "sprite", "name": "no", "picture": "ministore/button.png", "position": [440, 400]})"));
        writeAsset("ministore/buyfail.csb", scene(R"(
            {"type": "sprite", "name": "close", "picture": "ministore/button.png", "position": [240, 400]},
            {"type": "sprite", "name": "minigame", "picture": "ministore/button.png", "position": [440, 400]})"));
    }
    static std::string scene(const std::string& children) {
        return R"({"format": "tessaluna-scene", "version": 1, "canvas": [680, 1024],
            "root": {"type": "node", "name": "root", "size": [680, 1024], "children": [)" + children + "]}}";
    }
};

}  // namespace tessaluna::testing
