/*
 * Runs the rounds of the bottle game on top of the physics view it derives from. A swipe launches
 * the bottle, the base class reports a held landing through onGameSuccess or a loss through
 * onGameOver, and a landing leads to onMoveQiao, which brings in the next target. The flags in the
 * shared record decide who may act: physics and launches wait while the scene scrolls, and a
 * second launch waits until the first has landed.
 */
#include "minigames/rong_ping_zi_view.h"

#include <numbers>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/scene/scene_file.h"
#include "minigames/mini_game_dialogs.h"
#include "minigames/mini_game_kit.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_pieces.h"

namespace {
const char* const kBackgroundFile = "minigame/rongpingzi/rongpingzi_bg.csb";
const char* const kUiFile = "minigame/rongpingzi/rongpingzi.csb";
constexpr int kArtSets = 4;
constexpr int kBottles = 8;
constexpr float kScrollSeconds = 0.3f;
constexpr float kScrollSettle = 0.4f;
constexpr double kQuickPress = 0.5;  // seconds: a quicker flick flies twice as fast
constexpr int kDialogZ = 100;

using minigame::randomInt;
}  // namespace

// The base init has to come first: complete_ is set by onRun and is still false if a needed node
// was missing.
bool RongPingZiView::init() { return MivoBaseView::init() && complete_; }

void RongPingZiView::onRun() {
    // Comes before anything is built, since the background filter and the plank pictures read the
    // art set, and the first plank is recognised by an empty list.
    data().reset(randomInt(*this) % kArtSets + 1);
    // The background file holds every art set, one part each (tagged by its number); only this
    // game's is ever shown, so only it is built and only its picture loaded.
    const int artSet = data().getUiStyle();
    const auto isThisArtSet = [artSet](const eng::SceneNodeDef& part) { return part.tag == artSet; };
    if (eng::Node* bg = MivoReaderManager::getNodeFromStudio680_1024(kBackgroundFile, ALIGN_CENTER, SCALE_BIG, isThisArtSet)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(kUiFile, ALIGN_TOP_CENTER, SCALE_FULL_X)) {
        setUINode(ui);
        addChild(ui, 3);
    }
    if (!minigame::hasNodes(UINode.get(), kUiFile, {"score"})) return;
    complete_ = true;
    onChangeScore();
    eng::NodeRef<RongPingZiView> self(this);
    minigame::addPauseButton(this, "minigame/rongpingzi/A2.png", 4, [self] { if (self) self->onPause(); });
    // The order matters: a body needs the world, the bottle needs a plank to stand on, and the
    // scroll moves both.
    addWorld();
    addQiao(true);
    addPingZi();
    onMoveQiao();
}

void RongPingZiView::addQiao(bool solid) {
    // Asked before a plank is made, because making or reshaping one puts it on the list and it
    // would then find itself.
    const bool first = data().getTopQiao() == nullptr;
    // A plank that scrolled away comes back as the new one (taking its shape as a new one would).
    eng::RefPtr<QiaoView> plank;
    if (!spareQiaos_.empty()) {
        plank = std::move(spareQiaos_.back());
        spareQiaos_.pop_back();
        plank->reshape();
    } else {
        plank = QiaoView::create();
    }
    if (!plank) return;
    const eng::Size win = director().getWinSize();
    const float halfHeight = plank->getScaledSize().height / 2;
    if (first) {
        // The lower edge sits at half the window's height. On a 1024-point window, the first
        // scroll takes it from 512 to 0.
        plank->setPosition(win.width / 2, win.height / 2 + halfHeight);
    } else {
        // The centre is at a quarter, half or three quarters of the width, with the lower edge at
        // the window's top. On a 1024-point window it scrolls from 1024 to 512, then 0, then -512,
        // so each target waits at the same height.
        plank->setPosition(win.width * 0.25f * float(randomInt(*this) % 3 + 1), win.height + halfHeight);
    }
    addChild(plank.get(), 1);
    // addQiaoBody works on the top plank, which is this one by now. Without solid the plank has no
    // body, and the bottle can rise through it until checkFall makes it solid.
    if (solid) addQiaoBody();
}

void RongPingZiView::addPingZi() {
    QiaoView* top = data().getTopQiao();
    PingZiView* bottle = PingZiView::create(randomInt(*this) % kBottles + 1);
    if (!bottle || !top) return;
    // Half of each piece's height is added because positions are centres: the bottle's base meets
    // the plank's upper edge.
    const float y = top->getPositionY() + top->getScaledSize().height / 2 + bottle->getScaledSize().height / 2;
    bottle->setPosition(director().getWinSize().width / 2, y);
    addChild(bottle, 2);
    bottle_ = bottle;
    addPingZiBody();
}

