/*
 * Runs the spa's tool bar: a tool picked up becomes a picture under the finger, each move goes to
 * the handler for that tool's name, and letting go ends the stroke and cleans up. Handlers paint
 * on shared face canvases or change face parts, whose opacity doubles as their state. The face
 * belongs to the parent MaskView and is reached through it. A null dropNode marks a drag that is
 * already over, which the move and end steps test first. Actions and drops that recur are kept and
 * run again once idle.
 */
#include "steps/spa/mask_tool_view.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/engine.h"
#include "engine/media/particle_pool.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"
#include "painting/mivo_draw_manager.h"
#include "state/mivo_lock_manager.h"
#include "steps/spa/mask_view.h"
#include "steps/spa/spa_files.h"
#include "toolkit/mivo_effect_layer.h"

// Filled in as the last step of onRun, so it stays empty until the bar has been set up.
eng::NodeRef<MaskToolView> MaskToolView::MaskToolViewInstance;

namespace {
constexpr int kPageCount = 5;
constexpr float kFadeSeconds = 0.5f;
// Opacity is the state of a dirt patch. Spraying takes it from 1 to 2 and fades it up to 255; the
// towel takes it from 255 to 254 and fades it down to 1. The in-between values 2 and 254 mark a
// change already begun, so the next move of the same drag does not start it again.
constexpr uint8_t kAbsent = 1;
constexpr uint8_t kJustAppeared = 2;
constexpr uint8_t kBeingWiped = 254;
constexpr uint8_t kPresent = 255;
constexpr int kDirtPerSpray = 17;  // fifteen sprays take the dirt film from 255 to 0
constexpr int kFaceBrushRadius = 50;
constexpr int kEyeCreamBrushRadius = 10;

// removeDrips finds the drops among a patch's children by this name.
const char* const kDripName = "drip";
const char* const kPluckedTweezers = "1/1/dh7.png";
const char* const kOpenTweezers = "1/1/dh6.png";

/// What a tool drags out of the bar.
struct ToolDrag {
    // Must equal the name of the tool's node in the bar, which is what the lookup compares.
    const char* name;
    const char* picture;     // the picture that follows the finger
    bool keepSourceVisible;  // the tool stays in the bar while its picture is dragged
};

// A bar node whose name has no row here cannot be dragged: onToolDropBegan refuses it.
const ToolDrag kToolDrags[] = {
    {"ximiannai", "1/1/dh8.png", true},   {"pentou", "1/1/dh5.png", false},
    {"maojin", "1/1/dh3.png", false},     {"yanshuang", "1/1/dh9.png", false},
    {"qudoubi", "1/1/dh12.png", false},   {"xiaoduping", "1/1/dh1.png", false},
    {"niezi", "1/1/dh6.png", false},      {"zenglianqi", "1/1/dh2.png", false},
    {"mianmo", "1/1/dh11.png", false},    {"shuiguo1", "1/1/daoju18.png", false},
    {"shuiguo2", "1/1/daoju18.png", false}, {"hufushuang", "1/1/dh10.png", false},
    {"haimian", "1/1/dh4.png", false},
};

/// A tool whose picture carries a particle and plays a loop sound while it is dragged.
struct ToolEffect {
    const char* name;
    const char* particle;
    int z;           // relative to the dragged picture
    float fx, fy;    // position as a fraction of the picture's size
    const char* loopSound;
};

// The three tools share two loop sounds, so stopping "pentou.mp3" and "xingxing.mp3" silences
// whichever of them was held.
const ToolEffect kToolEffects[] = {
    {"pentou", "pentou.plist", -1, 0.25f, 0.7f, "pentou.mp3"},
    {"zenglianqi", "zhenglianqi.plist", 1, 0.25f, 1.0f, "pentou.mp3"},
    {"haimian", "gensui.plist", -1, 0.5f, 0.8f, "xingxing.mp3"},
};

// These open a paint stroke when picked up. Each must also be listed in kStrokeEnders, or its
// stroke would stay open after the finger lifts.
const char* const kStrokeStarters[] = {"ximiannai", "mianmo", "hufushuang"};
const char* const kStrokeEnders[] = {"ximiannai", "pentou", "hufushuang", "mianmo", "yanshuang", "haimian"};
// Holds the draggable tools except "xiaoduping", where a tap makes just the cap jump.
const char* const kJumpingTools[] = {"ximiannai", "pentou", "maojin", "yanshuang", "qudoubi", "niezi",
                                     "zenglianqi", "mianmo", "shuiguo1", "shuiguo2", "hufushuang", "haimian"};
const char* const kPaintedCanvases[] = {"1/2/lian0.png", "1/2/yanshuang0.png", "2/2/bai0.png", "1/2/zhexia0.png"};

template <size_t N>
bool isOneOf(const std::string& name, const char* const (&names)[N]) {
    // Compares whole names by content; N is deduced from the array, so a list can grow without a
    // length to update.
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

const ToolDrag* findToolDrag(const std::string& name) { return findToolEntry(kToolDrags, name); }
const ToolEffect* findToolEffect(const std::string& name) { return findToolEntry(kToolEffects, name); }

/// A kept action that runs nowhere now, or else a new one from `make`, kept too.
template <class A, class Make>
A* idleOrNew(std::vector<eng::RefPtr<A>>& kept, Make make) {
    // An action drives one node at a time, so one that still has a target cannot be handed out.
    // The list therefore grows to the largest number that ran at once. Parameters given in `make`
    // count for new actions alone: callers sharing a list must use the same ones or set them
    // afterwards, as zoomFace does.
    for (const eng::RefPtr<A>& action : kept)
        if (!action->getTarget()) return action.get();
    A* made = make();
    // A failed creation is passed on as null and not kept, so the next call tries again.
    if (made) kept.emplace_back(made);
    return made;
}

/// Fades a node to `opacity`, then runs `then`.
void fadeThen(eng::Node* node, uint8_t opacity, std::function<void()> then) {
    // The callback is a step of the node's own action, so it comes after the fade has reached its
    // end value.
    node->runAction(eng::Sequence::create({eng::FadeTo::create(kFadeSeconds, opacity), eng::CallFunc::create(std::move(then))}));
}
}  // namespace

MaskToolView* MaskToolView::create(MivoDrawManager& painter) { return eng::make<MaskToolView>(painter); }

void MaskToolView::onRun() {
    if (eng::Node* bar = MivoReaderManager::getNodeFromStudio("1_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X)) {
        setUINode(bar);
        addChild(bar);
    }
    setMaxPage(kPageCount);
    onInitPage(false);
    // Scaled to nothing until runSliceClock lets it grow.
    if (eng::Node* clock = getBarPart("biao")) clock->setScale(0);
    MaskToolViewInstance = this;
}

void MaskToolView::onExit() {
    MivoDrawManager* painter = &painter_;
    for (const char* canvas : kPaintedCanvases) painter->onClearDrawImage(canvas);
    MoveToolView::onExit();
}

// --- parts ------------------------------------------------------------------------------

MaskView* MaskToolView::getMaskView() const { return dynamic_cast<MaskView*>(getParent()); }

// The state of the face is kept by the parent. When this bar is not the child of a MaskView, this
// call and onCloseEye do nothing and getFacePart gives null.
void MaskToolView::checkFaceClean() const {
    if (MaskView* view = getMaskView()) view->checkFaceClean();
}

eng::Node* MaskToolView::getFacePart(const std::string& name) const {
    MaskView* view = getMaskView();
    return view ? view->getFacePart(name) : nullptr;
}

eng::Node* MaskToolView::getBarPart(const std::string& name) const {
    return getUIPart(name);
}

void MaskToolView::onCloseEye(bool close) {
    if (MaskView* view = getMaskView()) view->onCloseEye(close);
}

// The working point of a tool is near the upper left corner of its picture, taken as centred on
// the finger. For a picture of 100 by 80 at scale 1, an inset of 20 and a touch at (300, 200), it
// is (300 - 30, 200 + 20) = (270, 220). Without a dragged picture the touch itself is used.
eng::Vec2 MaskToolView::getToolTip(eng::Touch* touch, float inset) const {
    const eng::Vec2 at = touch->getLocation();
    if (!droppingView) return at;
    const eng::Size size = droppingView->getContentSize();
    return {at.x - (size.width / 2 - inset) * droppingView->getScaleX(),
            at.y + (size.height / 2 - inset) * droppingView->getScaleY()};
}

// --- picking a tool up --------------------------------------------------------------------

bool MaskToolView::onToolDropBegan(eng::Touch* touch) {
    eng::Node* tool = getClickNode();
    if (!tool || game().locks->getNodeIsLock(tool)) return false;
    const ToolDrag* drag = findToolDrag(tool->getName());
    if (!drag) return false;
    // The drop node has to be set and the drag begun before onToolPicked, which reads dropNode for
    // the cap and droppingView for the particle.
    setDropNode(tool);
    onDropBegin(touch, drag->picture, drag->keepSourceVisible, false);
    onToolPicked(tool->getName(), touch);
    return true;
}

void MaskToolView::onToolPicked(const std::string& name, eng::Touch* touch) {
    if (isOneOf(name, kStrokeStarters)) painter_.onDrawBegan(touch->getLocation());
    if (const ToolEffect* effect = findToolEffect(name)) {
        addToolParticle(effect->particle, effect->z, effect->fx, effect->fy);
        game().sound->onPlayLoopEffect(effect->loopSound);
    }
    if (name == "xiaoduping") {
        // The bottle stays in the bar without its cap: the cap is what the player carries.
        dropNode->setVisible(true);
        // Hidden here and shown again by finishToolWork or onToolDropCancelled.
        if (eng::Node* cap = dropNode->getChildByName("flag")) cap->setVisible(false);
    } else if (name == "niezi") {
        // Enlarged for work on the fine hairs; finishToolWork brings the scale back to 1.
        zoomFace(2);
    }
}

void MaskToolView::addToolParticle(const std::string& file, int z, float fx, float fy) {
    if (!droppingView) return;
    eng::ParticleSystem* particle = engine().particlePool().take(file);
    if (!particle) return;
    const eng::Size size = droppingView->getContentSize();
    // For "pentou" on a picture of 200 by 100 the particle sits at (50, 70). As a child of the
    // picture it follows the finger without further code.
    particle->setPosition(size.width * fx, size.height * fy);
    droppingView->addChild(particle, z);
}

void MaskToolView::zoomFace(float scale) {
    MaskView* view = getMaskView();
    if (!view || !view->getRen()) return;
    eng::ScaleTo* zoom = idleOrNew(faceZooms_, [] { return eng::ScaleTo::create(kFadeSeconds, 1); });
    if (!zoom) return;
    // A kept zoom still holds the scale of its last use, so the end scale is written before each
    // run; the 1 given at creation is just a starting value.
    zoom->setEndScale(scale, scale);
    view->getRen()->runAction(zoom);
}

// --- dragging -----------------------------------------------------------------------------

void MaskToolView::onToolDropMoved(eng::Touch* touch) {
    // Laying a slice clears dropNode while the finger is still down; the rest of that touch is
    // ignored here.
    if (!dropNode) return;
    const std::string& name = dropNode->getName();  // the tool stays in its bar throughout
    if (name == "ximiannai") onCleanserMoved(touch);
    else if (name == "pentou") onSprayerMoved(touch);
    else if (name == "maojin") onTowelMoved(touch);
    else if (name == "yanshuang") onEyeCreamMoved(touch);
    else if (name == "qudoubi") onPimplePenMoved(touch);
    else if (name == "xiaoduping") onDisinfectantMoved(touch);
    else if (name == "niezi") onTweezersMoved(touch);
    else if (name == "mianmo") onFaceMaskMoved(touch);
    else if (name == "hufushuang") onSkinCreamMoved(touch);
    else if ((name == "shuiguo1" || name == "shuiguo2") && onSliceMoved(touch)) return;
    // Not reached when a slice was just laid, because its picture has been put away. "haimian" and
    // "zenglianqi" have no handler and come straight here.
    onDropMove(touch);
}

// Cleanser, sprayer, face mask and skin cream all paint the "ximiannai" layer on the one face
// canvas, so each works over what the others left. Eye cream has its own layer and canvas.
void MaskToolView::paintFace(const char* layer, eng::Vec2 at, const char* canvas, const char* brush, int radius) {
    auto* sprite = dynamic_cast<eng::Sprite*>(getFacePart(layer));
    painter_.onDrawImage(sprite, at, canvas, brush, DRAW_CLEAR, radius, true);
}

void MaskToolView::onCleanserMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 20);
    onCloseEye(true);
    paintFace("ximiannai", tip, spa::kFaceCanvas, "1/2/ximiannai2.png", kFaceBrushRadius);
    // Foam is painted at any tip position, but the sound needs the tip to be on the face layer.
    if (getIsClickNode(getFacePart("ximiannai"), tip)) onPlayEffect("tumo.mp3");
}

