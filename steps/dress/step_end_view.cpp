/*
 * Starts the whole celebration from onRun: the balloons are added to this overlay, with twice the
 * small screen scale, and the cheer sounds alongside them.
 */
#include "steps/dress/step_end_view.h"

#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "toolkit/mivo_effect_manager.h"

void StepEndView::registerView(MivoViewFactory& factory) {
    factory.setBuilder("StepEndView", [] { return static_cast<MivoBaseView*>(StepEndView::create()); });
}

void StepEndView::onRun() {
    setName("StepEndView");
    game().effects->addBalloons(this, 2 * screenScale().getScreenSmallScale());
    game().sound->onPlayEffect("hecai.mp3");
}
