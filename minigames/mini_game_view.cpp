/*
 * Loads the entry button and keeps its coin label current while the view is entered. onRun builds
 * the nodes and notes the label's rest scale, which update needs to fit the text; between onEnter
 * and onExit a timer repeats update. A touch is remembered when it goes down and acted on when it
 * lifts.
 */
#include "minigames/mini_game_view.h"

#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_ui_layer.h"
#include "engine/core/actions_interval.h"
#include "minigames/mini_game_kit.h"
#include "minigames/select_game_view.h"
#include "state/mivo_data.h"
#include "toolkit/label_fit.h"

namespace {
const char* const kFile = "minigame/minigame.csb";
const char* const kCoinKey = "update";
constexpr float kCoinRefresh = 0.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseBig = 1.2f, kPulseSmall = 0.8f;
// Room for the count on the coin pill, right of its coin (the file's units).
constexpr float kCoinRoom = 110;
}  // namespace

void MiniGameView::onRun() {
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(kFile, ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui);
    }
    if (!minigame::hasNodes(UINode.get(), kFile, {"minigame", "num"})) return;
    const eng::Node* num = UINode->getChildByName("num");
    // Read before the first fit, so later fits start from the file's scale and not from one an
    // earlier fit left behind.
    numRestScale = {num->getScaleX(), num->getScaleY()};
    eng::Node* button = getButton();
    const float scale = button->getScale();
    // ScaleTo aims at absolute scales, so both ends are multiples of the file's scale: at 0.5 the
    // button swings between 0.6 and 0.4.
    button->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(kPulseSeconds, kPulseBig * scale),
        eng::ScaleTo::create(kPulseSeconds, kPulseSmall * scale),
    })));
    update(0);
}

void MiniGameView::update(float) {
    if (eng::Node* num = UINode ? UINode->getChildByName("num") : nullptr) {
        minigame::setLabelText(num, std::to_string(game().data->getCoinNum()));
        fitLabelWidth(num, numRestScale, kCoinRoom);
    }
}

void MiniGameView::onEnter() {
    MivoBaseView::onEnter();
    schedule([this](float dt) { update(dt); }, kCoinKey, kCoinRefresh);
}

void MiniGameView::onExit() {
    unschedule(kCoinKey);
    MivoBaseView::onExit();
}

bool MiniGameView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    eng::Node* button = getButton();
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

// Only the start of the touch counts: a finger that slid off the button before lifting still opens
// the chooser.
void MiniGameView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* picked = getClickNode();
    setClickNode(nullptr);
    if (!picked || picked->getName() != "minigame") return;
    if (SelectGameView* chooser = SelectGameView::create()) game().uiLayer->addChild(chooser);
}
