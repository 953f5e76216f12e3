// The salon's colour list: the frame that slides in from the right with the thirteen icons of
// one feature (icon 0 takes the feature off, 1 to 12 are its colours or styles). Icons are
// tapped, never dragged out. MakeUpListIconView is one icon: tapping it stores its value and
// applies it to the face.
#pragma once

#include "engine/core/ref.h"
#include "steps/makeup/make_up_features.h"
#include "toolkit/mivo_list_icon_view.h"
#include "toolkit/mivo_list_view.h"

class MakeUpListView : public MivoListView {
public:
    /// A new, empty list in its frame; null when it cannot be built.
    static MakeUpListView* create();
    /// The salon's list, or null once it is gone.
    static MakeUpListView* getInstance() { return MakeUpListViewInstance.get(); }

    /// Loads the frame "frame_list.csb" against the window's right edge.
    void onRun() override;
    /// Fills the list with a feature's icons 0-12 and slides it in; any other value empties it.
    void onAddList(MAKE_UP_LIST list);

private:
    static eng::NodeRef<MakeUpListView> MakeUpListViewInstance;
};

class MakeUpListIconView : public MivoListIconView {
public:
    /// An empty icon, its fields set by the list.
    static MakeUpListIconView* create() { return eng::make<MakeUpListIconView>(); }
    /// Stores the icon's value for its feature and applies it; a painted feature's tool then
    /// hops without end, wearing the chosen colour on its flag.
    void onClick() override;
};
