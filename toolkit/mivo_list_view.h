// A scrolling list of item icons inside a frame that slides in from the side of the window.
// The subclass loads the frame's studio file as the UI node in onRun: "quyu" is the list area
// (the table fills it) and "bg" the frame (its size sets how far the list slides away). The
// list owns one reference on each icon it shows. Tapping an icon selects it, greys it and
// applies it (the icon's onClick); a locked icon offers the unlock instead. With isDroped
// set, an icon can also be pulled out of the list (more than 60 units sideways for a
// vertical list, upward for a horizontal one) and dropped anywhere, which applies it too.
// A drag the system takes back (a scene switch, a call) applies nothing: the icon was never let go.
#pragma once

#include <vector>

#include "engine/ui/table_view.h"
#include "toolkit/mivo_drop_view.h"

class MivoListIconView;

/// The way a list's table scrolls.
enum LIST_DIRECTION : int {
    LIST_VERTICAL = 1,    // up and down; icons are pulled out sideways
    LIST_HORIZONTAL = 2,  // (or any other value) left and right; icons are pulled out upward
};

class MivoListView : public MivoDropView, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    ~MivoListView() override;

    // --- drag of an icon out of the list ---------------------------------------------------
    /// The pull is met: the touched icon becomes the drop node and its copy follows the finger.
    virtual void onDropListBegan(eng::Touch* touch);
    /// Moves the copy.
    virtual void onDropListMoved(eng::Touch* touch);
    /// Wherever the finger lifts: selects and applies the icon, then the copy flies back hidden.
    virtual void onDropListEnded(eng::Touch* touch);

    // --- the table's callbacks ---------------------------------------------------------------
    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    eng::Size tableCellSizeForIndex(eng::TableView* table, int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, int idx) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    /// Whether icons may be dragged out of the list.
    virtual bool getIsDroped() const { return isDroped; }
    virtual void setIsDroped(bool droped) { isDroped = droped; }

    /// Builds the table for these icons, taking over the reference the caller holds on each
    /// (and dropping the references on the icons shown before). `direction` is a LIST_DIRECTION.
    void addIconView(const std::vector<MivoListIconView*>& list, int direction);
    /// Slides the list in (0.5 s) or, after 0.1 s, out by the frame's size and hides it.
    void onListVisible(bool show);
    /// Reloads the table, jumps to its end and scrolls back to its start in 0.5 s.
    void onRunEndSlideStart();
    /// Reloads the table, jumps to the minimum offset and scrolls to the maximum in 0.5 s.
    void onRunStartSlideEnd();
    /// The table's minimum content offset ((0, 0) without a table).
    eng::Vec2 getListMinContentOffset() const;

    /// The list's own touch listener (in drawing order, as a view's) replaces the base view's wiring.
    void onEnter() override;
    void onExit() override;

    /// The table (null before addIconView) and the icons it shows, in cell order.
    eng::TableView* getTableView() const { return tableView.get(); }
    std::vector<MivoListIconView*> getIcons() const;
    /// The direction given to addIconView (a LIST_DIRECTION).
    int getDirection() const { return direction; }

protected:
    bool onListTouchBegan(eng::Touch* touch, eng::Event* event);
    void onListTouchMoved(eng::Touch* touch, eng::Event* event);
    void onListTouchEnded(eng::Touch* touch, eng::Event* event);
    void onListTouchCancelled(eng::Touch* touch, eng::Event* event);

    eng::NodeRef<eng::TableView> tableView;  // child of "quyu"
    std::vector<eng::RefPtr<MivoListIconView>> icons;
    eng::Vec2 homePosition;                // the UI node's position when the list entered the stage
    eng::Vec2 listTouchStart;
    bool draggingIcon = false;
    int direction = LIST_VERTICAL;
    eng::EventListenerTouchOneByOne* listListener = nullptr;  // held by the dispatcher while on stage
    eng::NodeRef<MivoListIconView> touchedIcon;
    bool isDroped = false;

private:
    bool isVertical() const { return direction == LIST_VERTICAL; }
    eng::Node* getListArea() const;
    /// The icon of a table cell, or null when its index lies outside the list.
    MivoListIconView* iconOfCell(const eng::TableViewCell* cell) const;
    /// Whether the touch has pulled the touched icon out of the list.
    bool isPullOut(eng::Vec2 location) const;
    /// Greys `selected` and whitens every other icon.
    void showSelected(const MivoListIconView* selected);
    void releaseIcons();
    void removeListener();
};
