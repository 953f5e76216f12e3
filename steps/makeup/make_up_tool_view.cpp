/*
 * Turns taps and drags on the tool bar into colour lists and painted makeup. Two tables drive it:
 * one names the boxes that open a list, the other gives each painting tool its feature, copy
 * picture, flag, brush radius, sound and tip formula. A drag runs began, moved, ended: began lifts
 * the copy and opens the painter's stroke, moved paints at the copy's tip, and ended closes the
 * stroke. The chosen colour is read from the game record at each use, and the parent MakeUpView
 * supplies the face sprites and the list.
 */
#include "steps/makeup/make_up_tool_view.h"

#include <charconv>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"
#include "painting/mivo_draw_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "steps/makeup/make_up_features.h"
#include "steps/makeup/make_up_list_view.h"
#include "steps/makeup/make_up_view.h"

eng::NodeRef<MakeUpToolView> MakeUpToolView::MakeUpToolViewInstance;

namespace {
constexpr int kPageCount = 3;
// The tools are drawn leaning, so the tip lies this fraction of the reach along each axis.
constexpr float kLean = 0.6657737f;

using TipOffset = eng::Vec2 (*)(eng::Size size, eng::Vec2 scale);
// A tip function returns the offset from the finger to the painting point, along negative x and
// positive y. With width 100 and scale 1, d is 0.55 * 100 * 0.6657737, about 36.6, so the pencil
// paints at (-36.6, 36.6) from the finger.
eng::Vec2 pencilTip(eng::Size s, eng::Vec2 k) {
    const float d = 0.55f * s.width * k.y * kLean;
    return {-d, d};
}
eng::Vec2 mascaraTip(eng::Size s, eng::Vec2 k) {
    const float d = 0.65f * s.height * k.y * kLean;
    return {-d, d};
}
eng::Vec2 lipstickTip(eng::Size s, eng::Vec2 k) {
    const float d = 0.55f * s.height * k.y * kLean;
    return {-d, d};
}
eng::Vec2 shadowBrushTip(eng::Size s, eng::Vec2 k) {
    return {-(0.5f * s.width - 5) * k.x, (0.5f * s.width - 5) * k.y};
}
// The brush pictures are not rotated, so the tip is the picture's corner, drawn in by 5 units on
// each axis before scaling. A 110 by 90 copy at scale 1 gives (-50, 40).
eng::Vec2 blushBrushTip(eng::Size s, eng::Vec2 k) {
    return {-(0.5f * s.width - 5) * k.x, (0.5f * s.height - 5) * k.y};
}

/// A box of the bar: tapping it flashes it and opens its list.
struct MakeUpBox {
    const char* name;
    int list;
};
// Lashes, shadow and blush appear here and in kPaintTools, so their list opens from the box as
// well as from the brush. The lenses have a box only.
const MakeUpBox kBoxes[] = {
    {"meitong", MAKEUP_LIST_LENS},
    {"jiemaohe", MAKEUP_LIST_LASH},
    {"yanyinghe", MAKEUP_LIST_SHADOW},
    {"saihonghe", MAKEUP_LIST_BLUSH},
};

const MakeUpBox* findBox(const std::string& name) { return findToolEntry(kBoxes, name); }
}  // namespace

/// A painting tool of the bar and what its dragged copy does.
struct MakeUpPaintTool {
    const char* name;
    int list;             // the feature it paints (MAKE_UP_LIST)
    const char* copy;     // the picture that follows the finger
    float rotation;       // of the copy, degrees clockwise
    const char* flag;     // flag picture prefix: + value + ".png"
    eng::Vec2 flagAt;     // in the copy's own space
    int radius;
    const char* sound;
    TipOffset tip;
};

