/*
 * Assembles the wardrobe and ties its parts together: the bar reports a category to onAddList,
 * which hands it to the list, and onItemPicked notes picks and tests the outfit against the step's
 * goal. The instance pointer is set at the end of onRun and cleared in onExit, so one wardrobe
 * must have left before the next is run.
 */
#include "steps/dress/dress_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "engine/platform/assert.h"
#include "state/mivo_data.h"
#include "state/station_goals.h"
#include "steps/dress/dress_lists.h"
#include "steps/dress/dress_tool_view.h"

eng::NodeRef<DressView> DressView::DressViewInstance;

// The builder keeps references to faces and rewards, so both must outlive the factory.
void DressView::registerView(MivoViewFactory& factory, SavedFaces& faces, StationRewards& rewards) {
    factory.setBuilder("DressView", [&faces, &rewards] {
        DressView* view = DressView::create(faces);
        if (view) view->setRewards(&rewards);
        return static_cast<MivoBaseView*>(view);
    });
    // Next ends the step: the list slides away under the step-end overlay.
    factory.addHook("stepEnd", [](eng::Node* current) {
        // The hook is handed whatever step is ending; for any other view the cast gives null and
        // nothing happens.
        auto* view = dynamic_cast<DressView*>(current);
        if (view && view->getDressList()) view->getDressList()->onListVisible(false);
    });
}

void DressView::onRun() {
    setName("DressView");
    if (eng::Node* room = MivoReaderManager::getNodeFromStudio("3_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(room);
        addChild(room);
    }
    if (eng::Node* girl = MivoReaderManager::getNodeFromStudio("3.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(girl);
        addChild(girl);
    }
    if (DressToolView* bar = DressToolView::create()) {
        toolView = bar;
        addChild(bar);
    }
    if (DressListView* list = DressListView::create()) {
        dressList = list;
        addChild(list);
        list->setVisible(false);
    }
    // The bar opens on page 1, with the half body.
    if (eng::Node* full = findFigure("role")) full->setScale(0);
    addSaveFace();
    dressFromRecord();
    DressViewInstance = this;
}

void DressView::dressFromRecord() {
    const eng::Vec2 none{0, 0};
    addDressUpXieZi(false, nullptr, none);
    addDressUpTouFa(false, nullptr, none);
    addDressUpLianYiQun(false, nullptr, none);
    addDressUpXiaYi(false, nullptr, none);
    addDressUpShangYi(false, nullptr, none);
    addDressUpWaZi(false, nullptr, none);
}

void DressView::onExit() {
    SaveFaceView::onExit();
    // Had a second wardrobe run meanwhile, the pointer would name that one, and clearing it here
    // would hide a view still on stage.
    ENG_FAIL_IF(DressViewInstance != this, "two DressViews were on stage at once; a screen is cleared before the next is built");
    DressViewInstance = nullptr;
}

void DressView::onAddList(int kind) {
    if (DressListView* list = getDressList()) list->onAddList(kind);
}

// --- the goal -------------------------------------------------------------------------------

void DressView::onItemPicked(int kind, const MivoData& record) {
    // One bit per kind, so shoes (8) set 1u << 8 and picking them again changes nothing. The range
    // test keeps the shift inside 32 bits. The goal is reported on each pick that finds the outfit
    // whole, so it can be reported repeatedly.
    if (kind > 0 && kind < 32) picked |= 1u << kind;
    if (rewards_ && isOutfitWhole(record)) rewards_->onGoalMet(STATION_DRESS);
}

// Needs both a deliberate choice and a complete result. Picking a dress (4) and shoes (8) with
// both stored as 1 or more passes; picking shoes alone fails even if the record already has her
// dressed, because no clothes were picked here. Taking the shoes off again stores 0 and fails the
// last test.
bool DressView::isOutfitWhole(const MivoData& record) const {
    auto pickedFrom = [this](int kind) { return (picked & (1u << kind)) != 0; };
    const bool clothesPicked =
        pickedFrom(DRESS_LIST_LIANYIQUN) || pickedFrom(DRESS_LIST_SHANGYI) || pickedFrom(DRESS_LIST_XIAYI);
    // A top comes with a bottom and a dress takes both off: what she wears is whole either way.
    const bool clothed = record.getLianYiQun() >= 1 || (record.getShangYi() >= 1 && record.getXiaYi() >= 1);
    return clothesPicked && pickedFrom(DRESS_LIST_XIE) && clothed && record.getShoe() >= 1;
}
