/*
 * Runs the clock, score display and dialogs of a timed round. Entering the stage schedules a 1-s
 * tick that lowers the timer and redraws it, until a negative value makes it call the derived
 * game's onGameOver. From there markOver stops the tick and showGameOverLater opens the result.
 * The pause dialog and the how-to-play card freeze the game through holdGame and carry a callback
 * that thaws it.
 */
#include "minigames/timed_mini_game_view.h"

#include <utility>

#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "minigames/mini_game_dialogs.h"
#include "minigames/mini_game_kit.h"

namespace {
const char* const kTimerKey = "updateTimer";
constexpr float kDialogDelay = 0.1f;
constexpr int kDialogZ = 100;
}  // namespace

// The base init runs first because complete is read after it, so a build done in there can still
// call setComplete.
bool TimedMiniGameView::init() { return MivoBaseView::init() && complete; }

void TimedMiniGameView::onEnter() {
    MivoBaseView::onEnter();
    minigame::hideButtonBar(game());
    schedule([this](float dt) { updateTimer(dt); }, kTimerKey, 1.0f);
}

void TimedMiniGameView::onExit() {
    minigame::showButtonBar(game());
    unschedule(kTimerKey);
    MivoBaseView::onExit();
}

void TimedMiniGameView::onChangeTimer() {
    // From 60, the sixtieth tick draws 0 and the sixty-first gives -1, which ends the game before
    // the label could show it.
    if (timer < 0) {
        game().sound->onPlayEffect(files_.folder + "/guoguan.mp3");
        onGameOver();
        return;
    }
    minigame::setLabelText(UINode->getChildByName("shijian"), minigame::formatClock(timer));
}

void TimedMiniGameView::onChangeScore() {
    minigame::setLabelText(UINode->getChildByName("score"), std::to_string(score));
}

void TimedMiniGameView::updateTimer(float) {
    --timer;
    onChangeTimer();
}

bool TimedMiniGameView::markOver() {
    if (over) return false;
    over = true;
    // Without this the tick would go on below zero and call onGameOver again every second.
    unschedule(kTimerKey);
    return true;
}

void TimedMiniGameView::showGameOverLater() {
    eng::NodeRef<TimedMiniGameView> self(this);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kDialogDelay),
        eng::CallFunc::create([self] {
            if (!self) return;
            // The score is read when the delay ends, so points added during it still count.
            MiniGameOverSpec spec{self->files_.overView, self->files_.folder + "/gameover.csb", self->score, self->score,
                                  self->files_.freshGame};
            if (MiniGameOverView* dialog = MiniGameOverView::create(std::move(spec), self.get())) {
                self->addChild(dialog, kDialogZ);
            }
        }),
    }));
}

void TimedMiniGameView::onPause() {
    holdGame();
    eng::NodeRef<TimedMiniGameView> self(this);
    MiniGamePauseSpec spec{files_.pauseView, files_.folder + "/pause.csb", [self] { if (self) self->resumeGame(); }};
    if (MiniGamePauseView* dialog = MiniGamePauseView::create(std::move(spec), this)) addChild(dialog, kDialogZ);
}

void TimedMiniGameView::showHowToPlay() {
    eng::NodeRef<TimedMiniGameView> self(this);
    MiniGameHowToView* card = MiniGameHowToView::create(files_.folder + "/howto.csb", [self] { if (self) self->resumeGame(); });
    if (!card) return;  // no card: the game simply runs
    holdGame();
    addChild(card, kDialogZ);
}
