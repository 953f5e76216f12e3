/*
 * Fills the view factory with what it needs to build the game's scenes. installSceneViews first
 * hands over the lists of scene files to load ahead, then has each view class register itself, and
 * ends with the mini games and the collection.
 */
#include "game/scene_views.h"

#include <string>
#include <vector>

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

namespace {
/// The scene files each scene's view loads as it is built, decoded ahead under the cover.
const struct {
    // The key under which the factory receives the list. A view without a row, such as LogoView,
    // gets no list here; a file may appear in several rows, as 4_bj.csb does.
    const char* view;
    std::vector<std::string> files;
} kPrefetchFiles[] = {
    {"HomeView", {"kaichang_bj.csb", "kaichang.csb"}},
    {"MapView", {"ditu_bj.csb", "ditu.csb"}},
    {"MaskView", {"1_bj.csb", "1.csb", "1_ui.csb"}},
    {"MakeUpView", {"2_bj.csb", "2.csb", "2_ui.csb"}},
    {"DressView", {"3_bj.csb", "3.csb", "3_ui.csb"}},
    {"IoveView", {"4_bj.csb", "4.csb"}},
    {"ShowView", {"4_bj.csb", "5.csb"}},
};
}  // namespace

void installSceneViews(MivoViewFactory& views) {
    for (const auto& entry : kPrefetchFiles) views.setPrefetchFiles(entry.view, entry.files);
    // LogoView is the one view whose builder is set right here; the explicit return type turns its
    // pointer into the base type.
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
