// A scrolling table of cells, one after another along its direction. The data source gives
// the number of cells, each cell's size and the cell itself; the table asks for every cell
// once per reloadData and keeps all of them (cells are never recycled, so a cell's content
// stays what the data source put there). Vertical tables fill from the top by default:
// index 0 at the top of the content, which shows at minContainerOffset. Horizontal tables run
// from index 0 at the left, which shows at offset (0, 0). The content is at least as long as
// the view, so a short table still starts at the view's top (or left) edge.
//
// Taps: the cell under a touch that begins becomes the touched cell; it is cleared once the
// touch turns into a scroll (or by setTouchedCell(nullptr)). A touch that ends with a touched
// cell, still on that cell, reports tableCellTouched to the delegate.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }
    const char* getTypeName() const override { return "table-cell"; }
    /// The cell's index in its table (-1 when not in one).
    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    void reset() { idx_ = -1; }

private:
    int idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    /// Size of the cell at idx (points).
    virtual Size tableCellSizeForIndex(TableView* table, int idx) = 0;
    /// The cell for idx; the table adds it to its container, places it and gives it the
    /// cell's size (null leaves a gap).
    virtual TableViewCell* tableCellAtIndex(TableView* table, int idx) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A cell was tapped (the touch did not become a scroll).
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    /// A vertical table of the given view size; its cells are loaded at once.
    static TableView* create(TableViewDataSource* source, Size viewSize) { return make<TableView>(source, viewSize); }
    TableView(TableViewDataSource* source, Size viewSize);
    bool init() override;
    const char* getTypeName() const override { return "table-view"; }

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* getDataSource() const { return source_; }
    /// The table's delegate (also its scroll delegate); not owned.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }

    /// Resizes the view and lays the cells out again (the offset is brought into range).
    void setViewSize(Size size) override;
    /// Lays the cells out again along the new direction and shows index 0.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    /// Drops every cell and asks the data source for all of them again. The offset is kept
    /// (moved into range if the content became shorter).
    void reloadData();
    /// The live cell at idx, or null (out of range, or not loaded).
    TableViewCell* cellAtIndex(int idx) const;
    int numberOfCells() const { return int(cells_.size()); }
    /// Where the cell at idx lies in the container (points).
    Rect cellRect(int idx) const;

    /// The cell under the touch that began, until the touch becomes a scroll; null otherwise.
    TableViewCell* getTouchedCell() const { return touchedCell_.get(); }
    /// Replaces (usually clears) the touched cell, so that the touch reports no tap.
    void setTouchedCell(TableViewCell* cell) { touchedCell_ = cell; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    /// Asks for the cell sizes and places the container and every cell.
    void layout();
    /// The offset that shows index 0.
    Vec2 startOffset() const;
    /// The cell whose rectangle holds a world point, or null.
    TableViewCell* cellAt(Vec2 worldPoint) const;

    TableViewDataSource* source_;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    std::vector<RefPtr<TableViewCell>> cells_;  // by index; null for a gap
    std::vector<Rect> rects_;                  // by index, in the container
    RefPtr<TableViewCell> touchedCell_;
};

}  // namespace eng
