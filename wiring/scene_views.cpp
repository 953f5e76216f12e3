/*
 * Fills the view factory in two passes: first the files to decode ahead for the larger scene
 * views, then the builders that make views by name. Nothing is built here; each registration hands
 * the factory the means to do so later. The shared objects arrive by reference from the Game, so
 * views given the same one work on the same state.
 */
#include "wiring/scene_views.h"

#include <string>
#include <vector>

#include "app/logo_view.h"
#include "app/mivo_view_factory.h"
#include "collection/collection_rules.h"
#include "minigames/mini_game_views.h"
#include "scenes/home_view.h"
#include "scenes/iove_view.h"
#include "state_views/map_view.h"
#include "steps/dress/dress_view.h"
#include "steps/dress/print_screen_view.h"
#include "steps/portrait/save_face_view.h"
#include "steps/dress/show_view.h"
#include "steps/dress/step_end_view.h"
#include "steps/makeup/make_up_view.h"
#include "steps/spa/mask_view.h"

namespace {
/// The scene files each scene's view loads as it is built, and the pictures it adds besides
/// for a fresh record (the default hair and dress, the list frames), decoded ahead under the cover.
const struct {
    // Plain text key, not checked by the compiler: a misspelt name would put the list under a view
    // nobody opens.
    const char* view;
    // Each list stands alone, so a picture several views need, such as common/page_c.png, is
    // repeated in every row.
    std::vector<std::string> files;
} kPrefetchFiles[] = {
    {"HomeView", {"kaichang_bj.csb", "kaichang.csb"}},
    {"MapView", {"ditu_bj.csb", "ditu.csb", "minigame/minigame_btn.png", "minigame/coin_pill.png"}},
    {"MaskView", {"1_bj.csb", "1.csb", "1_ui.csb", "dragonbones/dressup/b_toufa1/b_toufa1_tex.png",
                  "common/page_c.png", "common/page_n.png"}},
    {"MakeUpView", {"2_bj.csb", "2.csb", "2_ui.csb", "dragonbones/dressup/b_toufa1/b_toufa1_tex.png",
                    "common/page_c.png", "common/page_n.png", "common/frame_list_bg.png"}},
    {"DressView", {"3_bj.csb", "3.csb", "3_ui.csb", "dragonbones/dressup/b_toufa1/b_toufa1_tex.png",
                   "dragonbones/dressup/lianyi1/lianyi1_tex.png", "3/1/xie1.png", "common/page_c.png",
                   "common/page_n.png", "common/frame_list_bg.png"}},
    {"IoveView", {"4_bj.csb", "4.csb"}},
    {"ShowView", {"4_bj.csb", "5.csb", "5_deng.csb", "3/1/toufa_hou1.png", "dragonbones/dressup/toufa_qian1/toufa_qian1_tex.png",
                  "dragonbones/dressup/lianyi1/lianyi1_tex.png", "3/1/xie1.png"}},
};
}  // namespace

void installSceneViews(MivoViewFactory& views, SavedFaces& faces, MivoDrawManager& painter, MivoSoundManager& sound,
                       StationRewards& rewards, CollectionManager& collection) {
    // A view without a row, such as LogoView, gets no prefetch list from this loop.
    for (const auto& entry : kPrefetchFiles) views.setPrefetchFiles(entry.view, entry.files);
    // The spelled-out return type makes the lambda yield the base pointer, not the type create()
    // returns.
    views.setBuilder("LogoView", []() -> MivoBaseView* { return LogoView::create(); });
    HomeView::registerView(views);
    IoveView::registerView(views, rewards);
    MapView::registerView(views, rewards);
    MaskView::registerView(views, painter, rewards);
    // Takes the same faces object as DressView and ShowView below, which is how the made-up face
    // can reach them.
    MakeUpView::registerView(views, faces, painter, rewards);
    SaveFaceView::registerFaceCapture(views);
    StepEndView::registerView(views);
    DressView::registerView(views, faces, rewards);
    ShowView::registerView(views, faces, sound, rewards);
    PrintScreenView::registerView(views);
    registerMiniGameViews(views);
    installCollection(views, collection);
}
