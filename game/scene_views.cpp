#include "game/scene_views.h"

#include "app/logo_view.h"
#include "app/mivo_view_factory.h"
#include "collection/collection_rules.h"
#include "minigames/mini_game_views.h"
#include "scenes/home_view.h"
#include "scenes/iove_view.h"
#include "state/views/map_view.h"
#include "steps/dress/dress_view.h"
#include "steps/dress/print_screen_view.h"
#include "steps/dress/save_face_view.h"
#include "steps/dress/show_view.h"
#include "steps/dress/step_end_view.h"
#include "steps/makeup/make_up_view.h"
#include "steps/spa/mask_view.h"

void installSceneViews(MivoViewFactory& views) {
    views.setBuilder("LogoView", []() -> MivoBaseView* { return LogoView::create(); });
    HomeView::registerView(views);
    IoveView::registerView(views);
    MapView::registerView(views);
    MaskView::registerView(views);
    MakeUpView::registerView(views);
    SaveFaceView::registerFaceCapture(views);
    StepEndView::registerView(views);
    DressView::registerView(views);
    ShowView::registerView(views);
    PrintScreenView::registerView(views);
    registerMiniGameViews(views);
    installCollection(views);
}
