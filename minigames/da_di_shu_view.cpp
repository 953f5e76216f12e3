/*
 * Runs a whack-a-mole round on top of the timed mini-game base. onRun builds the screen and makes
 * the first spawn, then a timer under kShowKey calls updateShow, which fills holes and shortens
 * its own interval. The list of moles ties the parts together: a hole counts as taken while its
 * mole is listed, touches are tested against the list, and pausing or ending the round walks it.
 * Its handles can turn null when a mole goes, so readers test them or purge the list first.
 */
#include "minigames/da_di_shu_view.h"

#include <algorithm>
#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/di_shu_view.h"
#include "minigames/mini_game_kit.h"
#include "toolkit/mivo_screen_scale.h"

namespace {
const char* const kUiFile = "minigame/dishu/dadishu.csb";
const char* const kShowKey = "updateShow";
constexpr float kFirstSpawnInterval = 2.0f;
constexpr float kSpawnSpeedUp = 0.05f;
constexpr float kSpawnFloor = 0.8f;
constexpr float kBombDelay = 0.3f;
constexpr float kHammerStart = 60, kHammerEnd = -35, kHammerSeconds = 0.3f;

using minigame::randomInt;
std::string holeName(int n) { return "dishu" + std::to_string(n); }
}  // namespace

DaDiShuView::DaDiShuView()
    : TimedMiniGameView({"minigame/dishu", "DaDiShuPauseView", "DaDiShuGameOverView",
                         [] { return static_cast<MivoBaseView*>(DaDiShuView::create()); }}),
      hammers_("minigame/dishu/dadishu1.png",
               [] { return eng::Sequence::create({eng::RotateTo::create(kHammerSeconds, kHammerEnd), eng::RemoveSelf::create()}); }),
      plusOnes_(minigame::plusOnes("minigame/dishu/plus.png")) {
    setName("DaDiShuView");
}

void DaDiShuView::onRun() {
    if (eng::Node* bg = MivoReaderManager::getNodeFromStudio680_1024("minigame/dishu/dadishu_bg.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(kUiFile, ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui);
    }
    std::initializer_list<std::string> needed = {"shijian", "score", "dishu1", "dishu2", "dishu3", "dishu4",
                                                 "dishu5", "dishu6", "dishu7", "dishu8", "dishu9", "dishu10"};
    // Leaving here skips setComplete, the pause button and the first spawn. The code below uses
    // the holes without a null test and relies on this check.
    if (!minigame::hasNodes(UINode.get(), kUiFile, needed)) return;
    setComplete();
    onChangeTimer();
    onChangeScore();
    over = false;
    // The button's callback holds this handle rather than a bare pointer, so a press after the
    // view has gone does nothing.
    eng::NodeRef<DaDiShuView> self(this);
    minigame::addPauseButton(this, "minigame/dishu/A2.png", 0, [self] { if (self) self->onPause(); });
    // Empties the holes of whatever the studio file placed in them, since keptMoleIn and
    // onAddDiShu expect only moles there.
    for (int n = 1; n <= kHoles; ++n) getHole(n)->removeAllChildren();
    updateShow(0);
}

void DaDiShuView::onEnter() {
    TimedMiniGameView::onEnter();
    schedule([this](float dt) { updateShow(dt); }, kShowKey, kFirstSpawnInterval);
}

void DaDiShuView::onExit() {
    unschedule(kShowKey);
    TimedMiniGameView::onExit();
}

eng::Node* DaDiShuView::getHole(int n) const { return UINode ? UINode->getChildByName(holeName(n)) : nullptr; }

// Returns a separate vector, so the loops that stop, hold or resume moles do not iterate over the
// member list itself.
std::vector<DiShuView*> DaDiShuView::getDiShus() const {
    std::vector<DiShuView*> out;
    for (const auto& mole : moles) {
        if (mole) out.push_back(mole.get());
    }
    return out;
}

void DaDiShuView::removeDiShu(DiShuView* mole) {
    // Every call also drops null handles, so passing nullptr does nothing but purge.
    std::erase_if(moles, [mole](const eng::NodeRef<DiShuView>& m) { return !m || m.get() == mole; });
}

void DaDiShuView::updateShow(float dt) {
    onAddDiShu();
    // Roughly one tick in three brings a second mole.
    if (randomInt(*this) % 3 == 0) onAddDiShu();
    // Off stage (the first spawn, from onRun) the schedule made on entering sets the pace.
    if (isRunning()) {
        // The new interval comes from the time just waited: 2.0 gives 1.95, while 0.83 would give
        // 0.78 and is raised to 0.8.
        const float next = std::max(dt - kSpawnSpeedUp, kSpawnFloor);
        if (isScheduled(kShowKey)) reschedule(kShowKey, next);  // the callback kept: no allocation
        else schedule([this](float t) { updateShow(t); }, kShowKey, next);
    }
}

void DaDiShuView::onAddDiShu() {
    removeDiShu(nullptr);  // drop handles of moles already gone
    // With all ten holes taken the random search below would never end, so this test must come
    // before it.
    if (int(moles.size()) >= kHoles) return;
    auto taken = [this](int hole) {
        return std::any_of(moles.begin(), moles.end(), [hole](const auto& m) { return m->getDiShuPos() == hole; });
    };
    // The remainder is 0 to 9 and hole names start at 1: a draw of 27 gives hole 8.
    int hole = randomInt(*this) % kHoles + 1;
    while (taken(hole)) hole = randomInt(*this) % kHoles + 1;
    eng::Node* holeNode = getHole(hole);
    // The hole's last mole, gone, comes up again as the new one; a new view only for a new hole.
    DiShuView* mole = keptMoleIn(holeNode);
    if (mole) mole->popUp();
    else mole = DiShuView::create();
    if (!mole || !holeNode) return;
    mole->setDiShuPos(hole);
    mole->setGameView(this);
    // A reused mole already sits in this hole and must not be removed. Only a new one clears the
    // hole and is added.
    if (mole->getParent() != holeNode) {
        holeNode->removeAllChildren();
        holeNode->addChild(mole);
    }
    mole->setPosition(0, 0);
    // Listed last, once its hole number is set, because the taken test reads that number from
    // every listed mole.
    moles.emplace_back(mole);
}

DiShuView* DaDiShuView::keptMoleIn(eng::Node* hole) const {
    if (!hole || hole->getChildrenCount() != 1) return nullptr;
    auto* mole = dynamic_cast<DiShuView*>(hole->getChildren().front());
    // The mole must have left and must belong to this game; otherwise the caller creates a fresh
    // one.
    return mole && mole->hasLeft() && mole->getGameView() == this ? mole : nullptr;
}

bool DaDiShuView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (over) return true;
    // The list itself, not a copy (a touch allocates nothing); the walk ends at the strike.
    for (const eng::NodeRef<DiShuView>& listed : moles) {
        DiShuView* mole = listed.get();
        if (!mole) continue;
        eng::Node* sprite = mole->getSprite();
        if (mole->getIsDied() || !getIsClickNode(sprite, touch->getLocation())) continue;
        mole->onDied(true);
        showStrike(mole);
        if (mole->getIsZhaDan()) {
            eng::NodeRef<DaDiShuView> self(this);
            UINode->runAction(eng::Sequence::create({
                eng::DelayTime::create(kBombDelay),
                eng::CallFunc::create([self] { if (self) self->onGameOver(); }),
            }));
        }
        // One touch strikes one mole at most. Leaving at once also means the iterator is not used
        // again after onDied, which could change the list.
        break;
    }
    return true;
}

