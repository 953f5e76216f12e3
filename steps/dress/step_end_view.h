// The short celebration after the next button ends a play step: eight balloons rise from just
// below the bottom edge until their centres reach the top edge, a cheer sounds, and every touch
// is held back so the step below cannot be played while the switch to the map is pending. The
// button bar adds the overlay to the main layer; it leaves with the rest of that layer.
#pragma once

#include "toolkit/mivo_base_view.h"

class MivoViewFactory;

class StepEndView : public MivoBaseView {
public:
    /// A new overlay with its balloons launched; null when it cannot be built.
    static StepEndView* create() { return eng::make<StepEndView>(); }

    /// Launches the balloons and plays the cheer.
    void onRun() override;
    /// Takes every touch, so nothing below the overlay reacts.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return true; }

    /// Registers the overlay with the scene switcher's view builders.
    static void registerView(MivoViewFactory& factory);
};
