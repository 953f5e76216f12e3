// A launched game on the generated demo package in a 768 x 1024 window, on the map, with one
// finger and handles on the mini-game views of the UI layer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/media/label.h"
#include "minigames/mini_game_view.h"
#include "state_views/map_view.h"
#include "state/mivo_data.h"
#include "tests/support/game_fixture.h"

namespace minigames::testing {

class MiniGameTest : public tessaluna::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchOnDemoPackage("minigame/minigame.csb"));
        frames(1);
        MivoScreenManager::getInstance()->changeScene(SCENE_MAP, false);
        advance(0.5);  // the top bar folds up at every scene change
    }

    /// The process ends and starts again (a fresh engine, its random source from the start) and
    /// the map is shown from the package.
    void restartOnMap() {
        restart();
        eng::FileUtils& files = director().getFileUtils();
        files.setAssetRoot(packageDir());
        for (const char* dir : {"common", "sound", "particle"}) files.addSearchPath(dir);
        frames(1);
        MivoScreenManager::getInstance()->changeScene(SCENE_MAP, false);
        advance(0.5);
    }

    /// Looks for the package's files in the test's own asset folder first, so a test can
    /// replace one of them.
    void overridePackage() {
        eng::FileUtils& files = director().getFileUtils();
        files.setAssetRoot(assetsDir().string());
        for (const char* dir : {"", "/common", "/sound", "/particle"}) files.addSearchPath(packageDir() + dir);
    }

    static MapView* map() {
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<MapView*>(child)) return view;
        }
        return nullptr;
    }
    static MiniGameView* entry() {
        MapView* m = map();
        return m ? dynamic_cast<MiniGameView*>(m->getChildByName("MiniGameView")) : nullptr;
    }
    /// The view of that name on the UI layer, or null.
    template <class View = MivoBaseView>
    static View* onUi(const std::string& name) {
        return dynamic_cast<View*>(MivoUiLayer::getInstance()->getChildByName(name));
    }
    /// A named part of a view's studio node, or null.
    static eng::Node* part(eng::Node* view, const std::string& name) {
        auto* base = dynamic_cast<MivoBaseView*>(view);
        return base && base->getUINode() ? base->getUINode()->getChildByName(name) : nullptr;
    }
    /// A label's text ("" for anything else).
    static std::string text(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : std::string();
    }
    static int coins() { return MivoData::getInstance()->getCoinNum(); }
    static int storedCoins() { return director().getStore().getIntegerForKey("coin", -1); }
    int played(const std::string& sound) { return audio().countEffectsPlayed(sound); }

    /// Where a node stands (its position) in window points.
    static eng::Vec2 pointOf(const eng::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }

    // --- the finger ------------------------------------------------------------------------
    using GameTest::release;
    /// Lifts the finger at a point, moved there first.
    void release(eng::Vec2 at) {
        finger_.moveTo(at);
        release();
    }
    void tap(eng::Vec2 at) {
        press(at);
        frames(1);
        release(at);
    }
    void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(pointOf(node));
    }

    /// Opens the chooser from the map's button and presses a game's button, then taps its
    /// how-to-play card away unless asked to keep it; the game or null.
    template <class Game>
    Game* openGame(const std::string& button, const std::string& name, bool keepHowTo = false) {
        tap(entry()->getButton());
        frames(1);
        MivoBaseView* chooser = onUi("SelectGameView");
        if (!chooser) return nullptr;
        tap(part(chooser, button));
        frames(1);
        Game* game = onUi<Game>(name);
        if (game && !keepHowTo && game->getChildByName("MiniGameHowToView")) {
            tap(eng::Vec2{20, 20});  // anywhere on the card
            frames(1);
        }
        return game;
    }

    /// The game's pause button, or null.
    static eng::Node* pauseButton(eng::Node* game) {
        for (eng::Node* child : game->getChildren()) {
            if (eng::Node* item = child->getChildByName("pause")) return item;
        }
        return nullptr;
    }
    /// The game's pause or game-over dialog (the first child whose name ends in "View"), or null.
    static MivoBaseView* dialogOf(eng::Node* game, const std::string& name) {
        return dynamic_cast<MivoBaseView*>(game->getChildByName(name));
    }
    /// Pauses the game and presses a button of its pause dialog.
    void pauseAndPress(eng::Node* game, const std::string& dialog, const std::string& button) {
        tap(pauseButton(game));
        frames(1);
        MivoBaseView* pause = dialogOf(game, dialog);
        ASSERT_NE(pause, nullptr);
        tap(part(pause, button));
        frames(1);
    }
};

}  // namespace minigames::testing