void MaskToolView::onSprayerMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 20);
    onCloseEye(true);
    // The brush is the unpainted canvas: the water washes the foam back off.
    paintFace("ximiannai", tip, spa::kFaceCanvas, spa::kFaceCanvas, kFaceBrushRadius);
    eng::Node* dirt = getFacePart("hui1");
    if (getIsClickNode(dirt, tip) && dirt->getOpacity() != 0) {
        // Worked out as int and held at 0: a film at 10 would give -7, which wraps round to 249 in
        // a uint8_t. From 255 the steps are 238, 221 and so on. The check for a clean face runs
        // once, on the move that reaches 0, as the test above then shuts this block.
        dirt->setOpacity(uint8_t(std::max(0, int(dirt->getOpacity()) - kDirtPerSpray)));
        if (dirt->getOpacity() == 0) checkFaceClean();
    }
    eng::Node* patches = getFacePart("lianshi");
    if (!patches) return;
    for (eng::Node* patch : patches->getChildren()) {
        // Skips patches that are showing or on their way; those at 0 or 1 may start.
        if (!getIsClickNode(patch, tip) || patch->getOpacity() >= kJustAppeared) continue;
        patch->setScale(0.5f);
        patch->setOpacity(kJustAppeared);
        patch->runAction(idleOrNew(patchShows_, [] { return eng::FadeTo::create(kFadeSeconds, kPresent); }));
        // The name is used twice: for the group of patches and for those patches in it that drip.
        if (patch->getName() == "lianshi") addDrip(patch);
    }
}