void DaDiShuView::showStrike(DiShuView* struck) {
    eng::Node* sprite = struck->getSprite();
    const eng::Vec2 world = MivoScreenScale::getScreenNodeWorldPosition(sprite);
    if (!struck->getIsZhaDan()) minigame::flyPlusOne(plusOnes_, UINode.get(), world);
    // A hammer still swinging from the last strike stays; a free one swings again.
    minigame::FlourishPool::Flourish* swing = hammers_.take();
    if (!swing || !UINode) return;
    eng::Sprite* hammer = swing->sprite.get();
    hammer->setAnchorPoint({1, 0});
    // The anchor is the bottom right corner, so the hammer is shifted right by its own width. With
    // a width of 100 and a target at x 200, the anchor lands at 300 and the unrotated picture
    // spans 200 to 300.
    hammer->setPosition(UINode->convertToNodeSpace(world) + eng::Vec2{hammer->getContentSize().width, 0});
    // A pooled hammer ended its last swing at -35 degrees, so each strike must set it back to 60.
    hammer->setRotation(kHammerStart);
    minigame::FlourishPool::show(*swing, UINode.get());
}

void DaDiShuView::onGameOver() {
    if (!markOver()) return;  // a bomb and the end of time in the same moment pay once
    unschedule(kShowKey);
    for (DiShuView* mole : getDiShus()) {
        if (eng::Node* sprite = mole->getSprite()) sprite->stopAllActions();
    }
    showGameOverLater();
}

void DaDiShuView::holdGame() {
    // Each mole and its sprite are paused one by one besides the view. resumeGame has to cover the
    // same nodes, or something would stay frozen.
    pause();
    for (DiShuView* mole : getDiShus()) {
        mole->pause();
        if (eng::Node* sprite = mole->getSprite()) sprite->pause();
    }
}

void DaDiShuView::resumeGame() {
    resume();
    for (DiShuView* mole : getDiShus()) {
        mole->resume();
        if (eng::Node* sprite = mole->getSprite()) sprite->resume();
    }
}
