/*
 * Runs a bar of tools whose touches end either as a click or as a drag. onTouchBegan stores the
 * node it hits as the click node; while that is set the touch may still be a click, and once
 * startDrag clears it, later moves and the release go to the drop hooks. onEnter records where the
 * children of the groups stand, and the animations further down move tools away from those places
 * and use the records to bring them back. A locked tool neither starts a drag nor reaches
 * onToolClick; a click on it goes to the lock manager.
 */
#include "toolkit/tool_view.h"

#include <cmath>

#include "toolkit/mivo_screen_scale.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/sprite.h"
#include "state/collection_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "toolkit/mivo_effect_manager.h"
#include "toolkit/view_context.h"

namespace {
const char* const kClickSound = "click_btn.mp3";
const char* const kShadowName = "yingzi";
const char* const kDecorationName = "noclick";
const char* const kBackgroundName = "bg";
const char* const kFlagName = "flag";
constexpr float kPullDistance = 60;  // times the small scale
constexpr int kClickTolerance = 50;  // whole units, not scaled
constexpr float kWobbleDegrees = 20;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kLiftHeight = 30;
constexpr float kLiftSeconds = 0.2f;
constexpr float kJumpHeight = 50;
constexpr float kJumpSeconds = 0.5f;

/// A makeup tool whose "flag" shows the colour chosen for it in the game record.
struct FlagTool {
    const char* name;
    int (MivoData::*get)() const;
    void (MivoData::*set)(int);
    // Completed with the stored value and ".png": value 3 for "meibi" gives "2/3/meibi_j3.png".
    const char* prefix;
    const char* defaultPicture;
    int defaultValue;
};

const FlagTool kFlagTools[] = {
    {"meibi", &MivoData::getMeiMao1, &MivoData::setMeiMao1, "2/3/meibi_j", "2/3/meibi_j2.png", 2},
    {"yanxianbi", &MivoData::getYanXian, &MivoData::setYanXian, "2/3/yanxian_j", "2/3/yanxian_j2.png", 2},
    {"jiemaoshua", &MivoData::getJieMao1, &MivoData::setJieMao1, "2/3/jiemao_j", "2/3/jiemao_j2.png", 1},
    {"yanyingshua", &MivoData::getYanYing, &MivoData::setYanYing, "2/3/yanying_j", "2/3/yanying_j2.png", 1},
    {"saihongshua", &MivoData::getSaiHong, &MivoData::setSaiHong, "2/3/saihong_j", "2/3/saihong_j2.png", 1},
    {"kouhong", &MivoData::getKouHong, &MivoData::setKouHong, "2/3/kouhong_j", "2/3/kouhong_j2.png", 2},
};

bool endsWith(const std::string& s, const std::string& suffix) {
    // The length test must come first: with a shorter string the unsigned subtraction would wrap
    // round to a huge offset.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// The record name of a node of a group.
std::string placementName(const eng::Node* node) {
    // The key has to be built as onEnter builds it, group name directly followed by node name
    // ("tool1" and "meibi" give "tool1meibi"), or restorePlacement finds no record.
    const eng::Node* group = node->getParent();
    return (group ? group->getName() : std::string()) + node->getName();
}

/// Sets a makeup tool's "flag" picture from the colour stored for it.
void showChosenColour(eng::Node* tool) {
    for (const FlagTool& entry : kFlagTools) {
        if (tool->getName() != entry.name) continue;
        auto* flag = dynamic_cast<eng::Sprite*>(findPart(tool, kFlagName));
        if (!flag) return;
        MivoData* data = ViewContext::of(tool->engine()).data;
        const int value = (data->*entry.get)();
        // Zero is replaced by the default, in the picture and in the record; a negative value
        // leaves both as they are.
        if (value >= 1) {
            flag->setTexture(entry.prefix + std::to_string(value) + ".png");
        } else if (value == 0) {
            flag->setTexture(entry.defaultPicture);
            (data->*entry.set)(entry.defaultValue);
        }
        return;
    }
}

eng::Action* jumpInPlace(eng::Node* node) {
    // The jump lands on the position read here, so the node must already stand at home when this
    // is called.
    return eng::JumpTo::create(kJumpSeconds, node->getPosition(), kJumpHeight, 1);
}
}  // namespace

eng::Node* ToolView::getToolContainer() const { return getUIPart("tool"); }

eng::Node* ToolView::getYingZi(eng::Node* tool) const {
    if (!tool || !tool->getParent()) return nullptr;
    // A tool and its shadow are paired by equal tags within one group.
    for (eng::Node* sibling : tool->getParent()->getChildren()) {
        if (sibling->getName() == kShadowName && sibling->getTag() == tool->getTag()) return sibling;
    }
    return nullptr;
}

void ToolView::onEnter() {
    MivoDropView::onEnter();
    eng::Node* container = getToolContainer();
    if (!container) return;
    for (eng::Node* group : container->getChildren()) {
        // Homes are taken as the children stand now. A child added later has no record, and
        // restorePlacement leaves it where it is.
        for (eng::Node* child : group->getChildren()) {
            toolPositions.push_back({group->getName() + child->getName(), child->getTag(), child->getPosition(),
                                     child->getRotation()});
        }
    }
}

// --- touches ----------------------------------------------------------------------------

eng::Node* ToolView::pickTool(eng::Vec2 location) {
    eng::Node* container = getToolContainer();
    if (!container) return nullptr;
    // Only the children are searched from the top down; the groups go in their own order, so the
    // first group with a hit wins.
    for (eng::Node* group : container->getChildren()) {
        const auto& children = group->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {  // topmost first
            eng::Node* child = *it;
            if (child->getName() == kDecorationName || child->getName() == kShadowName) continue;
            if (getIsClickNode(child, location)) return child;
        }
    }
    return nullptr;
}

bool ToolView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 location = touch->getLocation();
    touchStart = location;
    // Must be cleared before picking, since a node left from an earlier touch would make this one
    // look like a click.
    setClickNode(nullptr);
    eng::Node* clearButton = UINode ? UINode->getChildByName("qingchumian") : nullptr;
    if (getIsClickNode(clearButton, location)) {
        setClickNode(clearButton);
        return true;
    }
    if (eng::Node* tool = pickTool(location)) {
        setClickNode(tool);
        return true;
    }
    eng::Node* upButton = UINode ? UINode->getChildByName("up") : nullptr;
    if (getIsClickNode(upButton, location)) {
        setClickNode(upButton);
        return true;
    }
    return false;
}

