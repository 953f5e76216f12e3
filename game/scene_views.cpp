#include "game/scene_views.h"

#include "app/logo_view.h"
#include "app/mivo_view_factory.h"
#include "app/placeholder_views.h"
#include "collection/collection_rules.h"
#include "minigames/mini_game_views.h"
#include "scenes/home_view.h"
#include "scenes/iove_view.h"
#include "state/views/map_view.h"
#include "steps/dress/dress_view.h"
#include "steps/dress/print_screen_view.h"
#include "steps/dress/save_face_view.h"
#include "steps/dress/step_end_view.h"
#include "steps/makeup/make_up_view.h"
#include "steps/spa/mask_view.h"

namespace {
/// Views not built yet; each shows as an empty placeholder until its folder registers it.
const char* const kPlaceholderViews[] = {
    "ShowView",
};
}  // namespace

void installSceneViews(MivoViewFactory& views) {
    for (const char* name : kPlaceholderViews) {
        views.setBuilder(name, [name]() -> MivoBaseView* { return PlaceholderView::create(name); });
    }
    views.setBuilder("LogoView", []() -> MivoBaseView* { return LogoView::create(); });
    HomeView::registerView(views);
    IoveView::registerView(views);
    MapView::registerView(views);
    MaskView::registerView(views);
    MakeUpView::registerView(views);
    SaveFaceView::registerFaceCapture(views);
    StepEndView::registerView(views);
    DressView::registerView(views);
    PrintScreenView::registerView(views);
    registerMiniGameViews(views);
    installCollection(views);
}
