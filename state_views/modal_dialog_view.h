// The base of the unlock dialogs: a view on the UI layer over the dim layer that, while on
// stage, takes every touch (its own swallowing listener) and covers the screen, so nothing
// below it can be reached. Dialogs pick their buttons by name when
// a touch begins and act when it ends; a cancelled touch presses nothing. A dialog that lacks
// every one of its buttons (a broken file) is not built at all: it could never be closed.
#pragma once

#include <span>
#include <string>

#include "toolkit/mivo_button_view.h"
#include "engine/core/ref.h"

class MivoModalView : public MivoButtonView {
public:
    /// Runs onRun; false (the dialog is not built) when it has no way to be closed.
    bool init() override;

    /// Every touch is taken; the default also clears the button picked by the last touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Nothing under a dialog answers.
    bool coversScreen() const override { return true; }
    /// Hands the picked button, if any, to onButton.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A button picked when the touch began was released; the default does nothing.
    virtual void onButton(const std::string& name) {}

    /// Registers the dialog's own listener (not the base view's, nor its sound tick).
    void onEnter() override;
    /// Removes the listener.
    void onExit() override;

protected:
    /// The dialog's buttons, paths under its file's root ("buy/close"), in the order a touch tries
    /// them. Every button closes the dialog.
    using Buttons = std::span<const char* const>;
    /// Whether the player has a way out; a dialog that has none is not built. The default: one
    /// of the buttons loaded.
    virtual bool canClose() const;
    virtual Buttons buttons() const { return {}; }
    /// Dims the screen and loads the dialog's studio file on the 680 x 1024 canvas, centred and
    /// scaled to fit; the file becomes the foreground node. False when it did not load.
    bool loadDialog(const std::string& file);
    /// Makes the first of the buttons hit at a world point the clicked node.
    void pickButton(eng::Vec2 at);
    /// The clicked node's name, "" when no button was picked.
    std::string clickedName() const;
    /// Removes the dialog from its parent (it may be freed right after: callers return).
    void closeDialog();

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