namespace {
// Each name must match the node's name in the bar, because taps and drags look the tool up by it.
// Each list value must have an entry in the feature table, since chosenValue and paintAt
// dereference the lookup without a null check.
const MakeUpPaintTool kPaintTools[] = {
    {"meibi", MAKEUP_LIST_BROW, "2/3/gongju3.png", 45, "2/3/meibi_j", {-2.53f, 59.88f}, 30, "shua.mp3", pencilTip},
    {"yanxianbi", MAKEUP_LIST_LINER, "2/3/gongju1.png", 45, "2/3/yanxian_j", {-6.75f, 61.06f}, 30, "tumo.mp3",
     pencilTip},
    {"jiemaoshua", MAKEUP_LIST_LASH, "2/3/gongju12.png", -45, "2/3/jiemao_j", {23.71f, 214.52f}, 30, "shua.mp3",
     mascaraTip},
    {"yanyingshua", MAKEUP_LIST_SHADOW, "2/3/gongju7.png", 0, "2/3/yanying_j", {3.73f, 68.23f}, 30, "tumo.mp3",
     shadowBrushTip},
    {"saihongshua", MAKEUP_LIST_BLUSH, "2/3/gongju17.png", 0, "2/3/saihong_j", {-1.69f, 77.59f}, 50, "tumo.mp3",
     blushBrushTip},
    {"kouhong", MAKEUP_LIST_LIP, "2/3/gongju15.png", -45, "2/3/kouhong_j", {42.45f, 219.14f}, 30, "tumo.mp3",
     lipstickTip},
};

const MakeUpPaintTool* findPaintTool(const std::string& name) { return findToolEntry(kPaintTools, name); }

/// The value chosen for a tool's feature in the game record.
int chosenValue(const MivoData& data, const MakeUpPaintTool& tool) {
    return (data.*findMakeUpFeature(tool.list)->get)();
}
}  // namespace

MakeUpToolView* MakeUpToolView::create(MivoDrawManager& painter) {
    MakeUpToolView* bar = eng::make<MakeUpToolView>(painter);
    if (!bar) return nullptr;
    bar->setCurrentPage(1);
    bar->setLastPage(1);
    return bar;
}

