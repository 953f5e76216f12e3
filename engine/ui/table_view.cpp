/*
 * Turns a data source's answers into cells parented to the scroll container and into rectangles in
 * the container's space. reloadData refills the cell list and then runs layout, which rebuilds the
 * rectangles at the same length, so one index serves both lists. A change of size, direction or
 * fill order only runs layout again on the cells already held. The touch handlers wrap the base
 * ones: the base follows the touch and decides when it scrolls, while this code remembers the cell
 * it began on.
 */
#include "engine/ui/table_view.h"

#include <algorithm>

namespace eng {

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize), source_(source) {}

bool TableView::init() {
    if (!ScrollView::init()) return false;
    // The base version is called because the override would also lay out and move the offset
    // before any cell is loaded.
    ScrollView::setDirection(Direction::Vertical);
    reloadData();
    setContentOffset(startOffset());
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setViewSize(Size size) {
    ScrollView::setViewSize(size);
    layout();
    // setContentOffset would leave an offset past the end while bouncing is on, so the clamp is
    // done here.
    moveContent(clampOffset(getContentOffset()));
}

void TableView::setDirection(Direction direction) {
    // Both falls back to Vertical, since cells run along one axis.
    ScrollView::setDirection(direction == Direction::Horizontal ? Direction::Horizontal : Direction::Vertical);
    layout();
    setContentOffset(startOffset());
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    layout();
    setContentOffset(startOffset());
}

Vec2 TableView::startOffset() const {
    const bool fromTop = getDirection() == Direction::Vertical && fillOrder_ == VerticalFillOrder::TopDown;
    // With a view 300 high and content 1000 high this gives y = 300 - 1000 = -700, which puts the
    // content's top edge at the view's top.
    return fromTop ? Vec2{0, minContainerOffset().y} : Vec2{0, 0};
}

void TableView::reloadData() {
    touchedCell_ = RefPtr<TableViewCell>();
    for (const RefPtr<TableViewCell>& cell : cells_) {
        if (!cell) continue;
        cell->reset();
        // Without clean-up: whatever the data source moves into new cells keeps its actions.
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), false);
    }
    // Emptying first matters: resize alone would leave old cells in slots the source now answers
    // with null.
    cells_.clear();
    const int count = source_ ? std::max(0, source_->numberOfCellsInTableView(this)) : 0;
    cells_.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        TableViewCell* cell = source_->tableCellAtIndex(this, i);
        if (!cell) continue;
        if (cell->getParent() != getContainer()) {
            cell->removeFromParentAndCleanup(false);
            getContainer()->addChild(cell);
        }
        cell->setIdx(i);
        cells_[size_t(i)] = cell;
    }
    layout();
    moveContent(clampOffset(getContentOffset()));
}

void TableView::layout() {
    // Counts the cells held, not the source's current number, so a changed count takes effect only
    // through reloadData.
    const int count = int(cells_.size());
    const bool horizontal = getDirection() == Direction::Horizontal;
    std::vector<Size> sizes(cells_.size());
    float length = 0;
    for (int i = 0; i < count; ++i) {
        sizes[size_t(i)] = source_ ? source_->tableCellSizeForIndex(this, i) : Size{};
        length += horizontal ? sizes[size_t(i)].width : sizes[size_t(i)].height;
    }
    const Size view = getViewSize();
    const Size content = horizontal ? Size{std::max(length, view.width), view.height}
                                    : Size{view.width, std::max(length, view.height)};
    setContainerSize(content);
    rects_.assign(size_t(count), Rect{});
    float along = 0;
    for (int i = 0; i < count; ++i) {
        const Size s = sizes[size_t(i)];
        Vec2 origin = horizontal ? Vec2{along, 0} : Vec2{0, along};
        // Needs the final content height, hence the separate sizing pass. Heights 100 and 50 in a
        // 300 view give origins 300 - 0 - 100 = 200 and 300 - 100 - 50 = 150.
        if (!horizontal && fillOrder_ == VerticalFillOrder::TopDown) origin.y = content.height - along - s.height;
        along += horizontal ? s.width : s.height;
        // A gap keeps its rectangle and still pushes later cells along.
        rects_[size_t(i)] = {origin, s};
        if (TableViewCell* cell = cells_[size_t(i)].get()) {
            cell->setPosition(origin);
            cell->setContentSize(s);
        }
    }
}

TableViewCell* TableView::cellAtIndex(int idx) const {
    return idx >= 0 && idx < int(cells_.size()) ? cells_[size_t(idx)].get() : nullptr;
}

Rect TableView::cellRect(int idx) const {
    return idx >= 0 && idx < int(rects_.size()) ? rects_[size_t(idx)] : Rect{};
}

TableViewCell* TableView::cellAt(Vec2 worldPoint) const {
    if (!isInView(worldPoint)) return nullptr;
    const Vec2 p = getContainer()->convertToNodeSpace(worldPoint);
    for (size_t i = 0; i < rects_.size(); ++i)
        if (cells_[i] && rects_[i].containsPoint(p)) return cells_[i].get();
    return nullptr;
}

// --- touches -------------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    // Returning before the assignment keeps the followed touch's cell when another touch is
    // refused.
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    touchedCell_ = cellAt(touch->getLocation());
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    // The base runs first because it decides whether this move makes the touch a scroll.
    ScrollView::onTouchMoved(touch, event);
    if (isFollowing(touch) && isTouchMoved()) touchedCell_ = RefPtr<TableViewCell>();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isFollowing(touch)) return;
    RefPtr<TableViewCell> cell = std::move(touchedCell_);  // leaves no touched cell
    // Worked out before the base ends the touch, while its scroll state still stands.
    const bool tap = cell && !isTouchMoved() && cellAt(touch->getLocation()) == cell.get();
    ScrollView::onTouchEnded(touch, event);
    if (tap && tableDelegate_) {
        RefPtr<TableView> keep(this);  // the delegate may remove the table
        tableDelegate_->tableCellTouched(this, cell.get());
    }
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    // Tested before the base call, which ends the following that isFollowing checks.
    if (isFollowing(touch)) touchedCell_ = RefPtr<TableViewCell>();
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace eng