void MaskToolView::addDrip(eng::Node* patch) {
    // A drop with a parent is still falling on some patch; one without is free to use again.
    auto free = std::find_if(drips_.begin(), drips_.end(), [](const Drip& d) { return !d.drop->getParent(); });
    if (free == drips_.end()) {
        eng::Sprite* drop = eng::Sprite::create("1/2/lianshi.png");
        if (!drop) return;
        drop->setName(kDripName);
        // Falls 100 units while fading out over a second, then backToStart resets it for the next
        // round. The move is relative, so without the reset each round would start lower.
        auto fall = eng::Spawn::create({eng::MoveBy::create(1.0f, {0, -100}), eng::FadeTo::create(1.0f, 0)});
        // Back to the middle of the patch it drips from.
        auto backToStart = eng::CallFunc::create([drop = eng::NodeRef<eng::Sprite>(drop)] {
            if (!drop || !drop->getParent()) return;
            const eng::Size size = drop->getParent()->getContentSize();
            drop->setPosition(size.width / 2, size.height / 2);
            drop->setOpacity(kPresent);
        });
        free = drips_.insert(drips_.end(), {drop, eng::RepeatForever::create(eng::Sequence::create({fall, backToStart}))});
    } else {
        free->drop->setTexture("1/2/lianshi.png");  // let go while it was kept
    }
    const eng::Size size = patch->getContentSize();
    // A kept drop may have been taken off in mid-fall, low and half transparent, so position and
    // opacity are set afresh.
    free->drop->setPosition(size.width / 2, size.height / 2);
    free->drop->setOpacity(kPresent);
    patch->addChild(free->drop.get());
    free->drop->runAction(free->fall.get());
}

