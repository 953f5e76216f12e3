#include "minigames/select_game_view.h"

#include <string>
#include <vector>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/scene_prefetch.h"
#include "bridge/mivo_sdk_manager.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/texture_cache.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/mini_game_kit.h"
#include "minigames/rong_ping_zi_view.h"

namespace {
const char* const kButtons[] = {"close", "jieshuiguo", "dadishu", "rongpingzi"};
struct GameFiles {
    const char* button;
    std::vector<std::string> files;
};
/// The scene files each game builds its screen from, decoded while the chooser is up. Not the
/// bottle game's background: it holds four art sets, of which the game shows the one it draws
/// when it starts, so that one picture is decoded by the game's build instead of four here.
const GameFiles kGameFiles[] = {
    {"jieshuiguo", {"minigame/jieshuiguo/jieshuiguo_bg.csb", "minigame/jieshuiguo/jieshuiguo.csb"}},
    {"dadishu", {"minigame/dishu/dadishu_bg.csb", "minigame/dishu/dadishu.csb"}},
    {"rongpingzi", {"minigame/rongpingzi/rongpingzi.csb"}},
};
}  // namespace

void SelectGameView::onRun() {
    addGrayLayer();
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024("minigame/selectgame.csb", ALIGN_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui);
    }
    MivoSDKManager::showCBInterstial();
    std::vector<std::string> files;
    for (const GameFiles& game : kGameFiles) files.insert(files.end(), game.files.begin(), game.files.end());
    ScenePrefetch::prefetchFiles(engine(), files);
}

void SelectGameView::dropOtherGamesPictures(const std::string& button) {
    std::vector<std::string> kept;
    for (const GameFiles& game : kGameFiles)
        if (button == game.button) kept = ScenePrefetch::picturesOf(engine(), game.files);
    engine().textures().dropPrefetched(kept);
}

void SelectGameView::onEnter() {
    if (!touchListener_) {
        touchListener_ = eng::makeTouchForwarder(this);
        if (touchListener_) director().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
    eng::Node::onEnter();  // NOLINT(bugprone-parent-virtual-call): no base-view listener, no sound throttle
}

void SelectGameView::onExit() {
    if (touchListener_) director().getEventDispatcher().removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    // A game picked has taken its pictures by now; the others' are freed.
    engine().textures().dropPrefetched();
    eng::Node::onExit();  // NOLINT(bugprone-parent-virtual-call): it never added the base view's listener
}

bool SelectGameView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    setClickNode(nullptr);
    if (!UINode) return true;
    for (const char* name : kButtons) {
        eng::Node* button = UINode->getChildByName(name);
        if (button && getIsClickNode(button, touch->getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

void SelectGameView::showHowToPlay(MivoBaseView* game) {
    // A game's first round opens with its card; "again" skips it.
    if (auto* timed = dynamic_cast<TimedMiniGameView*>(game)) timed->showHowToPlay();
    else if (auto* bottle = dynamic_cast<RongPingZiView*>(game)) bottle->showHowToPlay();
}

MivoBaseView* SelectGameView::createGame(const std::string& button) {
    if (button == "jieshuiguo") return JieShuiGuoView::create();
    if (button == "dadishu") return DaDiShuView::create();
    if (button == "rongpingzi") return RongPingZiView::create();
    return nullptr;
}

void SelectGameView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* picked = getClickNode();
    if (!picked) return;
    setClickNode(nullptr);
    minigame::keepUntilFrameEnd(this);
    // The games not picked give their pictures back before the picked one loads its own, so
    // the two never add up.
    dropOtherGamesPictures(picked->getName());
    // A game that cannot be built has said why; the chooser closes onto the map all the same.
    if (MivoBaseView* chosen = createGame(picked->getName())) {
        game().uiLayer->addHideBannerUI(chosen);
        showHowToPlay(chosen);
    }
    removeFromParent();
}
