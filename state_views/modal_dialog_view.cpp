/*
 * Carries a dialog from loading to closing. init builds it and refuses one without a usable
 * button; while on stage its listener feeds touches to pickButton and then, on release, to
 * onButton. Both canClose and pickButton walk the list from buttons(), so a subclass describes its
 * buttons once.
 */
#include "state_views/modal_dialog_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/core/director.h"
#include "engine/platform/log.h"

// The base init has to come first because it loads the file in which canClose looks for the
// buttons.
bool MivoModalView::init() { return MivoBaseView::init() && canClose(); }

bool MivoModalView::loadDialog(const std::string& file) {
    addGrayLayer();
    eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(file, ALIGN_CENTER, SCALE_SMALL);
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

bool MivoModalView::canClose() const {
    for (const char* path : buttons()) {
        // One button found is enough, since each of them closes the dialog.
        if (findChildPath(UINode.get(), path)) return true;
    }
    ENG_LOG_ERROR("dialog", "%s has none of its buttons (is its file broken?); it does not open", getName().c_str());
    return false;
}

void MivoModalView::pickButton(eng::Vec2 at) {
    // Forgets the previous pick, so a touch that misses presses nothing on release.
    setClickNode(nullptr);
    // The first hit wins, so list order decides between overlapping buttons.
    for (const char* path : buttons()) {
        eng::Node* button = findPart(UINode.get(), path);
        if (button && getIsClickNode(button, at)) {
            setClickNode(button);
            return;
        }
    }
}

std::string MivoModalView::clickedName() const { return ClickNode ? ClickNode->getName() : std::string(); }

void MivoModalView::closeDialog() { removeFromParentAndCleanup(true); }

void MivoModalView::onEnter() {
    eng::Node::onEnter();  // NOLINT(bugprone-parent-virtual-call): its own listener replaces the base view's
    if (listener_) return;
    listener_ = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::makeTouchForwarder(this));
    if (!listener_) return;
    // Scene graph priority follows drawing order, so of two open dialogs the upper one is asked
    // first.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void MivoModalView::onExit() {
    if (listener_) director().getEventDispatcher().removeEventListener(listener_.get());
    // Emptied so that a later onEnter registers a new listener instead of returning early.
    listener_ = {};
    eng::Node::onExit();  // NOLINT(bugprone-parent-virtual-call): as onEnter
}