void MaskToolView::removeDrips(eng::Node* patch) {
    while (auto* drop = dynamic_cast<eng::Sprite*>(patch->getChildByName(kDripName))) {
        // drips_ keeps its own reference, so the drop outlives the removal and can still be
        // changed on the next line. Each pass takes one drop away, which ends the loop.
        drop->removeFromParent();
        drop->setTexture(nullptr, {});  // a kept drop holds no picture, so a purge frees it
    }
}

void MaskToolView::onTowelMoved(eng::Touch* touch) {
    const eng::Vec2 at = touch->getLocation();
    // The towel works with the middle of its upper edge, 20 units in, and has no sideways shift: a
    // height of 200 at scale 1 lifts the point by 80.
    const float lift = droppingView ? (droppingView->getContentSize().height / 2 - 20) * droppingView->getScaleY() : 0;
    const eng::Vec2 tip(at.x, at.y + lift);
    onCloseEye(true);
    eng::Node* patches = getFacePart("lianshi");
    if (!patches) return;
    for (eng::Node* patch : patches->getChildren()) {
        // Wants exactly 255, so a patch that is still fading in cannot be wiped yet, and one being
        // wiped is left alone.
        if (!getIsClickNode(patch, tip) || patch->getOpacity() != kPresent) continue;
        onPlayEffect("shua.mp3");
        patch->setOpacity(kBeingWiped);
        // Ends at 1, the value from which the sprayer can bring the patch back.
        patch->runAction(idleOrNew(patchWipes_, [] { return eng::FadeTo::create(kFadeSeconds, kAbsent); }));
        if (patch->getName() == "lianshi") removeDrips(patch);
    }
}

