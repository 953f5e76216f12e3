/*
 * Fills a list with the icons of one kind of clothing and applies a clicked icon to the girl.
 * onAddList and onClick both look up the kind's table entry, the second through the style stored
 * on the icon. A click writes the choice to the game data and then tells the SaveFaceView, which
 * must be the list's direct parent.
 */
#include "steps/dress/dress_list_view.h"

#include <string>
#include <vector>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/media/sprite.h"
#include "state/mivo_data.h"
#include "steps/dress/dress_lists.h"
#include "steps/portrait/save_face_view.h"
#include "toolkit/mivo_screen_scale.h"

void DressListView::onRun() {
    if (eng::Node* frame = MivoReaderManager::getNodeFromStudio("frame_list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL)) {
        setUINode(frame);
        addChild(frame);
    }
}

void DressListView::onAddList(int kind) {
    const DressListKind* list = dressListOf(kind);
    std::vector<MivoListIconView*> built;
    // An unknown kind has no entry, so the loop is skipped and an empty list with dragging off is
    // shown.
    for (int k = 0; list && k < list->items; ++k) {
        DressListIconView* icon = DressListIconView::create();
        // Numbers come from k, not from the place in the list, so a skipped icon does not renumber
        // the ones after it.
        if (!icon) continue;
        icon->setName(list->iconName + std::to_string(k));  // "shangyi3": scripts and tests find it
        icon->setIconName(list->iconName);
        icon->setIconNum(k);
        icon->setIconStyle(kind);
        icon->setListView(this);
        icon->setFileName(list->picture + std::to_string(k) + ".png");
        icon->addFile(icon->getFileName());
        icon->retain();  // the list takes this reference over
        built.push_back(icon);
    }
    addIconView(built, LIST_VERTICAL);
    setIsDroped(list != nullptr);
    onListVisible(true);
    onRunEndSlideStart();
}

void DressListView::onDropListMoved(eng::Touch* touch) {
    if (getDropNode()) onDropMove(touch);
}

void DressListView::onDropEndCallBack(eng::Touch*) {
    if (getDropNode()) onRemoveDropView(DROP_NODE_SHOW);
}

void DressListIconView::onClick() {
    const DressListKind* list = dressListOf(getIconStyle());
    eng::Node* owner = getListView();
    auto* girl = owner ? dynamic_cast<SaveFaceView*>(owner->getParent()) : nullptr;
    // Checked before the data is touched, so a click that cannot reach the girl stores nothing.
    if (!list || !girl) return;
    MivoData* data = game().data;
    const int k = getIconNum();
    // Icon 0 takes the piece off: it stores the kind's own value for that and clears the slot
    // without a flight.
    if (k < 1) {
        (data->*list->set)(list->iconZeroWrites);
        girl->addDressUp(list->slot, false, nullptr, {0, 0});
        return;
    }
    // The flight starts where the player let go of the dragged copy, or at the icon.
    eng::Vec2 from = convertToWorldSpace({getContentSize().width / 2, getContentSize().height / 2});
    // A dragged copy replaces the icon's centre as the starting point, in world coordinates like
    // the default.
    if (auto* icons = dynamic_cast<MivoListView*>(owner); icons && icons->getDropingView()) {
        eng::Sprite* copy = icons->getDropingView();
        from = MivoScreenScale::getScreenNodeWorldPosition(copy);
    }
    (data->*list->set)(k);
    girl->addDressUp(list->slot, true, this, from);
}
