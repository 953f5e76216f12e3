/*
 * Runs the close-up of the face: it builds the scene, keeps the eyes blinking, takes the slices
 * off, peels the mask and judges whether the face is clean. The set-up first loads the face,
 * because the later steps look their layers up in it. Layer opacity and the two placed flags are
 * the state shared with the tool bar. A touch that lifts a slice is claimed at its start, and its
 * release peels the mask once neither slice is marked as placed. The peel ends by dropping the
 * mask flag and testing the goal, which may report to the rewards.
 */
#include "steps/spa/mask_view.h"

#include "app/dragon_bones_view.h"
#include "app/mivo_dragon_bones_manager.h"
#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "painting/mivo_draw_manager.h"
#include "state/mivo_data.h"
#include "state/station_goals.h"
#include "steps/spa/mask_tool_view.h"
#include "steps/spa/spa_files.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
constexpr uint8_t kAbsent = 1;    // invisible but still touchable
constexpr uint8_t kPresent = 255;
constexpr float kEyesOpenSeconds = 2.0f;
constexpr float kEyesShutSeconds = 0.1f;
constexpr float kSliceLiftSeconds = 0.5f;
constexpr float kSliceLiftToY = -100.0f;  // below the face, in the girl's space
constexpr float kPeelSeconds = 0.5f;

const char* const kSpaSounds[] = {
    "pentou.mp3", "hecai.mp3", "tumo.mp3", "qubanshuang.mp3", "shua.mp3",
    "shuzi.mp3", "xingxing.mp3", "tuodongchenggong.mp3", "chuifengji.mp3", "click_btn.mp3",
};

// Reaches direct children only; an empty onlyName matches every child, and a null group is
// ignored.
void setAllChildrenOpacity(eng::Node* group, const std::string& onlyName, uint8_t opacity) {
    if (!group) return;
    for (eng::Node* child : group->getChildren()) {
        if (onlyName.empty() || child->getName() == onlyName) child->setOpacity(opacity);
    }
}
}  // namespace

MaskView* MaskView::create(MivoDrawManager& painter) { return eng::make<MaskView>(painter); }

void MaskView::registerView(MivoViewFactory& factory, MivoDrawManager& painter, StationRewards& rewards) {
    // The builder keeps references to the painter and the rewards, so both must outlive the
    // factory's use of it. A view that could not be built passes through as null.
    factory.setBuilder("MaskView", [&painter, &rewards] {
        MaskView* view = MaskView::create(painter);
        if (view) view->setRewards(&rewards);
        return static_cast<MivoBaseView*>(view);
    });
}

void MaskView::onRun() {
    if (eng::Node* room = MivoReaderManager::getNodeFromStudio("1_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(room);
        addChild(room);
    }
    if (eng::Node* face = MivoReaderManager::getNodeFromStudio("1.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(face);
        addChild(face);
    }
    toolView_ = MaskToolView::create(painter_);
    if (toolView_.get()) addChild(toolView_.get());
    onInitSound();
    onInit();
    onEye();
    addTouFa();
}

eng::Node* MaskView::getRen() const { return getUIPart("ren"); }

eng::Node* MaskView::getFacePart(const std::string& name) const { return findPartBelow(getRen(), name); }

void MaskView::onInitSound() {
    MivoSoundManager* sound = game().sound;
    for (const char* file : kSpaSounds) sound->onPreloadEffect(file);
}

void MaskView::onInit() {
    setAllChildrenOpacity(getFacePart("lianshi"), "", kAbsent);
    setAllChildrenOpacity(getFacePart("dou"), "dou2", kAbsent);
    if (eng::Node* left = getFacePart("shuiguo_left")) {
        left->setOpacity(kAbsent);
        // The home is read before any slice has been moved; liftSlice puts the slice back here
        // after its flight.
        leftSliceHome = left->getPosition();
    }
    if (eng::Node* right = getFacePart("shuiguo_right")) {
        right->setOpacity(kAbsent);
        rightSliceHome = right->getPosition();
    }
}

void MaskView::onEye() {
    closedEyes_ = getFacePart("biyan");
    openEyes_ = getFacePart("yan");
    auto open = eng::CallFunc::create([this] {
        // If a tool shuts the eyes 1 s into a cycle, the shut step at 2.0 s changes nothing and
        // the open step at 2.1 s stops here, so they stay shut until onCloseEye(false).
        if (eyesClosed) return;
        if (closedEyes_) closedEyes_->setVisible(false);
        if (openEyes_) openEyes_->setVisible(true);
    });
    // A blink shuts the eyes whatever a tool wants; the next open step then respects it.
    auto shut = eng::CallFunc::create([this] {
        if (closedEyes_) closedEyes_->setVisible(true);
        if (openEyes_) openEyes_->setVisible(false);
    });
    runAction(eng::RepeatForever::create(eng::Sequence::create(
        {open, eng::DelayTime::create(kEyesOpenSeconds), shut, eng::DelayTime::create(kEyesShutSeconds)})));
}

void MaskView::onCloseEye(bool close) {
    if (closedEyes_) closedEyes_->setVisible(close);
    if (openEyes_) openEyes_->setVisible(!close);
    eyesClosed = close;
}

// Empties the holder first, so a second call replaces the hair instead of stacking another on top.
// Style 3 loads "dragonbones/dressup/b_toufa3/b_toufa3_ske.json" and its "_tex.json" partner.
void MaskView::addTouFa() {
    eng::Node* holder = getFacePart("toufa");
    if (!holder) return;
    holder->removeAllChildren();
    const std::string n = std::to_string(game().data->getTouFa());
    const std::string stem = "dragonbones/dressup/b_toufa" + n + "/b_toufa" + n;
    DragonBonesView* hair = MivoDragonBonesManager::getActionNodeFromDragonBones(
        stem + "_ske.json", stem + "_tex.json", ALIGN_NONE, SCALE_NONE, -1);
    if (!hair) return;
    const eng::Size size = holder->getContentSize();
    hair->setPosition(size.width / 2, size.height / 2);
    holder->addChild(hair);
}

bool MaskView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    // The left slice is tried first; one tap lifts at most one slice.
    bool lifted = liftSlice(getFacePart("shuiguo_left"), leftSliceHome, at, true);
    if (!lifted) lifted = liftSlice(getFacePart("shuiguo_right"), rightSliceHome, at, false);
    if (!lifted) return false;
    // The eyes open after the first slice comes off, even if the other one still lies.
    onCloseEye(false);
    return true;
}

bool MaskView::liftSlice(eng::Node* slice, eng::Vec2 home, eng::Vec2 touchPoint, bool left) {
    // Only a slice at exactly 255 counts as lying on an eye; one at 1 is still in the scene but
    // must not react.
    if (!slice || slice->getOpacity() != kPresent || !slicesRemovable) return false;
    if (!getIsClickNode(slice, touchPoint)) return false;
    game().effectLayer->removeClickHead();
    // The flag falls at the touch, not after the 0.5 s flight, so the release of this same tap
    // already sees the slice as gone.
    if (toolView_) {
        if (left) toolView_->setLeftSlicePlaced(false);
        else toolView_->setRightSlicePlaced(false);
    }
    // Runs half a second later, so it holds the slice by a NodeRef and checks it again, and it
    // needs nothing from the view itself.
    auto backHome = eng::CallFunc::create([&game = game(), lifted = eng::NodeRef<eng::Node>(slice), home] {
        if (game.effectLayer) game.effectLayer->removeClickHead();
        if (!lifted) return;
        lifted->setOpacity(kAbsent);
        lifted->setPosition(home);
    });
    slice->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kSliceLiftSeconds, {slice->getPositionX(), kSliceLiftToY}), backHome}));
    return true;
}

