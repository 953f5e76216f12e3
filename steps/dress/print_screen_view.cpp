/*
 * Freezes the current screen into a framed picture and offers to keep it. The capture is taken in
 * onRun, before the dialog is on stage; onEnter then puts the dialog's own touch listener in place
 * of the base view's. The start of a touch chooses the button and its end runs it, with the click
 * node carrying the choice between the two. Mailing and saving go through the print screen
 * manager, and onKept tells the outside once a picture has been written.
 */
#include "steps/dress/print_screen_view.h"

#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_print_screen_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/render/render_texture.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
const char* const kButtons[] = {"close", "email", "photo"};  // hit-test order
}  // namespace

void PrintScreenView::registerView(MivoViewFactory& factory) {
    // The builder and the onKept callback it sets both refer to the factory, which must therefore
    // outlive every dialog it builds.
    factory.setBuilder("PrintScreenView", [&factory] {
        PrintScreenView* view = PrintScreenView::create();
        // A kept picture may be a station's goal (the show's).
        if (view) view->onKept = [&factory] { factory.runHooks("pictureKept", nullptr); };
        return static_cast<MivoBaseView*>(view);
    });
}

void PrintScreenView::onRun() {
    setName("PrintScreenView");
    game().sound->onPlayEffect("xiangji.mp3");
    addBackdrop();
    if (eng::Node* frame = MivoReaderManager::getNodeFromStudio680_1024("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_FULL)) {
        setUINode(frame);
        addChild(frame);
    }
    // This and the next step look up parts inside the frame, so the frame must already be set as
    // the UI node.
    addCapture();
    unstretchButtons();
}

void PrintScreenView::addBackdrop() {
    eng::Sprite* backdrop = eng::Sprite::create("printscreen/printscreen_alpha_bg.png");
    if (!backdrop) return;
    const eng::Size win = director().getWinSize();
    backdrop->setScale(screenScale().getScreenBigScale680_1024());
    backdrop->setPosition(win.width / 2, win.height / 2);
    addChild(backdrop);
}

void PrintScreenView::addCapture() {
    // Taken now, before the dialog is on stage, so the dialog itself is not in the picture.
    eng::RenderTexture* capture = game().printScreen->printScreen();
    eng::Node* holder = getUIPart("png");
    eng::Node* core = UINode ? UINode->getChildByName("core") : nullptr;
    if (!capture || !holder) return;
    eng::Sprite* picture = eng::Sprite::createWithTexture(capture->getTexture());
    if (!picture) return;
    picture->setName("capture");
    const eng::Size holderSize = holder->getContentSize();
    picture->setPosition(holderSize.width / 2, holderSize.height / 2);
    if (core) {
        const eng::Size win = director().getWinSize();
        const eng::Size frame = core->getContentSize();
        // Fits a window-sized capture to "core" on each axis separately: a core 300 wide at scale
        // 1 in a 1200 wide window gives 0.25. Without "core" the picture keeps its full size.
        picture->setScale(frame.width * core->getScaleX() / win.width, frame.height * core->getScaleY() / win.height);
    }
    holder->addChild(picture);
    captureView = picture;
}

// Shrinks the more stretched axis to match the other. With sx 1 and sy 1.25 the button's y scale
// becomes 0.8, and 1.25 times 0.8 shows as 1, equal to x.
void PrintScreenView::unstretchButtons() {
    if (!UINode) return;
    const float sx = UINode->getScaleX(), sy = UINode->getScaleY();
    // Both values serve as divisors below, so zero must not get past this point.
    if (sx <= 0 || sy <= 0) return;
    for (const char* name : kButtons) {
        eng::Node* button = getButton(name);
        if (!button) continue;
        if (sx <= sy) button->setScaleY(sx / sy);
        else button->setScaleX(sy / sx);
    }
}

eng::Node* PrintScreenView::getButton(const char* name) const {
    return getUIPart(name);
}

void PrintScreenView::onEnter() {
    game().effectLayer->setVisible(false);
    // Tested so that the listener is registered once per stay on stage; onExit clears it, and the
    // next entry makes a new one.
    if (!dialogListener) {
        dialogListener = eng::makeTouchForwarder(this);
        if (dialogListener) {
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(dialogListener.get(), this);
        }
    }
    // Only the plain node's entry: the dialog's own listener replaces the base view's.
    eng::Node::onEnter();  // NOLINT(bugprone-parent-virtual-call)
}

void PrintScreenView::onExit() {
    game().effectLayer->setVisible(true);
    if (dialogListener) {
        director().getEventDispatcher().removeEventListener(dialogListener.get());
        dialogListener = nullptr;
    }
    eng::Node::onExit();  // NOLINT(bugprone-parent-virtual-call): as onEnter
}

bool PrintScreenView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Forgets the previous touch's button; otherwise a touch beginning beside the buttons would
    // run that one again when it ends.
    setClickNode(nullptr);
    for (const char* name : kButtons) {
        eng::Node* button = getButton(name);
        if (button && getIsClickNode(button, touch->getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;  // nothing below the dialog may be touched
}

void PrintScreenView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* pressed = getClickNode();
    if (!pressed) return;
    const std::string& name = pressed->getName();
    if (name == "email" || name == "photo") {
        MivoPrintScreenManager* pictures = game().printScreen;
        if (name == "email") pictures->sendEmailPrintScreen();
        else pictures->savePrintScreen();
        // Asked after either action, so mailing counts as keeping a picture just as saving does,
        // but only if the manager reports the capture as written.
        if (pictures->getCaptureWritten() && onKept) onKept();
    } else if (name == "close") {
        // The button goes away with the dialog, so the click node must not go on naming it.
        setClickNode(nullptr);
        // Alive until the frame ends: this touch is still being delivered to the dialog.
        retain();
        // Balances the retain when the pool is next drained, so the removal below can drop the
        // parent's hold without destroying the dialog inside its own method.
        autorelease();
        game().uiLayer->removeHideBannerUI(this);
    }
}
