#include "steps/makeup/make_up_list_view.h"

#include <vector>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "state/mivo_data.h"
#include "steps/makeup/make_up_tool_view.h"
#include "steps/makeup/make_up_view.h"

eng::NodeRef<MakeUpListView> MakeUpListView::MakeUpListViewInstance;

MakeUpListView* MakeUpListView::create() { return eng::make<MakeUpListView>(); }

void MakeUpListView::onRun() {
    if (eng::Node* frame = MivoReaderManager::getNodeFromStudio("frame_list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL)) {
        setUINode(frame);
        addChild(frame);
    }
    MakeUpListViewInstance = this;
}

void MakeUpListView::onAddList(MAKE_UP_LIST list) {
    const MakeUpFeature* feature = findMakeUpFeature(list);
    std::vector<MivoListIconView*> shown;
    // The feature is tested before each pass, so an unknown value creates no icons and an empty
    // set goes to addIconView.
    for (int n = 0; feature && n < kMakeUpIconCount; ++n) {
        MakeUpListIconView* icon = MakeUpListIconView::create();
        if (!icon) continue;
        icon->setIconName(feature->iconName);
        icon->setIconNum(n);
        icon->setIconStyle(list);
        icon->setListView(this);
        // Named and tagged like the lock entry, so scripts and tests can find an item.
        icon->setName(feature->iconName);
        icon->setTag(n);
        icon->addFile(feature->iconPrefix + std::to_string(n) + ".png");
        icon->retain();  // handed to the list with addIconView
        shown.push_back(icon);
    }
    addIconView(shown, LIST_VERTICAL);
    onListVisible(true);
    onRunEndSlideStart();
}

void MakeUpListIconView::onClick() {
    const MakeUpFeature* feature = findMakeUpFeature(iconStyle);
    MakeUpView* salon = listView ? dynamic_cast<MakeUpView*>(listView->getParent()) : nullptr;
    if (!feature || !salon) return;
    (game().data->*feature->set)(iconNum);
    salon->applyFeature(*feature);
    // Lenses are made up as soon as they are chosen, the painted features by their tool; "none"
    // takes a feature off again.
    if (iconNum < 1) salon->setMadeUp(feature->list, false);
    else if (feature->list == MAKEUP_LIST_LENS) salon->setMadeUp(feature->list, true);
    if (!feature->tool) return;
    if (MakeUpToolView* bar = salon->getToolView()) bar->onForeverJumpTool(feature->tool);
}
