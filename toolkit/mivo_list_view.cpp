/*
 * Shows a row or column of icons in a table and turns touches on it into scrolling, taps or a drag
 * out of the list. The icons are owned here and the table asks for cells by index, so a cell's
 * index is also its icon's place in the vector. A touch goes to the table until it pulls an icon
 * far enough out; from then on it moves the drop copy instead. A tap on an unlocked icon and a
 * drop both call the icon's onClick, which may replace the icons, so those paths hold a reference
 * to the icon.
 */
#include "toolkit/mivo_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "state/collection_manager.h"
#include "state/mivo_lock_manager.h"
#include "toolkit/mivo_list_icon_view.h"

namespace {
constexpr float kPullDistance = 60;  // not scaled
constexpr float kMinCellLength = 100;
constexpr float kListSlideSeconds = 0.5f;
constexpr float kHideDelaySeconds = 0.1f;
const char* const kBadgeName = "lock_ad_buy";
}  // namespace

// The listener's callbacks capture this list, so it must be off the dispatcher before the list
// goes. removeListener does nothing if onExit has already taken it off.
MivoListView::~MivoListView() {
    removeListener();
    releaseIcons();
}

void MivoListView::releaseIcons() { icons.clear(); }

std::vector<MivoListIconView*> MivoListView::getIcons() const {
    std::vector<MivoListIconView*> shown;
    for (const auto& icon : icons) shown.push_back(icon.get());
    return shown;
}

eng::Node* MivoListView::getListArea() const { return getUIPart("quyu"); }

MivoListIconView* MivoListView::iconOfCell(const eng::TableViewCell* cell) const {
    if (!cell) return nullptr;
    const int idx = cell->getIdx();
    return idx >= 0 && idx < int(icons.size()) ? icons[size_t(idx)].get() : nullptr;
}

// --- building -------------------------------------------------------------------------------

void MivoListView::addIconView(const std::vector<MivoListIconView*>& list, int newDirection) {
    if (tableView) {
        tableView->removeFromParent();
        tableView = nullptr;
    }
    releaseIcons();
    for (MivoListIconView* icon : list) {
        if (!icon) continue;
        // The caller hands over one reference per icon. The list takes its own before release
        // gives up the caller's; the other way round, an icon with a single reference would be
        // freed. Null entries are skipped, so later icons move up an index.
        icons.emplace_back(icon);
        icon->release();  // the list now holds the caller's reference
    }
    direction = newDirection;

    eng::Node* area = getListArea();
    if (!area) return;  // the list stays empty (the missing area is reported)
    eng::TableView* table = eng::TableView::create(this, area->getContentSize());
    if (!table) return;
    // Stored before the table is set up, because tableCellSizeForIndex gives the bare icon size
    // while it is null.
    tableView = table;
    table->setTouchEnabled(false);  // the list forwards its own touches
    table->setDirection(isVertical() ? eng::ScrollView::Direction::Vertical : eng::ScrollView::Direction::Horizontal);
    table->setPosition(0, 0);
    table->setDelegate(this);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TopDown);
    area->addChild(table);

    // The table is shown at the frame's scale while the area itself is not scaled on screen.
    const float sx = UINode->getScaleX(), sy = UINode->getScaleY();
    // With the UI node at 0.5 the area gets 2, which cancels out to 1, and the table inside it
    // gets 0.5. A scale of 0 has no inverse, so the area is then left alone.
    if (sx != 0 && sy != 0) area->setScale(1 / sx, 1 / sy);
    table->setScale(sx, sy);
}

int MivoListView::numberOfCellsInTableView(eng::TableView*) { return int(icons.size()); }

eng::Size MivoListView::tableCellSizeForIndex(eng::TableView*, int idx) {
    if (idx < 0 || idx >= int(icons.size())) return {};
    const eng::Size icon = icons[size_t(idx)]->getContentSize();
    eng::Node* area = getListArea();
    if (!tableView || !area) return icon;
    const eng::Size frame = area->getContentSize();
    // A cell fills the area across the list and is at least 100 long along it: in an area 300
    // wide, an icon 80 high gets a 300 x 100 cell and one 140 high gets 300 x 140.
    if (isVertical()) return {frame.width, std::max(icon.height, kMinCellLength)};
    return {std::max(icon.width, kMinCellLength), frame.height};
}