bool ToolView::isDragStart(eng::Vec2 location) const {
    if (dropType == TOOL_DROP_FREE) return true;
    if (dropType != TOOL_DROP_PULL) return false;
    // With a small scale of 1.5 the pull has to reach 90 units: to the left for a vertical bar,
    // upward for the other kind.
    const float pull = kPullDistance * screenScale().getScreenSmallScale();
    if (isVertical) return touchStart.x - location.x >= pull;
    return location.y - touchStart.y >= pull;
}

void ToolView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::Node* picked = getClickNode();
    if (!picked) {  // a drag is under way
        onToolDropMoved(touch);
        return;
    }
    // The background is never dragged; it is picked only so that the bar keeps the touch.
    if (picked->getName() == kBackgroundName) return;
    if (!isDragStart(touch->getLocation())) return;  // still a possible click (or a page swipe)
    // A locked tool stays the click node, so letting go near the start still leads to the unlock
    // in endClick.
    if (game().locks->getNodeIsLock(picked)) return;
    // When the drop is refused the click node also stays, and the next move tries again.
    if (!onToolDropBegan(touch)) return;
    startDrag();
}

void ToolView::startDrag() {
    if (eng::Sprite* copy = getDropingView()) copyPop_.play(copy);
    game().sound->onPlayEffect(kClickSound);
    // This is the switch from click to drag: from here on, onTouchMoved and onTouchEnded take the
    // drag branch.
    setClickNode(nullptr);
    onToolDropMove();
}

void ToolView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (getClickNode()) {
        endClick(touch);
    } else {
        endDrag(touch);
    }
}

void ToolView::onTouchCancelled(eng::Touch*, eng::Event*) {
    // A click taken back is just forgotten; no sound, unlock or onToolClick follows.
    if (getClickNode()) {
        setClickNode(nullptr);
        return;
    }
    if (getDropNode()) onToolDropCancelled();
    // Runs before cancelDrop because it looks up the drop node to know which tool to settle.
    onToolDropMoveEnd();
    cancelDrop();
}

void ToolView::endDrag(eng::Touch* touch) {
    // The tool is stopped and put home before the drop hook runs, so the hook does not meet it
    // tilted or lifted.
    onToolDropMoveEnd();
    game().collection->onOpenCollect();
    onToolDropEnded(touch);
}

void ToolView::endClick(eng::Touch* touch) {
    eng::Node* clicked = getClickNode();
    const eng::Vec2 moved = touch->getLocation() - touchStart;
    // Whole units only: 50.9 still counts as 50.
    // |int(d)| <= tolerance, without the cast (d may be far outside an int).
    const bool isClick = std::abs(moved.x) < kClickTolerance + 1 && std::abs(moved.y) < kClickTolerance + 1;
    // Each axis is judged alone, so a move of (50, 50), about 71 units long, is still a click
    // while (51, 0) is not.
    if (!isClick || clicked->getName() == kBackgroundName) return;
    game().sound->onPlayEffect(kClickSound);
    if (game().locks->getNodeIsLock(clicked)) {
        // The click ends here for a locked tool: it gets the sound, but neither the collection
        // call nor onToolClick.
        game().locks->onClickNodeLock(clicked);
        return;
    }
    game().collection->onOpenCollect();
    onToolClick(touch);
}

