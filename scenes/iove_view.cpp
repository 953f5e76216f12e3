// The gift scene's frame: it loads the garden and the story file, puts every part in its opening
// state, starts the entrance, and routes touches. A touch goes to the first story part, in the
// order of the story, that answers it; the part it grabs is dragged under the finger, or, for
// the lid and the letter, decides on the first move which way the finger swipes.
#include "scenes/iove_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
constexpr uint8_t kTouchable = 1;  // invisible, yet the hit test still finds it
constexpr float kLetterHandleSide = 600;  // the letter's swipe handle answers far around it
constexpr float kEntranceDelay = 0.5f;
constexpr float kEntranceSeconds = 0.5f;
const eng::Vec2 kBoyStandsAt{203.64f, 419.91f};
constexpr float kHintDelay = 1.0f;
constexpr float kHintTurnSeconds = 0.5f;
constexpr float kEyesOpenSeconds = 2.0f;
constexpr float kEyesShutSeconds = 0.1f;

const char* const kPreloadedSounds[] = {"heart.mp3", "qiezhi.mp3", "xinfeng.mp3", "xiu.mp3", "girlxiao.mp3"};

/// Hidden in the opening state.
const char* const kHiddenAtStart[] = {"nan_zuo", "fangshou/haixiu", "ren2", "tishi", "liwukuang", "xin", "xin5",
                                      "xin6", "xin_ui", "liwu3", "liwu4", "x_", "qinwen", "Particle"};

/// Whether a node or one of its ancestors is shrunk to nothing, so nothing of it is on screen.
bool isShrunkAway(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (n->getScaleX() == 0 || n->getScaleY() == 0) return true;
    }
    return false;
}
}  // namespace

MivoEffectLayer& IoveView::effects() const { return *game().effectLayer.get(); }

void IoveView::registerView(MivoViewFactory& factory, StationRewards& rewards) {
    factory.setBuilder("IoveView", [&rewards] {
        IoveView* view = IoveView::create();
        if (view) view->setRewards(&rewards);
        return static_cast<MivoBaseView*>(view);
    });
}

void IoveView::onRun() {
    if (eng::Node* garden = MivoReaderManager::getNodeFromStudio("4_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(garden);
        addChild(garden);
    }
    if (eng::Node* story = MivoReaderManager::getNodeFromStudio("4.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(story);
        addChild(story);
    }
    onInitSound();
    onInit();
    ManMove();
    onEye();
}

eng::Node* IoveView::getPart(std::string_view path) const { return getUIPart(path); }

void IoveView::onInitSound() {
    MivoSoundManager* sound = game().sound;
    for (const char* file : kPreloadedSounds) sound->onPreloadEffect(file);
}

void IoveView::onInit() {
    for (const char* path : kHiddenAtStart) {
        if (eng::Node* part = getPart(path)) part->setVisible(false);
    }
    if (eng::Node* chest = getPart("fangshou/xin")) chest->setOpacity(kTouchable);
    if (eng::Node* heart = getPart("xin_")) heart->setOpacity(kTouchable);
}

void IoveView::ManMove() {
    if (eng::Node* boy = getPart("nan_zhan")) {
        boy->runAction(eng::Sequence::create({
            eng::DelayTime::create(kEntranceDelay),
            eng::EaseBackOut::create(eng::MoveTo::create(kEntranceSeconds, kBoyStandsAt)),
        }));
    }
    eng::Node* hint = getPart("tishi");
    if (!hint) return;
    eng::NodeRef<eng::Node> hintRef(hint);
    hint->runAction(eng::Sequence::create({
        eng::DelayTime::create(kHintDelay),
        eng::Show::create(),
        eng::CallFunc::create([self = eng::NodeRef<IoveView>(this), hintRef] {
            eng::Node* shown = hintRef.get();
            if (!self || !shown) return;
            shown->runAction(eng::RepeatForever::create(eng::RotateBy::create(kHintTurnSeconds, 360)));
            self->effects().addClickHead(shown, HEAD_CENTER);
        }),
    }));
}

void IoveView::onEye() {
    eng::NodeRef<eng::Node> eyes(getPart("nan_zuo/biyan"));
    if (!eyes) return;
    runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::CallFunc::create([eyes] { if (eyes) eyes->setVisible(false); }),
        eng::DelayTime::create(kEyesOpenSeconds),
        eng::CallFunc::create([eyes] { if (eyes) eyes->setVisible(true); }),
        eng::DelayTime::create(kEyesShutSeconds),
    })));
}

// --- touches -------------------------------------------------------------------------------

bool IoveView::isHit(eng::Node* part, eng::Vec2 touchPoint) const {
    return part && !isShrunkAway(part) && getIsClickNode(part, touchPoint);
}

bool IoveView::isHitWithin(eng::Node* part, eng::Vec2 touchPoint, float side) const {
    return part && !isShrunkAway(part) && getIsClickNodeRect(part, touchPoint, side);
}