void MaskToolView::onEyeCreamMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 10);
    onCloseEye(true);
    paintFace("yanshuang", tip, spa::kEyeCreamCanvas, "1/2/yanshuang1.png", kEyeCreamBrushRadius);
}

void MaskToolView::onPimplePenMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 5);
    eng::Node* spots = getFacePart("dou");
    if (!spots) return;
    for (eng::Node* pimple : spots->getChildren()) {
        if (pimple->getName() != "dou1" || !getIsClickNode(pimple, tip)) continue;
        pimple->setVisible(false);
        for (eng::Node* mark : spots->getChildren()) {
            // Pimple and mark are paired by tag: hiding a "dou1" with tag 3 reveals the "dou2"
            // with tag 3, ready for the disinfectant.
            if (mark->getName() == "dou2" && mark->getTag() == pimple->getTag()) mark->setOpacity(kPresent);
        }
        onPlayEffect("qubanshuang.mp3");
        checkFaceClean();  // a pimple that leaves no mark may have been the last spot
    }
}

void MaskToolView::onDisinfectantMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 5);
    eng::Node* spots = getFacePart("dou");
    if (!spots) return;
    for (eng::Node* mark : spots->getChildren()) {
        // A mark counts once the pimple pen has set it to full opacity; a fading one no longer
        // matches.
        if (mark->getName() != "dou2" || !getIsClickNode(mark, tip) || mark->getOpacity() != kPresent) continue;
        onPlayEffect("shua.mp3");
        // The sequence runs on a node of the face, not of this bar, so the bar is reached through
        // a handle that is tested first. The check comes last, when the mark is transparent and
        // hidden.
        eng::NodeRef<MaskToolView> self(this);
        mark->runAction(eng::Sequence::create({eng::FadeTo::create(kFadeSeconds, 0), eng::Hide::create(),
                                               eng::CallFunc::create([self] { if (self) self->checkFaceClean(); })}));
    }
}

