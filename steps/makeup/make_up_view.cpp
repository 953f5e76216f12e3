/*
 * Builds the salon scene and keeps the face in step with the game record. It adds the tool bar and
 * a hidden colour list as children, and currentList records which list is out, with -1 for none. A
 * chosen value comes in through applyFeature: lenses change their texture at once, while the
 * painted features are only reset to bare here and get their colour from the tool bar's strokes.
 * setMadeUp collects the finished features in a bit mask and reports the station's goal. Touches
 * that reach the salon itself rub the hand cream.
 */
#include "steps/makeup/make_up_view.h"

#include <bit>

#include "app/dragon_bones_view.h"
#include "app/mivo_dragon_bones_manager.h"
#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"
#include "painting/mivo_draw_manager.h"
#include "state/mivo_data.h"
#include "state/station_goals.h"
#include "steps/makeup/make_up_list_view.h"
#include "steps/makeup/make_up_tool_view.h"
#include "toolkit/mivo_effect_manager.h"

eng::NodeRef<MakeUpView> MakeUpView::MakeUpViewInstance;

namespace {
const char* const kHairSkeleton = "dragonbones/dressup/b_toufa1/b_toufa1_ske.json";
const char* const kHairAtlas = "dragonbones/dressup/b_toufa1/b_toufa1_tex.json";
const char* const kCream = "hushoushuang";
const char* const kCreamSpread = "hushoushuangtumo";
// Added for each touch move over the cream, not per second, so the speed of growth follows how
// often moves arrive.
constexpr float kCreamGrowth = 0.1f;
constexpr float kCreamFullScale = 2.0f;
constexpr float kCreamFadeSeconds = 0.5f;
constexpr uint8_t kNearlyGone = 1;  // invisible, still touchable
}  // namespace

MakeUpView* MakeUpView::create(SavedFaces& faces, MivoDrawManager& painter) {
    return eng::make<MakeUpView>(faces, painter);
}

void MakeUpView::registerView(MivoViewFactory& factory, SavedFaces& faces, MivoDrawManager& painter,
                              StationRewards& rewards) {
    // The builder captures references, so the faces, the painter and the rewards must outlive the
    // factory's use of it.
    factory.setBuilder("MakeUpView", [&faces, &painter, &rewards] {
        MakeUpView* view = MakeUpView::create(faces, painter);
        if (view) view->setRewards(&rewards);
        return static_cast<MivoBaseView*>(view);
    });
    // Next ends the step: the colour list slides away under the step-end overlay.
    factory.addHook("stepEnd", [](eng::Node* current) {
        // The hook is handed whichever screen is current; the cast leaves screens other than the
        // salon alone.
        if (auto* salon = dynamic_cast<MakeUpView*>(current)) salon->hideList();
    });
}

