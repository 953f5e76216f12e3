/*
 * Puts up the mini-games' dialogs, which share one touch pattern: the touch's start stores a click
 * node, its end clears that node and acts on it, and an end with nothing stored does nothing.
 * Before acting, each handler keeps its own view alive to the end of the frame, because the action
 * may remove it. The game is reached through a handle that may read null, which closeMiniGame()
 * accepts. Pause wakes the game before either button acts, while game over pays on opening and can
 * swap in a new game.
 */
#include "minigames/mini_game_dialogs.h"

#include <utility>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_ui_layer.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "minigames/mini_game_kit.h"

namespace {
constexpr uint8_t kWaitingOpacity = 110;  // the game-over buttons before they answer
constexpr float kLightUpSeconds = 0.15f;
const char* const kOverButtons[] = {"back", "again"};

/// Loads a dialog file as the view's UI node.
void loadDialog(MivoBaseView* view, const std::string& file) {
    // A file that does not load leaves the view without a UI node, and pickButton() then picks
    // nothing.
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(file, ALIGN_CENTER, SCALE_SMALL)) {
        view->setUINode(ui);
        view->addChild(ui);
    }
}

/// Picks the first of two buttons under the touch as the click node.
void pickButton(MivoBaseView* view, eng::Touch* touch, const char* first, const char* second) {
    view->setClickNode(nullptr);
    eng::Node* ui = view->getUINode();
    if (!ui) return;
    for (const char* name : {first, second}) {
        eng::Node* button = ui->getChildByName(name);
        if (button && view->getIsClickNode(button, touch->getLocation())) {
            view->setClickNode(button);
            return;
        }
    }
}
}  // namespace

void closeMiniGame(MivoBaseView* game) {
    if (!game) return;  // the dialog's game may be gone already (a handle that reads null)
    // The removal may drop the last owner of the game while one of its handlers is still running.
    minigame::keepUntilFrameEnd(game);
    if (MivoUiLayer* ui = game->game().uiLayer.get()) ui->removeHideBannerUI(game);
}

// --- how to play -----------------------------------------------------------------------------

MiniGameHowToView::MiniGameHowToView(std::string file, std::function<void()> start)
    : file_(std::move(file)), start_(std::move(start)) {
    setName("MiniGameHowToView");
}

void MiniGameHowToView::onRun() {
    addGrayLayer();
    loadDialog(this, file_);
}

bool MiniGameHowToView::onTouchBegan(eng::Touch*, eng::Event*) {
    setClickNode(this);  // anywhere: the whole card is its button
    return true;
}

void MiniGameHowToView::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!getClickNode()) return;
    // Cleared before start_ runs, so another touch end cannot start the game twice.
    setClickNode(nullptr);
    minigame::keepUntilFrameEnd(this);
    if (start_) start_();
    removeFromParent();
}

// --- pause -----------------------------------------------------------------------------------

MiniGamePauseView::MiniGamePauseView(MiniGamePauseSpec spec, MivoBaseView* game)
    : spec_(std::move(spec)), game_(game) {
    setName(spec_.name);
}

void MiniGamePauseView::onRun() {
    addGrayLayer();
    loadDialog(this, spec_.file);
}

bool MiniGamePauseView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pickButton(this, touch, "back", "goon");
    return true;
}

void MiniGamePauseView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* picked = getClickNode();
    if (!picked) return;
    setClickNode(nullptr);
    minigame::keepUntilFrameEnd(this);
    // Runs for both buttons, so "back" closes a game that has been woken, not a paused one.
    if (spec_.resume) spec_.resume();
    if (picked->getName() == "back") {
        closeMiniGame(game_.get());
    } else {
        removeFromParent();
    }
}

// --- game over -------------------------------------------------------------------------------

MiniGameOverView::MiniGameOverView(MiniGameOverSpec spec, MivoBaseView* game) : spec_(std::move(spec)), game_(game) {
    setName(spec_.name);
}

void MiniGameOverView::onRun() {
    addGrayLayer();
    loadDialog(this, spec_.file);
    eng::Node* ui = getUINode();
    minigame::setLabelText(findPart(ui, "score"), std::to_string(spec_.score));
    // Paid on opening and not by a button, so the coins do not depend on how the dialog is left.
    minigame::payCoins(game(), spec_.coins);
    minigame::setLabelText(findPart(ui, "coin"), std::to_string(spec_.coins));
    holdButtons();
}

void MiniGameOverView::holdButtons() {
    eng::Node* ui = getUINode();
    for (const char* name : kOverButtons)
        if (eng::Node* button = ui ? ui->getChildByName(name) : nullptr) button->setOpacity(kWaitingOpacity);
    eng::NodeRef<MiniGameOverView> self(this);
    // Buttons sit at opacity 110 from the start, answer at 0.8 s and are fully lit at 0.95 s.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kButtonsWait),
        eng::CallFunc::create([self] {
            if (!self) return;
            // Set before the fade, so a touch counts while the buttons are still brightening.
            self->buttonsReady_ = true;
            eng::Node* buttons = self->getUINode();
            for (const char* name : kOverButtons)
                if (eng::Node* button = buttons ? buttons->getChildByName(name) : nullptr)
                    button->runAction(eng::FadeTo::create(kLightUpSeconds, 255));
        }),
    }));
}

bool MiniGameOverView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    setClickNode(nullptr);
    // Readiness is tested when the finger goes down: a touch that starts at 0.7 s and ends at 0.9
    // s has picked nothing and does nothing.
    if (buttonsReady_) pickButton(this, touch, "back", "again");
    return true;
}

void MiniGameOverView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* picked = getClickNode();
    if (!picked) return;
    setClickNode(nullptr);
    minigame::keepUntilFrameEnd(this);
    MivoBaseView* game = game_.get();
    if (picked->getName() == "back") {
        closeMiniGame(game);
        return;
    }
    // "again": the banner stays hidden, so the fresh game goes straight onto the UI layer.
    MivoBaseView* fresh = spec_.freshGame ? spec_.freshGame() : nullptr;
    if (!fresh) {
        closeMiniGame(game);  // it could not be built: back to the map, as "back" would
        return;
    }
    // The old game goes only now that its replacement exists, so a failed build never leaves the
    // player with neither closed nor new game. It may also be gone already.
    if (game) {
        minigame::keepUntilFrameEnd(game);
        game->removeFromParent();
    }
    // Uses the new game's own context, since the old game may be null here.
    if (MivoUiLayer* ui = fresh->game().uiLayer.get()) ui->addChild(fresh);
}
