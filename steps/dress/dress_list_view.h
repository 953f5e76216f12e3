// The wardrobe's item list: a frame on the right edge with one icon per item of the category the
// bar opened. Tapping an icon, or pulling it out of the list and dropping it anywhere, dresses
// the girl: the icon flies to her and the item goes on (icon 0 changes her at once). Locked
// icons offer the unlock instead.
#pragma once

#include "toolkit/mivo_list_icon_view.h"
#include "toolkit/mivo_list_view.h"

class DressListView : public MivoListView {
public:
    /// A new, empty list in its frame; null when it cannot be built.
    static DressListView* create() { return eng::make<DressListView>(); }

    /// Loads the frame "frame_list.csb" on the right edge.
    void onRun() override;
    /// Fills the list with the icons of a DRESS_LIST kind (empty and not draggable for any other
    /// value), shows it and slides it in.
    void onAddList(int kind);
    /// Moves the dragged copy, while there is one.
    void onDropListMoved(eng::Touch* touch) override;
    /// Sends the copy back to its icon, which shows again.
    void onDropEndCallBack(eng::Touch* touch) override;
};

class DressListIconView : public MivoListIconView {
public:
    /// A new icon without picture or number.
    static DressListIconView* create() { return eng::make<DressListIconView>(); }

    /// Writes the pick to the game record and dresses the girl of the list's view: item k flies
    /// in from the icon (or from its dragged copy); icon 0 writes its default and changes her at
    /// once. An icon of no known kind does nothing.
    void onClick() override;
};