void MakeUpView::onRun() {
    if (eng::Node* room = MivoReaderManager::getNodeFromStudio("2_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(room);
        addChild(room);
    }
    if (eng::Node* girl = MivoReaderManager::getNodeFromStudio("2.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(girl);
        addChild(girl);
    }
    // The hair goes into a holder inside the girl's file, so this has to follow setUINode.
    addTouFa();
    if (MakeUpToolView* bar = MakeUpToolView::create(painter_)) {
        toolView = bar;
        addChild(bar);
    }
    if (MakeUpListView* list = MakeUpListView::create()) {
        listView = list;
        addChild(list);
        list->setVisible(false);
    }
    MakeUpViewInstance = this;
}

void MakeUpView::onExit() {
    SaveFaceView::onExit();
    // onRun stored this view as the instance. If another salon ran before this one left, the
    // instance would point to the newer view and clearing it would lose that one, hence the check.
    ENG_FAIL_IF(MakeUpViewInstance != this, "two MakeUpViews were on stage at once; a screen is cleared before the next is built");
    MakeUpViewInstance = nullptr;
}

eng::Node* MakeUpView::getScenePart(const std::string& name) const {
    return getUIPart(name);
}

eng::Node* MakeUpView::getFacePart(const std::string& name) const {
    eng::Node* ren = getScenePart("ren");
    eng::Node* face = findPart(ren, "face");
    return findPart(face, name);
}

void MakeUpView::addTouFa() {
    eng::Node* ren = getScenePart("ren");
    eng::Node* holder = findPart(ren, "toufa");
    if (!holder) return;
    // Emptying the holder first keeps a repeated call from stacking a second skeleton on the
    // first.
    holder->removeAllChildren();
    // The final -1 makes the animation loop forever.
    DragonBonesView* hair =
        MivoDragonBonesManager::getActionNodeFromDragonBones(kHairSkeleton, kHairAtlas, ALIGN_NONE, SCALE_NONE, -1);
    if (!hair) return;
    const eng::Size size = holder->getContentSize();
    hair->setPosition(size.width / 2, size.height / 2);
    holder->addChild(hair);
}

// Comparing with currentList keeps a repeated request from refilling the list and sliding it in
// again.
void MakeUpView::onAddList(MAKE_UP_LIST list) {
    if (list == currentList) return;
    currentList = list;
    if (MakeUpListView* shown = listView.get()) shown->onAddList(list);
}

void MakeUpView::hideList() {
    if (currentList == -1) return;
    // Going back to -1 also lets the same list be opened again; otherwise onAddList would take it
    // as still shown.
    currentList = -1;
    if (MakeUpListView* shown = listView.get()) shown->onListVisible(false);
}

// --- features -------------------------------------------------------------------------------

void MakeUpView::addEye() {
    auto* lenses = dynamic_cast<eng::Sprite*>(getFacePart("tongkong"));
    if (!lenses) return;
    const MakeUpFeature* feature = findMakeUpFeature(MAKEUP_LIST_LENS);
    const int value = game().data->getYanJing();
    // Values below 1 mean no lenses: the bare picture returns and the effect is skipped, so only a
    // real choice is celebrated.
    if (value < 1) {
        lenses->setTexture(feature->barePicture);
        return;
    }
    lenses->setTexture(makeUpPicture(*feature, value));
    game().effects->addDressUpPar(lenses);
}

// With a value of 1 or more this changes nothing, so paint already on the face stays until the
// tool goes over it with the new colour. Below 1, the sprite gets its bare picture back and the
// painter's canvas, kept under that same file name, is reloaded to drop the strokes.
void MakeUpView::restoreBareFeature(const MakeUpFeature& feature) {
    if ((game().data->*feature.get)() >= 1) return;  // the colour is painted on with the tool
    if (auto* sprite = dynamic_cast<eng::Sprite*>(getFacePart(feature.faceSprite))) sprite->setTexture(feature.barePicture);
    painter_.onClearDrawImage(feature.barePicture);
}

void MakeUpView::applyFeature(const MakeUpFeature& feature) {
    if (feature.list == MAKEUP_LIST_LENS) addEye();
    else restoreBareFeature(feature);
}

// Each feature owns the bit numbered by its list value, so marking it twice counts once. Lenses
// (1) and lips (12) give 2 + 4096 = 4098, a count of 2. The range check keeps the shift valid for
// 32 bits. onGoalMet is called on every call that leaves the count at or above the goal, not just
// the first.
void MakeUpView::setMadeUp(int list, bool made) {
    if (list < 0 || list >= 32) return;
    const uint32_t bit = 1u << list;
    madeUp = made ? madeUp | bit : madeUp & ~bit;
    if (rewards_ && getMadeUpCount() >= kFeaturesForTheGoal) rewards_->onGoalMet(STATION_MAKEUP);
}

int MakeUpView::getMadeUpCount() const { return std::popcount(madeUp); }

// These shortcuts dereference the lookup unchecked, so each constant used here must keep its entry
// in the feature table.
void MakeUpView::addMeiMao1() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_BROW)); }
void MakeUpView::addJieMao1() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_LASH)); }
void MakeUpView::addSaiHong() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_BLUSH)); }
void MakeUpView::addKouhong() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_LIP)); }
void MakeUpView::addYanXian() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_LINER)); }
void MakeUpView::addYanYing() { restoreBareFeature(*findMakeUpFeature(MAKEUP_LIST_SHADOW)); }

// The closed and open eyes are separate nodes with opposite visibility. The flag is updated even
// if either node is missing.
void MakeUpView::onCloseEye(bool closed) {
    if (eng::Node* shut = getFacePart("biyan")) shut->setVisible(closed);
    if (eng::Node* open = getFacePart("yanjing")) open->setVisible(!closed);
    eyesClosed = closed;
}

// --- the hand cream -----------------------------------------------------------------------------

bool MakeUpView::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void MakeUpView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::Node* cream = getScenePart(kCream);
    if (getIsClickNode(cream, touch->getLocation())) rubHandCream(cream);
}

void MakeUpView::rubHandCream(eng::Node* cream) {
    eng::Node* spread = getScenePart(kCreamSpread);
    // The cream's scale sets the size of both nodes, so they grow together. From scale 1 it takes
    // about ten moves: 1.1, 1.2 and so on up to 2.
    const float grown = cream->getScale() + kCreamGrowth;
    if (grown < kCreamFullScale) {
        cream->setScale(grown);
        if (spread) spread->setScale(grown);
        return;
    }
    // Pins the scale to exactly 2, since the last step may overshoot.
    cream->setScale(kCreamFullScale);
    if (spread) {
        spread->setScale(kCreamFullScale);
        spread->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kCreamFadeSeconds), eng::FadeTo::create(kCreamFadeSeconds, kNearlyGone)}));
    }
    // The callback runs after a 0.5 second wait and a 0.5 second fade. Either node may have gone
    // by then, so it holds node references and tests each before resetting the scale.
    eng::NodeRef<eng::Node> spreadRef(spread);
    cream->runAction(eng::Sequence::create({
        eng::DelayTime::create(kCreamFadeSeconds),
        eng::FadeTo::create(kCreamFadeSeconds, kNearlyGone),
        eng::CallFunc::create([cream = eng::NodeRef<eng::Node>(cream), spreadRef] {
            if (cream) cream->setScale(1);
            if (spreadRef) spreadRef->setScale(1);
        }),
    }));
}
