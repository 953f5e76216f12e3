#include "steps/dress/show_view.h"

#include <cstdlib>
#include <memory>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "state/station_goals.h"

namespace {
constexpr int kTapTolerance = 10;  // whole units between the start and the end of a tap
constexpr float kApplauseAt = 0.3f;  // seconds in: the curtain starts to open
const char* const kShowMusic = "sound/show.mp3";
const char* const kGameMusic = "sound/bg.mp3";
}  // namespace

void ShowView::registerView(MivoViewFactory& factory, SavedFaces& faces, MivoSoundManager& sound,
                            StationRewards& rewards) {
    // The show built last, while it lives: a picture kept of it meets its goal.
    auto shown = std::make_shared<eng::NodeRef<ShowView>>();
    factory.setBuilder("ShowView", [&faces, &sound, &rewards, shown] {
        ShowView* view = ShowView::create(faces, sound);
        if (view) view->setRewards(&rewards);
        *shown = view;
        return static_cast<MivoBaseView*>(view);
    });
    factory.addHook("pictureKept", [&rewards, shown](eng::Node*) {
        if (*shown && (*shown)->isRunning()) rewards.onGoalMet(STATION_SHOW);
    });
}

void ShowView::onRun() {
    removeAllChildren();
    setName("ShowView");
    if (eng::Node* stage = MivoReaderManager::getNodeFromStudio("4_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(stage);
        addChild(stage);
    }
    if (eng::Node* couple = MivoReaderManager::getNodeFromStudio("5.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(couple);
        addChild(couple);
    }
    addSaveFace();
    // Every item is drawn at once; the head items go to the full figure.
    const eng::Vec2 none{0, 0};
    addDressUpTouFaQuan(false, nullptr, none);
    addDressUpXiangLianQuan(false, nullptr, none);
    addDressUpErHuanQuan(false, nullptr, none);
    addDressUpLianYiQun(false, nullptr, none);
    addDressUpXiaYi(false, nullptr, none);
    addDressUpShangYi(false, nullptr, none);
    addDressUpYanJingQuan(false, nullptr, none);
    addDressUpXieZi(false, nullptr, none);
    addDressUpShouChi(false, nullptr, none);
    addDressUpWaZi(false, nullptr, none);
    startShow();
}

void ShowView::startShow() {
    // The couple's own timeline, once: the curtain opens and stays open. Nothing in it moves
    // the figures, so dragging and turning them are as they always were.
    if (UINode) {
        if (eng::Action* opening = MivoReaderManager::getActionFromStudio("5.csb", false)) UINode->runAction(opening);
    }
    // The lights take no touch: the figures under them stay the ones a finger finds.
    if (eng::Node* lights = MivoReaderManager::getActionNodeFromStudio("5_deng.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL, true)) {
        addChild(lights);
    }
    eng::NodeRef<ShowView> self(this);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kApplauseAt),
        eng::CallFunc::create([self] { if (self) self->sound_.onPlayEffect("guzhang.mp3"); }),
    }));
}

void ShowView::onEnter() {
    SaveFaceView::onEnter();
    sound_.onPlayBgSound(kShowMusic);
}

void ShowView::onExit() {
    sound_.onPlayBgSound(kGameMusic);
    SaveFaceView::onExit();
}

eng::Node* ShowView::getGirl() const { return getUIPart("role"); }
eng::Node* ShowView::getBoy() const { return getUIPart("nan2"); }

bool ShowView::isFigure(eng::Node* node) const { return node && (node == getGirl() || node == getBoy()); }

bool ShowView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    touchStartPoint = touchLastPoint = touch->getLocation();
    // The order of this list settles overlaps: the girl is tested first. A touch on neither figure
    // is declined.
    for (eng::Node* figure : {getGirl(), getBoy()}) {
        if (figure && getIsClickNode(figure, touchStartPoint)) {
            setClickNode(figure);
            return true;
        }
    }
    return false;
}

void ShowView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::Node* figure = getClickNode();
    if (!isFigure(figure)) return;
    const eng::Vec2 now = touch->getLocation();
    if (eng::Node* parent = figure->getParent()) {
        // Both points are converted to the parent's space before they are subtracted, so the
        // figure keeps pace with the finger under a scaled parent: at parent scale 2, a move of 20
        // on screen shifts it by 10.
        figure->setPosition(figure->getPosition() + parent->convertToNodeSpace(now) - parent->convertToNodeSpace(touchLastPoint));
    }
    touchLastPoint = now;
}

void ShowView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::Node* figure = getClickNode();
    if (!isFigure(figure)) return;
    const eng::Vec2 moved = touch->getLocation() - touchStartPoint;
    // Whole units only: 10.9 still counts as 10.
    if (std::abs(int(moved.x)) <= kTapTolerance && std::abs(int(moved.y)) <= kTapTolerance) {
        figure->setScaleX(-figure->getScaleX());
        (figure == getGirl() ? girlTurned : boyTurned) = true;
        if (girlTurned && boyTurned && rewards_) rewards_->onGoalMet(STATION_SHOW);
    }
}
