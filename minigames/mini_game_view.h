// The map's mini-game entry. For now it only shows the mini-game button: the chooser comes
// with the mini-games.
#pragma once

#include "toolkit/mivo_base_view.h"

class MiniGameView : public MivoBaseView {
public:
    /// A new mini-game button; null when it cannot be built.
    static MiniGameView* create() { return eng::make<MiniGameView>(); }
    /// Shows "minigame/minigame_btn.png" at the bottom centre of the window.
    void onRun() override;

    /// The button picture, or null when it did not load.
    eng::Node* getButton() const { return button_; }

private:
    eng::Node* button_ = nullptr;  // child
};
