/*
 * Gives dialogs their file loading, button picking and touch listening. When a touch begins, a
 * dialog calls pickButton to remember the node that was hit; onTouchEnded then passes that node's
 * name to onButton. The listener is registered in onEnter and dropped in onExit.
 */
#include "state/views/modal_dialog_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/core/director.h"

bool MivoModalView::loadDialog(const std::string& file) {
    addGrayLayer();
    eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(file, ALIGN_CENTER, SCALE_SMALL);
    // The dim layer is already in place here, so a failed load leaves it without a dialog on top.
    if (!ui) return false;
    setUINode(ui);
    addChild(ui);
    return true;
}

bool MivoModalView::onTouchBegan(eng::Touch*, eng::Event*) {
    setClickNode(nullptr);
    return true;
}

void MivoModalView::onTouchEnded(eng::Touch*, eng::Event*) {
    const std::string name = clickedName();
    if (name.empty()) return;
    eng::RefPtr<MivoModalView> keep(this);  // a button may close the dialog
    onButton(name);
}

void MivoModalView::pickButton(eng::Node* parent, eng::Vec2 at, std::initializer_list<const char*> names) {
    // Clearing first means a touch that misses cannot fire the button of the touch before it.
    setClickNode(nullptr);
    for (const char* name : names) {
        eng::Node* button = findChildPath(parent, name);
        if (button && getIsClickNode(button, at)) {
            setClickNode(button);
            return;
        }
    }
}

std::string MivoModalView::clickedName() const { return ClickNode ? ClickNode->getName() : std::string(); }

void MivoModalView::closeDialog() { removeFromParentAndCleanup(true); }

void MivoModalView::onEnter() {
    eng::Node::onEnter();
    if (listener_) return;
    listener_ = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::makeTouchForwarder(this));
    if (!listener_) return;
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(listener_.get(), kTouchPriority);
}

void MivoModalView::onExit() {
    if (listener_) eng::Director::getInstance()->getEventDispatcher().removeEventListener(listener_.get());
    // onEnter returns early while this is set, so it must be emptied for a later onEnter to
    // register again.
    listener_ = {};
    eng::Node::onExit();
}