void MaskToolView::onTweezersMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 10);
    eng::Node* hairs = getFacePart("zamei");
    if (!hairs) return;
    for (eng::Node* hair : hairs->getChildren()) {
        if (!getIsClickNode(hair, tip)) continue;
        onCloseEye(true);
        // The tweezers' own snap is the clock: one pluck per 0.2 s, the first hair of a move.
        eng::Sprite* tweezers = droppingView.get();
        if (!tweezers || tweezers->getNumberOfRunningActions() != 0) continue;
        game().sound->onPlayEffect("jiandao.mp3");
        snapTweezers(tweezers, hair);
    }
}

void MaskToolView::snapTweezers(eng::Sprite* tweezers, eng::Node* hair) {
    // One snap is kept for pluck after pluck. A new one is built the first time, or when the kept
    // one is still running on some picture.
    if (!snap_ || snap_->getTarget()) {
        // What the snap acts on lives with its steps, set anew at every pluck.
        auto state = std::make_shared<Snap>();
        eng::NodeRef<MaskToolView> self(this);
        auto shut = eng::CallFunc::create([self, state] {
            if (state->tweezers) state->tweezers->setTexture(kPluckedTweezers);
            // Moved out of the state, so the snap does not hold on to a hair after plucking it.
            eng::RefPtr<eng::Node> plucked = std::move(state->hair);
            if (self && plucked) {
                // The hair drops 1000 units from wherever it stands. Several can fall at once,
                // each with its own action from the list.
                plucked->runAction(idleOrNew(self->hairFlights_, [] { return eng::MoveBy::create(1.5f, {0, -1000}); }));
            }
        });
        auto open = eng::CallFunc::create([state] {
            if (state->tweezers) state->tweezers->setTexture(kOpenTweezers);
        });
        // The delay keeps the tweezers busy for 0.2 s, and onTweezersMoved refuses another pluck
        // while any action runs on them.
        snap_ = eng::Sequence::create({shut, eng::DelayTime::create(0.2f), open});
        // The steps share ownership of their own state, so replacing it here leaves a snap that is
        // still running with the hair and tweezers it began with.
        snapping_ = std::move(state);
        if (!snap_) return;
    }
    // Both must be set before the action runs, since its first step reads them.
    snapping_->tweezers = tweezers;
    snapping_->hair = hair;
    tweezers->runAction(snap_.get());
}

void MaskToolView::onFaceMaskMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 20);
    onCloseEye(true);
    paintFace("ximiannai", tip, spa::kFaceCanvas, "1/2/mianmo4.png", kFaceBrushRadius);
    MaskView* view = getMaskView();
    // Touching the face layer is enough to put the mask on; the sound below depends on the
    // separate "mianmo" part.
    if (view && getIsClickNode(getFacePart("ximiannai"), tip)) view->setMaskOn(true);
    if (getIsClickNode(getFacePart("mianmo"), tip)) onPlayEffect("tumo.mp3");
}

void MaskToolView::onSkinCreamMoved(eng::Touch* touch) {
    const eng::Vec2 tip = getToolTip(touch, 20);
    onCloseEye(true);
    paintFace("ximiannai", tip, spa::kFaceCanvas, "1/2/hufu5.png", kFaceBrushRadius);
}

