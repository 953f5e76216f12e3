// The loading cover of a scene switch: a full-window picture on the effect layer. It takes no
// touches, so the button bar below keeps working while it is up.
#pragma once

#include "toolkit/mivo_base_view.h"

class LoadingView : public MivoBaseView {
public:
    /// The cover's picture.
    static constexpr const char* kPicture = "loading.png";

    /// A new loading cover; null when it cannot be built.
    static LoadingView* create() { return eng::make<LoadingView>(); }
    /// Shows "loading.png" covering the window; 0.1 s later preloads the common sound effects.
    void onRun() override;
};