// The pages are laid out after the bar node is attached and the page count is set; create() has
// already put the current page at 1.
void MakeUpToolView::onRun() {
    if (eng::Node* bar = MivoReaderManager::getNodeFromStudio("2_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X)) {
        setUINode(bar);
        addChild(bar);
    }
    setMaxPage(kPageCount);
    onInitPage(false);
    MakeUpToolViewInstance = this;
}

void MakeUpToolView::onExit() {
    MivoDrawManager* painter = &painter_;
    for (const MakeUpFeature* feature : paintedMakeUpFeatures()) painter->onClearDrawImage(feature->barePicture);
    MoveToolView::onExit();
}

MakeUpView* MakeUpToolView::getMakeUpView() const { return dynamic_cast<MakeUpView*>(getParent()); }

// Asking again for the list already shown does nothing, because the salon compares it with its
// current one. Tap and drag can therefore both call this freely.
void MakeUpToolView::openList(int list) const {
    if (MakeUpView* salon = getMakeUpView()) salon->onAddList(MAKE_UP_LIST(list));
}

void MakeUpToolView::onCloseEye(bool closed) {
    if (MakeUpView* salon = getMakeUpView()) salon->onCloseEye(closed);
}

// --- tapping ------------------------------------------------------------------------------

void MakeUpToolView::onToolClick(eng::Touch*) {
    eng::Node* tool = getClickNode();
    if (!tool) return;
    MivoLockManager* locks = game().locks;
    // The lock is tested before the name, so a locked tool neither hops nor opens its list; the
    // tap goes to the lock manager instead.
    if (locks->getNodeIsLock(tool)) {
        locks->onClickNodeLock(tool);
        return;
    }
    const std::string& name = tool->getName();
    if (const MakeUpPaintTool* paint = findPaintTool(name)) {
        onToolClickJump();
        openList(paint->list);
    } else if (const MakeUpBox* box = findBox(name)) {
        changeGRAYNodeToWhite(tool);
        openList(box->list);
        // The lens box calls the pencil's colour hint off.
        eng::Node* pages = getToolContainer();
        eng::Node* pencil = findPart(pages, "tool1/meibi");
        if (box->list == MAKEUP_LIST_LENS && pencil) pencil->stopAllActions();
    }
}

// --- painting -----------------------------------------------------------------------------

bool MakeUpToolView::onToolDropBegan(eng::Touch* touch) {
    eng::Node* tool = getClickNode();
    if (!tool || game().locks->getNodeIsLock(tool)) return false;
    if (tool->getName() == "meitong") {
        openList(MAKEUP_LIST_LENS);
        return false;
    }
    const MakeUpPaintTool* paint = findPaintTool(tool->getName());
    if (!paint) return false;
    setDropNode(tool);
    onDropBegin(touch, paint->copy, false, false);
    // The bar's own pick-up (wobble, lift) follows once the drag is accepted.
    if (droppingView) {
        droppingView->setRotation(paint->rotation);
        // The flag becomes a child of the copy, so it moves and turns with it, and flagAt is
        // measured in the copy's own space.
        if (eng::Sprite* flag = takeFlag(*paint)) {
            flag->setPosition(paint->flagAt);
            droppingView->addChild(flag);
        }
    }
    openList(paint->list);
    painter_.onDrawBegan(touch->getLocation());
    return true;
}

// Keeps a pool of flag sprites. One without a parent is free and gets the new picture; one still
// attached to a copy is skipped, so a second sprite is made only while the first is worn. flags_
// holds a reference to each, which keeps a flag alive after its copy is removed.
eng::Sprite* MakeUpToolView::takeFlag(const MakeUpPaintTool& tool) {
    char value[16];
    // An int needs at most 11 characters, so the 16-byte buffer always suffices. to_chars writes
    // no terminator; written.ptr marks the end instead. Brow value 3 gives "2/3/meibi_j3.png".
    const auto written = std::to_chars(value, value + sizeof value, chosenValue(*game().data, tool));
    flagPicture_.assign(tool.flag).append(value, written.ptr).append(".png");
    for (const eng::RefPtr<eng::Sprite>& flag : flags_) {
        if (flag->getParent()) continue;
        flag->setTexture(flagPicture_);
        return flag.get();
    }
    eng::Sprite* made = eng::Sprite::create(flagPicture_);
    if (made) flags_.emplace_back(made);
    return made;
}

eng::Vec2 MakeUpToolView::getBrushTip(const std::string& toolName, eng::Vec2 finger) const {
    const MakeUpPaintTool* paint = findPaintTool(toolName);
    return paint ? brushTip(*paint, finger) : finger;
}

eng::Vec2 MakeUpToolView::brushTip(const MakeUpPaintTool& tool, eng::Vec2 finger) const {
    // Without a lifted copy there is no size to measure, so the finger itself is the painting
    // point. Otherwise the copy's present scale is read at each call, and the tip follows any
    // change in it.
    if (!droppingView) return finger;
    const eng::Vec2 scale(droppingView->getScaleX(), droppingView->getScaleY());
    return finger + tool.tip(droppingView->getContentSize(), scale);
}

void MakeUpToolView::onToolDropMoved(eng::Touch* touch) {
    if (!dropNode) return;
    if (const MakeUpPaintTool* paint = findPaintTool(dropNode->getName())) {
        // The tip depends on the touch and on the copy's size and scale, not on its position, so
        // painting may come before onDropMove moves the copy.
        paintAt(*paint, brushTip(*paint, touch->getLocation()));
    }
    onDropMove(touch);
}

void MakeUpToolView::paintAt(const MakeUpPaintTool& tool, eng::Vec2 tip) {
    MakeUpView* salon = getMakeUpView();
    ENG_FAIL_IF(!salon, "the makeup bar paints only as the salon's child");
    const MakeUpFeature& feature = *findMakeUpFeature(tool.list);
    auto* face = dynamic_cast<eng::Sprite*>(salon->getFacePart(feature.faceSprite));
    // The painter is called for every move, even when the tip is off the face sprite. The sound
    // and the made-up mark wait for the hit test below.
    painter_.onDrawImage(face, tip, feature.barePicture,
                                                makeUpPicture(feature, chosenValue(*game().data, tool)), DRAW_COPY, tool.radius, true);
    if (getIsClickNode(face, tip)) {
        onPlayEffect(tool.sound);
        salon->setMadeUp(tool.list, true);
    }
    hideListUnder(tip);
}

void MakeUpToolView::hideListUnder(eng::Vec2 tip) const {
    MakeUpView* salon = getMakeUpView();
    MakeUpListView* list = salon ? salon->getListView() : nullptr;
    // Once put away the list stays put until a tool opens one again.
    if (!list || !salon || salon->getCurrentList() == -1) return;
    eng::Node* frame = list->getUINode() ? list->getUINode()->getChildByName("bg") : nullptr;
    if (!getIsClickNode(frame, tip)) return;
    // This sets the salon's current list to -1, so later moves of the same drag stop at the check
    // above.
    salon->hideList();
}

void MakeUpToolView::onToolDropEnded(eng::Touch* touch) {
    if (!dropNode) return;
    // Closes the stroke that onToolDropBegan opened, before onDropEnd deals with the copy.
    if (findPaintTool(dropNode->getName())) painter_.onDrawEnd();
    onDropEnd(touch);
}

void MakeUpToolView::onDropEndCallBack(eng::Touch*) { onRemoveDropView(DROP_NODE_SHOW); }