eng::TableViewCell* MivoListView::tableCellAtIndex(eng::TableView* table, int idx) {
    if (table) {
        // A live cell is handed back as it is; building another would pull the icon out of it.
        if (eng::TableViewCell* live = table->cellAtIndex(idx)) return live;
    }
    if (idx < 0 || idx >= int(icons.size())) return nullptr;
    eng::TableViewCell* cell = eng::TableViewCell::create();
    if (!cell) return nullptr;
    const eng::Size size = tableCellSizeForIndex(table, idx);
    cell->setContentSize(size);
    MivoListIconView* icon = icons[size_t(idx)].get();
    // The icon may still sit in an earlier cell, and a node has one parent at a time. It survives
    // the removal because the vector holds it, and false leaves its running actions in place.
    icon->removeFromParentAndCleanup(false);
    icon->setPosition(size.width / 2, size.height / 2);
    cell->addChild(icon);
    if (auto* badge = dynamic_cast<MivoLockBadge*>(icon->getChildByName(kBadgeName))) badge->changeLockPng();
    return cell;
}

void MivoListView::showSelected(const MivoListIconView* selected) {
    // Matches by address, so null, or an icon no longer in the list, leaves every icon unselected.
    for (const auto& icon : icons) icon->onClickEffect(icon.get() == selected);
}

void MivoListView::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    eng::RefPtr<MivoListIconView> icon(iconOfCell(cell));  // onClick may rebuild the list
    if (!icon) return;
    if (icon->getIsLock()) {
        game().locks->onClickIconLock(icon.get());
        return;
    }
    game().collection->onOpenCollect();
    icon->onClick();
    showSelected(icon.get());
}

// --- sliding --------------------------------------------------------------------------------

void MivoListView::onListVisible(bool show) {
    if (!tableView || !UINode) return;
    // Ends a hide still under way; its closing call would otherwise make a list that is sliding
    // back in invisible.
    UINode->stopAllActions();
    if (show) {
        setVisible(true);
        UINode->runAction(eng::EaseBackOut::create(eng::MoveTo::create(kListSlideSeconds, homePosition)));
        return;
    }
    eng::Vec2 target = homePosition;
    // The slide is as long as "bg" is at the UI node's scale: a vertical list moves right by its
    // width, a horizontal one down by its height, so 200 at 0.5 is 100. Without "bg" the list
    // stays put and is still hidden after 0.6 s.
    eng::Node* frame = UINode->getChildByName("bg");
    if (frame) {
        const eng::Size size = frame->getContentSize();
        if (isVertical()) target.x += size.width * UINode->getScaleX();
        else target.y -= size.height * UINode->getScaleY();
    }
    eng::NodeRef<eng::Node> ui(UINode.get());
    UINode->runAction(eng::Sequence::create({
        eng::DelayTime::create(kHideDelaySeconds),
        eng::EaseBackOut::create(eng::MoveTo::create(kListSlideSeconds, target)),
        // The list is the UI node's parent; reaching it through the node keeps the call safe
        // whatever happens to the list meanwhile.
        eng::CallFunc::create([ui] {
            if (eng::Node* list = ui ? ui->getParent() : nullptr) list->setVisible(false);
        }),
    }));
}

void MivoListView::onRunEndSlideStart() {
    if (!tableView) return;
    // Reloading comes first because the offsets depend on the present cells. The table then jumps
    // to its end and glides back to its start: a vertical one with offsets from -600 to 0 is put
    // at 0 and slides to -600.
    tableView->reloadData();
    // A vertical table starts (index 0 at the top) at its minimum offset, a horizontal one at (0, 0).
    const eng::Vec2 start = isVertical() ? tableView->minContainerOffset() : tableView->maxContainerOffset();
    const eng::Vec2 end = isVertical() ? tableView->maxContainerOffset() : tableView->minContainerOffset();
    tableView->setContentOffset(end);
    tableView->setContentOffsetInDuration(start, kListSlideSeconds);
}

void MivoListView::onRunStartSlideEnd() {
    if (!tableView) return;
    tableView->reloadData();
    tableView->setContentOffset(tableView->minContainerOffset());
    tableView->setContentOffsetInDuration(tableView->maxContainerOffset(), kListSlideSeconds);
}

