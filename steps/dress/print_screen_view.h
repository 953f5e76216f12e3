// The "keep a picture" dialog that the top bar's save button opens over the current scene. It
// shows a reduced copy of the screen as it was just before it opened (taken without the top
// bar and the effect layer) and three buttons: "photo" saves it to the photos, "email" sends
// it, "close" shuts the dialog and brings the banner back. While open it takes every touch and
// covers the screen, so nothing below answers, and the effect layer is hidden.
#pragma once

#include "toolkit/mivo_button_view.h"
#include "engine/core/ref.h"

class MivoViewFactory;

class PrintScreenView : public MivoButtonView {
public:
    /// A new dialog holding a fresh capture; null when it cannot be built.
    static PrintScreenView* create() { return eng::make<PrintScreenView>(); }

    /// Plays the camera sound, lays out the backdrop and the frame, and takes the capture.
    void onRun() override;
    bool coversScreen() const override { return true; }
    /// Hides the effect layer and starts taking touches.
    void onEnter() override;
    /// Shows the effect layer again and stops taking touches.
    void onExit() override;

    /// Picks the button under the touch ("close", "email", "photo"); takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Runs the button the touch began on, wherever it ends.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// The picture of the screen shown in the frame (a child of "png"), or null.
    eng::Node* getCaptureView() const { return captureView.get(); }

    /// Registers the dialog with the view builders.
    static void registerView(MivoViewFactory& factory);

private:
    void addBackdrop();
    void addCapture();
    /// Keeps the buttons' proportions under the frame's uneven stretch.
    void unstretchButtons();
    eng::Node* getButton(const char* name) const;

    eng::NodeRef<eng::Node> captureView;
    eng::RefPtr<eng::EventListenerTouchOneByOne> dialogListener;  // registered while on stage
};