// --- tool animations --------------------------------------------------------------------

void ToolView::restorePlacement(eng::Node* node, bool firstOnly) {
    const std::string name = placementName(node);
    // Name and tag must both match, because nodes of one group may share a name. Without firstOnly
    // the loop runs on, and the last matching record decides.
    for (const TOOLPOSITION& home : toolPositions) {
        if (home.name != name || home.tag != node->getTag()) continue;
        node->setRotation(home.rotation);
        node->setPosition(home.position);
        if (firstOnly) return;
    }
}

void ToolView::onToolDropMove() {
    eng::Node* tool = getDropNode();
    if (!tool) return;
    // An action that still has a target is in use on a node, so it is not started a second time; a
    // new one replaces it. The same goes for the lift below.
    if (!wobble_ || wobble_->getTarget()) {
        wobble_ = eng::RepeatForever::create(eng::Sequence::create({
            eng::RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
            eng::RotateTo::create(kWobbleSeconds, kWobbleDegrees),
        }));
    }
    if (!lift_ || lift_->getTarget()) lift_ = eng::MoveTo::create(kLiftSeconds, {});
    if (wobble_) tool->runAction(wobble_.get());
    if (lift_) {
        // The kept action needs a new end for each drag: a tool at y = 100 rises to 130.
        lift_->setEndPosition(tool->getPosition() + eng::Vec2(0, kLiftHeight));
        tool->runAction(lift_.get());
    }
    setShadowVisible(tool, false);
}

void ToolView::onToolDropMoveEnd() {
    eng::Node* tool = getDropNode();
    if (!tool) {
        // Without a drop node it is unknown which tool moved, so the whole bar is reset.
        onInitTool();
        return;
    }
    // Stopping comes first, or the wobble and lift would go on changing the rotation and position
    // restored next.
    tool->stopAllActions();
    restorePlacement(tool, true);
    // While the copy is still flying back the source is hidden, and so stays its shadow.
    if (tool->isVisible()) setShadowVisible(tool, true);
}

void ToolView::onInitTool() {
    if (eng::Node* container = getToolContainer()) {
        for (eng::Node* group : container->getChildren()) {
            for (eng::Node* child : group->getChildren()) {
                child->stopAllActions();
                // Shows everything, shadows hidden by a drag or jump included. The "kai" sprites
                // come back too, which is why onDecodeHeZiState has to run after this loop.
                child->setVisible(true);
                restorePlacement(child, false);
            }
        }
    }
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(eng::Node*) {
    eng::Node* container = getToolContainer();
    if (!container) return;
    for (eng::Node* group : container->getChildren()) {
        for (eng::Node* child : group->getChildren()) {
            const std::string& name = child->getName();
            // The length limit leaves out a node named just "kai", while "guan" itself passes. Of
            // "hezikai" and "heziguan" the first is hidden and the second shown.
            if (name.size() < 4 || !dynamic_cast<eng::Sprite*>(child)) continue;
            if (endsWith(name, "kai")) child->setVisible(false);
            else if (endsWith(name, "guan")) child->setVisible(true);
        }
    }
}

void ToolView::onToolClickJump() {
    eng::Node* tool = getClickNode();
    if (!tool) return;
    // The reset ends a jump still under way and brings the tool home; otherwise a quick second
    // click would take a point in mid-air as the landing place.
    onInitTool();
    tool->runAction(jumpInPlace(tool));
    if (!tool->getParent()) return;
    for (eng::Node* sibling : tool->getParent()->getChildren()) {
        if (sibling->getName() != kShadowName || sibling->getTag() != tool->getTag()) continue;
        // The delay equals the jump's length, so the shadow returns as the tool lands.
        sibling->runAction(eng::Sequence::create({
            eng::Hide::create(),
            eng::DelayTime::create(kJumpSeconds),
            eng::Show::create(),
        }));
    }
}

void ToolView::onForeverJumpTool(const std::string& toolName) {
    // Ends an earlier endless jump, so one tool at most is left jumping. An unknown name leaves
    // the bar simply reset.
    onInitTool();
    eng::Node* container = getToolContainer();
    if (!container) return;
    for (eng::Node* group : container->getChildren()) {
        for (eng::Node* child : group->getChildren()) {
            if (child->getName() != toolName) continue;
            showChosenColour(child);
            // Each round ends where it began, so the tool does not drift however long it repeats.
            child->runAction(eng::RepeatForever::create(
                eng::JumpTo::create(kJumpSeconds, child->getPosition(), kJumpHeight, 1)));
            // The shadow stays hidden as long as the jumping lasts; the next onInitTool shows it
            // again.
            setShadowVisible(child, false);
            return;
        }
    }
}
