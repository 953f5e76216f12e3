#include "steps/dress/dress_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "engine/platform/assert.h"
#include "steps/dress/dress_tool_view.h"

eng::NodeRef<DressView> DressView::DressViewInstance;

void DressView::registerView(MivoViewFactory& factory, SavedFaces& faces) {
    factory.setBuilder("DressView", [&faces] { return static_cast<MivoBaseView*>(DressView::create(faces)); });
    // Next ends the step: the list slides away under the step-end overlay.
    factory.addHook("stepEnd", [](eng::Node*) {
        if (DressView* view = getInstance(); view && view->getDressList()) view->getDressList()->onListVisible(false);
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
    ENG_FAIL_IF(DressViewInstance != this, "two DressViews were on stage at once; a screen is cleared before the next is built");
    DressViewInstance = nullptr;
}

void DressView::onAddList(int kind) {
    if (DressListView* list = getDressList()) list->onAddList(kind);
}
