// The logo splash of scene 1: the logo picture over the window, then the home screen.
#pragma once

#include "toolkit/mivo_base_view.h"

class LogoView : public MivoBaseView {
public:
    /// A new logo screen; null when it cannot be built.
    static LogoView* create() { return eng::make<LogoView>(); }
    /// Shows "logo.png" covering the window and asks for the home scene 0.5 s later.
    void onRun() override;
};