void IoveView::grab(eng::Node* part, const eng::Touch* touch) {
    setClickNode(part);
    grabbingTouch_ = touch->getId();
    startX = part->getPositionX();
    startY = part->getPositionY();
}

bool IoveView::holdsGrab(const eng::Touch* touch) {
    return getClickNode() && touch->getId() == grabbingTouch_;
}

void IoveView::snapBack() {
    if (eng::Node* part = getClickNode()) part->setPosition(startX, startY);
    setClickNode(nullptr);
    if (eng::Node* heart = getPart("xin_")) heart->setOpacity(kTouchable);
}

eng::Vec2 IoveView::inParentOf(eng::Node* part, eng::Vec2 touchPoint) const {
    const eng::Node* parent = part->getParent();
    return parent ? parent->convertToNodeSpace(touchPoint) : touchPoint;
}

bool IoveView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (getClickNode()) return false;
    const eng::Vec2 at = touch->getLocation();
    if (isHit(getPart("tishi"), at)) {
        onTapHint();
        return true;
    }
    for (const char* dragged : {"nan_zuo/liwu", "ren2/liwu6", "jiandao"}) {
        eng::Node* part = getPart(dragged);
        if (!isHit(part, at)) continue;
        if (part->getName() == "liwu6") {
            onOpenCloseUp();
        } else {
            grab(part, touch);
        }
        return true;
    }
    eng::Node* lid = getPart("liwukuang/liwu/hezi1");
    if (ribbonsCut && isHit(lid, at) && isHit(getPart("liwukuang/liwu/sidai4"), at)) {
        grab(lid, touch);
        return true;
    }
    if (eng::Node* handle = getPart("liwukuang/liwu/xin2/xin1"); isHitWithin(handle, at, kLetterHandleSide)) {
        grab(handle, touch);
        return true;
    }
    if (eng::Node* knife = getPart("dao"); isHit(knife, at)) {
        grab(knife, touch);
        return true;
    }
    // The heart can be picked up only once its card is out and until it has been given: an
    // invisible heart grabbed earlier would start the ending out of turn.
    eng::Node* card = getPart("xin_ui");
    eng::Node* heart = getPart("xin_");
    if (heart && heart->isVisible() && card && card->isVisible() && (isHit(card, at) || isHit(heart, at))) {
        heart->setOpacity(255);
        grab(heart, touch);
        return true;
    }
    if (isHit(getPart("x_"), at)) {
        onTapBeatingHeart();
        return true;
    }
    return false;
}

void IoveView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A finger that took a tap (the hint, the box, the heart) and stays down must not swipe,
    // drag or drop what another finger grabbed since.
    if (!holdsGrab(touch)) return;
    eng::NodeRef<eng::Node> part(getClickNode());
    const std::string name = part->getName();
    const eng::Vec2 at = touch->getLocation();
    if (name == "hezi1" || name == "xin1") {
        // A swipe is decided by its first move; one the wrong way must start again.
        if (name == "hezi1") {
            onLidSwiped(at);
        } else {
            onLetterSwiped(at);
        }
        setClickNode(nullptr);
        return;
    }
    if (name == "liwu") {
        onGiftDragged(at);
    } else if (name == "jiandao") {
        onScissorsDragged(at);
    } else if (name == "dao") {
        onKnifeDragged(at);
    } else if (name == "xin_") {
        onHeartDragged(at);
    }
    // The part follows the finger unless its step has just let go of it.
    if (part && getClickNode() == part.get()) part->setPosition(inParentOf(part.get(), at));
}

void IoveView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!holdsGrab(touch)) return;
    eng::Node* part = getClickNode();
    const std::string name = part->getName();
    if (name == "jiandao") {
        onScissorsReleased();
        return;
    }
    if (name == "dao") {
        onKnifeReleased();
        return;
    }
    if (name == "xin_") onHeartReleased();
    snapBack();
}

void IoveView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (holdsGrab(touch) && getClickNode()->getName() == "dao") {
        getClickNode()->setVisible(true);  // it hid itself over the seal
        snapBack();
        return;
    }
    onTouchEnded(touch, event);
}

void IoveView::onExit() {
    while (!loops_.empty()) stopLoop(loops_.front());
    MivoEffectLayer* effects = game().effectLayer.get();
    effects->removeClickHead();
    effects->removeMoveHead();
    MivoBaseView::onExit();
}

void IoveView::startLoop(const std::string& file) {
    game().sound->onPlayLoopEffect(file);
    loops_.push_back(file);
}

void IoveView::stopLoop(const std::string& file) {
    for (auto it = loops_.begin(); it != loops_.end(); ++it) {
        if (*it != file) continue;
        loops_.erase(it);
        game().sound->onStopLoopEffect(file);
        return;
    }
}