void MaskView::onTouchEnded(eng::Touch*, eng::Event*) {
    // With the left slice off and the right still placed, this returns; the release after the
    // second lift goes on to peel.
    if (!toolView_ || toolView_->getLeftSlicePlaced() || toolView_->getRightSlicePlaced()) return;
    // The next pair of slices has to earn its removal again.
    slicesRemovable = false;
    peelMask();
}

void MaskView::peelMask() {
    auto* canvas = dynamic_cast<eng::Sprite*>(getFacePart("ximiannai"));
    if (!canvas) return;
    // The painter is the game's: it outlives the view and this action.
    auto unpainted = eng::CallFunc::create([face = eng::NodeRef<eng::Sprite>(canvas), painter = &painter_,
                                            self = eng::NodeRef<MaskView>(this)] {
        if (!face) return;
        face->setTexture(spa::kFaceCanvas);
        painter->onClearDrawImage(spa::kFaceCanvas);
        face->setOpacity(kPresent);
        if (!self) return;
        self->setMaskOn(false);
        self->checkFaceClean();
    });
    // The canvas is reset while faded to 1 and only then returns to 255, so the painted mask never
    // flashes back. If the view has gone, the canvas is still cleared but no goal is tested.
    canvas->runAction(eng::Sequence::create({eng::FadeTo::create(kPeelSeconds, kAbsent), unpainted}));
}

// --- the goal -------------------------------------------------------------------------------

bool MaskView::isFaceClean() const {
    // The peel must therefore clear the mask flag before it calls checkFaceClean, or the goal
    // could not be met there.
    if (maskOn) return false;
    // A missing dirt layer counts as washed off, as does one that is hidden or at opacity 0.
    if (eng::Node* dirt = getFacePart("hui1"); dirt && dirt->isVisible() && dirt->getOpacity() > 0) return false;
    eng::Node* spots = getFacePart("dou");
    if (!spots) return true;
    for (eng::Node* spot : spots->getChildren()) {
        // A pimple shows until the pen hides it; its mark from the pen's touch (255) until the
        // disinfectant has faded and hidden it. An absent mark (1) is no mark.
        const bool pimple = spot->getName() == "dou1" && spot->isVisible();
        // A mark at 2 still blocks the goal, while one at 1 does not.
        const bool mark = spot->getName() == "dou2" && spot->isVisible() && spot->getOpacity() > kAbsent;
        if (pimple || mark) return false;
    }
    return true;
}

void MaskView::checkFaceClean() {
    // No earlier success is remembered here: each call on a clean face reports again. Without
    // rewards the face is not even examined.
    if (rewards_ && isFaceClean()) rewards_->onGoalMet(STATION_SPA);
}