bool MaskToolView::onSliceMoved(eng::Touch* touch) {
    const eng::Vec2 at = touch->getLocation();
    // Tested with the finger itself, not a tool tip. The right eye is tried when the left took
    // nothing, so one move lays at most one slice.
    return placeSlice("shuiguo_left", at, leftSlicePlaced) || placeSlice("shuiguo_right", at, rightSlicePlaced);
}

bool MaskToolView::placeSlice(const char* sliceName, eng::Vec2 at, bool& placedFlag) {
    eng::Node* slice = getFacePart(sliceName);
    // A free place has opacity 1 and a laid slice 255, so a second fruit cannot land on the same
    // eye.
    if (!getIsClickNode(slice, at) || slice->getOpacity() != kAbsent) return false;
    slice->setOpacity(kPresent);
    onPlayEffect("tuodongchenggong.mp3");
    onCloseEye(true);
    // Refers to leftSlicePlaced or rightSlicePlaced; runSliceClock waits for both.
    placedFlag = true;
    dropDraggedPictureNow();
    return true;
}

void MaskToolView::dropDraggedPictureNow() {
    putCopyAwayNow();
    // The null tells onToolDropMoved and onToolDropEnded that nothing is being carried any more.
    setDropNode(nullptr);
}

// --- letting go ---------------------------------------------------------------------------

void MaskToolView::onToolDropEnded(eng::Touch* touch) {
    // Comes before the dropNode test because laying the second slice has already cleared dropNode,
    // and that is the very release that should start the clock.
    runSliceClock();
    // Leaving here also skips onCloseEye(false), so the eyes stay shut under the slice.
    if (!dropNode) return;  // a slice was just laid on an eye
    // False means the picture has been put away already and must not be sent back to the bar.
    if (!finishToolWork(dropNode->getName())) return;
    MivoSoundManager* sound = game().sound;
    sound->onStopLoopEffect("pentou.mp3");
    sound->onStopLoopEffect("xingxing.mp3");
    onCloseEye(false);
    onDropEnd(touch);
}

void MaskToolView::onToolDropCancelled() {
    MivoSoundManager* sound = game().sound;
    sound->onStopLoopEffect("pentou.mp3");
    sound->onStopLoopEffect("xingxing.mp3");
    onCloseEye(false);
    if (dropNode && dropNode->getName() == "xiaoduping") {
        if (eng::Node* cap = dropNode->getChildByName("flag")) cap->setVisible(true);
    }
}

// Does what a tool leaves to be done on release and tells whether its picture still has to go back
// to the bar.
bool MaskToolView::finishToolWork(const std::string& name) {
    if (isOneOf(name, kStrokeEnders)) painter_.onDrawEnd();
    if (name == "yanshuang") {
        if (auto* cream = dynamic_cast<eng::Sprite*>(getFacePart("yanshuang"))) {
            // The painted cream fades to 1 first. Then the blank canvas is put in and cleared, and
            // last the opacity returns to 255; restoring it earlier would make the old cream flash
            // up again.
            fadeThen(cream, kAbsent, [cream, painter = &painter_] {
                cream->setTexture(spa::kEyeCreamCanvas);
                painter->onClearDrawImage(spa::kEyeCreamCanvas);
                cream->setOpacity(kPresent);
            });
        }
        for (const char* circle : {"hei1", "hei2"}) {
            // The dark circles fade on any release of the eye cream, however much was painted.
            if (eng::Node* dark = getFacePart(circle)) dark->runAction(eng::FadeTo::create(kFadeSeconds, kAbsent));
        }
    } else if (name == "xiaoduping") {
        // The cap goes back on the bottle at once; nothing flies back.
        dropNode->setVisible(true);
        if (eng::Node* cap = dropNode->getChildByName("flag")) cap->setVisible(true);
        // Clears dropNode, so it has to follow the last use of it above.
        dropDraggedPictureNow();
        return false;
    } else if (name == "niezi") {
        zoomFace(1);
    } else if (name == "hufushuang") {
        eng::Node* skin = getFacePart("hufu");
        auto* face = dynamic_cast<eng::Sprite*>(getFacePart("ximiannai"));
        if (skin) {
            // The fade runs on "hufu", while the canvas to blank belongs to "ximiannai"; both are
            // reset in the same step once the fade is done.
            fadeThen(skin, kAbsent, [skin, face, painter = &painter_] {
                if (face) face->setTexture(spa::kFaceCanvas);
                painter->onClearDrawImage(spa::kFaceCanvas);
                skin->setOpacity(kPresent);
            });
        }
    }
    return true;
}