// Only the nodes move during the scroll. Physics has to be paused first, as its update would put
// the nodes back at their bodies; the new plank is added before the loop so that it scrolls with
// the rest.
void RongPingZiView::onMoveQiao() {
    data().setIsPause(true);
    addQiao(false);
    const eng::Vec2 down{0, -director().getWinSize().height / 2};
    for (const eng::NodeRef<QiaoView>& plank : data().getQiaoRefs())
        if (plank) runScroll(plank.get(), down);
    if (PingZiView* bottle = bottle_.get()) runScroll(bottle, down);
    // The delay of 0.4 s outlasts the 0.3 s scroll, so the nodes are at rest when the bodies are
    // placed. The sequence is kept for later rounds and made anew only while the old one is still
    // running.
    if (!settle_ || settle_->getTarget()) {
        eng::NodeRef<RongPingZiView> self(this);
        settle_ = eng::Sequence::create({
            eng::DelayTime::create(kScrollSettle),
            eng::CallFunc::create([self] {
                if (!self) return;
                // The bodies must be in place before the pause ends, or the next tick would pull
                // the nodes back up to where they were.
                self->placeBodiesAtNodes();
                self->data().setIsPause(false);
            }),
        });
    }
    if (settle_) runAction(settle_.get());
}

void RongPingZiView::runScroll(RongPingZiPiece* piece, eng::Vec2 by) {
    if (eng::Action* scroll = piece->scrollBy(kScrollSeconds, by)) piece->runAction(scroll);
}

void RongPingZiView::placeBodiesAtNodes() {
    if (!world_) return;
    world_->getBodies(walk_);
    for (eng::BodyId body : walk_) {
        eng::Node* node = world_->getNode(body);
        // The reverse of the tick in update: here the node leads and the body follows.
        if (node && (node == bottle_.get() || data().isQiao(node))) world_->moveBodyToNode(body);
    }
}

void RongPingZiView::onChangeScore() {
    minigame::setLabelText(UINode->getChildByName("score"), std::to_string(data().getScore()));
}

void RongPingZiView::onGameSuccess() {
    game().sound->onPlayEffect("minigame/rongpingzi/success.mp3");
    data().setScore(data().getScore() + 1);
    // Clearing the fall flag lets the next plank be made solid, and clearing the start flag allows
    // a new launch. onMoveQiao sets the pause again straight away, so input stays shut until the
    // scroll has settled.
    data().setIsPause(false);
    data().setIsEnd(false);
    data().setIsFall(false);
    data().setIsStart(false);
    onChangeScore();
    onMoveQiao();
}

void RongPingZiView::onGameOver() {
    if (data().getIsEnd()) return;  // leaving the screen and an old plank in one tick pay once
    // Cancels a landing still waiting out its hold, which would otherwise score after the end, and
    // a scroll's settle action, which would lift the pause.
    stopAllActions();
    data().setIsEnd(true);
    const int score = data().getScore();
    // The coins are worked out from the final score: 7 points make 70. The function at the end
    // lets the dialog build a new game.
    MiniGameOverSpec spec{"RongPingZiGameOverView", "minigame/rongpingzi/gameover.csb", score, score * kCoinsPerPoint,
                          [] { return static_cast<MivoBaseView*>(RongPingZiView::create()); }};
    if (MiniGameOverView* dialog = MiniGameOverView::create(std::move(spec), this)) addChild(dialog, kDialogZ);
}

void RongPingZiView::onPause() {
    MiniGamePauseSpec spec{"RongPingZiPauseView", "minigame/rongpingzi/pause.csb", nullptr};
    if (MiniGamePauseView* dialog = MiniGamePauseView::create(std::move(spec), this)) addChild(dialog, kDialogZ);
}

void RongPingZiView::showHowToPlay() {
    if (MiniGameHowToView* card = MiniGameHowToView::create("minigame/rongpingzi/howto.csb", {})) addChild(card, kDialogZ);
}

bool RongPingZiView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    pressPoint_ = touch->getLocation();
    pressTime_ = director().getTotalTime();
    return true;
}

void RongPingZiView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The flags are checked when the finger lifts, so a press begun during a scroll can still
    // launch once the scroll is over.
    if (data().getIsPause() || data().getIsEnd() || data().getIsStart()) return;
    PingZiView* bottle = bottle_.get();
    const eng::BodyId body = world_ && bottle ? world_->findBody(bottle) : 0;
    if (!body) return;
    const double held = director().getTotalTime() - pressTime_;
    const float height = director().getWinSize().height;
    const float base = held >= kQuickPress ? height : 2 * height;
    const float dx = touch->getLocation().x - pressPoint_.x;
    // Speeds are in points per second. On a 1024-point window with a bottle 120 high, a press of
    // 0.2 s gives 2048 - 60 = 1988 upwards and one of 0.5 s gives 964; a swipe 80 points to the
    // right adds 80 sideways.
    world_->setLinearVelocity(body, {dx, base - 0.5f * bottle->getScaledSize().height});
    world_->setAngularVelocity(body, std::numbers::pi_v<float>);
    world_->setAwake(body, true);
    game().sound->onPlayEffect("minigame/rongpingzi/rong.mp3");
    // From here on contacts count: BeginContact ignores them until this flag is set, so standing
    // on the plank neither scores nor ends the game.
    data().setIsStart(true);
}