eng::Vec2 MivoListView::getListMinContentOffset() const {
    return tableView ? tableView->minContainerOffset() : eng::Vec2();
}

// --- touches --------------------------------------------------------------------------------

void MivoListView::onEnter() {
    if (!listListener) {
        listListener = eng::EventListenerTouchOneByOne::create();
        if (listListener) {
            listListener->setSwallowTouches(true);
            listListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onListTouchBegan(t, e); };
            listListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onListTouchMoved(t, e); };
            listListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onListTouchEnded(t, e); };
            listListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onListTouchCancelled(t, e); };
            // In drawing order like every view: whatever covers the list hears the touch first.
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listListener, this);
        }
    }
    // Both slides are measured from where the UI node stands now, so place it before the list goes
    // on stage.
    if (UINode) homePosition = UINode->getPosition();
    // Only the plain node's entry: a list has no base-view listener and no sound tick.
    eng::Node::onEnter();  // NOLINT(bugprone-parent-virtual-call)
}

void MivoListView::onExit() {
    removeListener();
    eng::Node::onExit();  // NOLINT(bugprone-parent-virtual-call): as onEnter
}

void MivoListView::removeListener() {
    if (!listListener) return;
    director().getEventDispatcher().removeEventListener(listListener);
    listListener = nullptr;
}

bool MivoListView::onListTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!tableView || !tableView->onTouchBegan(touch, event)) return false;
    listTouchStart = touch->getLocation();
    // Each touch starts afresh: an icon touched by an earlier touch must not be pulled out.
    touchedIcon = iconOfCell(tableView->getTouchedCell());
    return true;
}

bool MivoListView::isPullOut(eng::Vec2 location) const {
    // A vertical list lets go on a pull to either side, a horizontal one only upwards. Moving from
    // (100, 200) to (165, 210) is 65 sideways, enough for a vertical list, but the 10 upwards is
    // too little for a horizontal one.
    if (isVertical()) return std::abs(location.x - listTouchStart.x) > kPullDistance;
    return location.y - listTouchStart.y > kPullDistance;
}

void MivoListView::onListTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (draggingIcon) {
        onDropListMoved(touch);
        return;
    }
    // Locked icons and those with a negative number cannot be pulled out; moving on them goes to
    // the table.
    const bool mayPull = isDroped && touchedIcon && !touchedIcon->getIsLock() && touchedIcon->getIconNum() >= 0;
    if (mayPull && isPullOut(touch->getLocation())) {
        // With no touched cell the table ends this touch without reporting a tap.
        tableView->setTouchedCell(nullptr);
        tableView->onTouchEnded(touch, event);
        draggingIcon = true;
        onDropListBegan(touch);
        return;
    }
    if (tableView) tableView->onTouchMoved(touch, event);
}

void MivoListView::onListTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (draggingIcon) {
        draggingIcon = false;
        onDropListEnded(touch);
        return;
    }
    if (tableView) {
        eng::RefPtr<MivoListView> keep(this);  // a tap may lead to the list's removal
        tableView->onTouchEnded(touch, event);
    }
    touchedIcon = nullptr;
}

void MivoListView::onListTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (draggingIcon) {
        draggingIcon = false;
        cancelDrop();  // the copy goes at once and the icon shows again, unselected and unapplied
    } else if (tableView) {
        tableView->onTouchCancelled(touch, event);
    }
    touchedIcon = nullptr;
}

// --- drag out of the list -----------------------------------------------------------------------

void MivoListView::onDropListBegan(eng::Touch* touch) {
    if (!touchedIcon) return;
    // onDropBegin works on the drop node, so that must be set first. The two flags hide the icon
    // in the list and leave out the trail.
    setDropNode(touchedIcon.get());
    onDropBegin(touch, touchedIcon->getFileName(), false, false);
}

void MivoListView::onDropListMoved(eng::Touch* touch) { onDropMove(touch); }

void MivoListView::onDropListEnded(eng::Touch* touch) {
    eng::RefPtr<MivoListIconView> icon(touchedIcon.get());  // onClick may rebuild the list
    // The icon is marked before onClick, which may replace the icons. The copy is hidden so that
    // its way back is not seen, and onDropEnd comes last to settle the drag. If the icon is gone,
    // the marks are cleared and the drag still ends.
    showSelected(icon.get());
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
    if (icon) icon->onClick();
    onDropEnd(touch);
}