void MaskToolView::runSliceClock() {
    MaskView* view = getMaskView();
    eng::Node* clock = getBarPart("biao");
    // Needs both slices laid and a clock to show. Once the slices may come off, later releases no
    // longer start it.
    if (!leftSlicePlaced || !rightSlicePlaced || !view || view->getSlicesRemovable() || !clock) return;
    eng::Node* hand = findPart(clock, "biaozhen");
    MivoSoundManager* sound = game().sound;
    // A drag ending while the clock runs starts it again; its tick must not play twice.
    clock->stopAllActions();
    if (hand) hand->stopAllActions();
    // Stopping the actions also drops the stopTicking step, so a tick already started has to be
    // ended by hand.
    if (clockTicking_) sound->onStopLoopEffect("shizhong.mp3");
    clockTicking_ = false;

    auto startTicking = eng::CallFunc::create([this, sound] {
        sound->onPlayLoopEffect("shizhong.mp3");
        clockTicking_ = true;
    });
    // Runs on the clock: the hand is reached through a handle, in case it went on its own.
    auto turnHand = eng::CallFunc::create([hand = eng::NodeRef<eng::Node>(hand)] {
        // One full turn in 0.5 s, matching the delay between startTicking and stopTicking.
        if (hand) hand->runAction(eng::RotateBy::create(0.5f, 360));
    });
    auto stopTicking = eng::CallFunc::create([this, sound] {
        sound->onStopLoopEffect("shizhong.mp3");
        clockTicking_ = false;
    });
    auto slicesMayComeOff = eng::CallFunc::create([this] {
        MaskView* spa = getMaskView();
        ENG_FAIL_IF(!spa, "the spa bar's clock runs only while the bar is the spa's child");
        // Also closes the test at the top of runSliceClock, so the clock finishes once.
        spa->setSlicesRemovable(true);
        game().effectLayer->addClickHead(spa->getFacePart("shuiguo_left"), HEAD_CENTER);
    });
    // Grows for 0.5 s, ticks for 0.5 s and shrinks for 0.5 s, so the slices can be taken off about
    // 1.5 s after the release.
    clock->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.5f, 1),
        startTicking,
        turnHand,
        eng::DelayTime::create(0.5f),
        stopTicking,
        eng::ScaleTo::create(0.5f, 0),
        slicesMayComeOff,
    }));
}

// --- tapping ------------------------------------------------------------------------------

void MaskToolView::onDropEndCallBack(eng::Touch*) { onRemoveDropView(DROP_NODE_SHOW); }

void MaskToolView::onToolClick(eng::Touch*) {
    eng::Node* tool = getClickNode();
    if (!tool) return;
    if (game().locks->getNodeIsLock(tool)) {
        // A tap on a locked tool goes to the lock manager and makes nothing jump.
        game().locks->onClickNodeLock(tool);
        return;
    }
    if (isOneOf(tool->getName(), kJumpingTools)) {
        onToolClickJump();
    } else if (tool->getName() == "xiaoduping") {
        if (eng::Node* cap = tool->getChildByName("flag")) {
            // The target is the cap's own position, so it hops 30 units up once and lands where it
            // was.
            cap->runAction(eng::JumpTo::create(0.5f, cap->getPosition(), 30, 1));
        }
    }
}
