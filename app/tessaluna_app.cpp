/*
 * Turns the host's lifecycle calls into work on the engine's director. The launch requests the
 * cover picture, opens the saved state, builds the root scene and then asks for the logo screen.
 * Going to the background and coming back only stop and restart the director's animation.
 */
#include "app/tessaluna_app.h"

#include "app/loading_view.h"
#include "app/mivo_main.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/engine.h"
#include "engine/core/director.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/log.h"
#include "toolkit/view_context.h"

namespace {
/// The saved-state file inside the data directory.
constexpr const char* kStoreFileName = "tessaluna.store";

void openSavedState(eng::Director& director) {
    eng::KeyValueStore& store = director.getStore();
    const std::string& dir = director.getFileUtils().getWritablePath();
    // A store that already has a path is kept as it is; without a writable path none is opened and
    // the launch goes on.
    if (!store.getPath().empty() || dir.empty()) return;
    store.open(dir.back() == '/' ? dir + kStoreFileName : dir + "/" + kStoreFileName);
}
}  // namespace

TessalunaApp::TessalunaApp(eng::Engine& engine) : engine_(engine) {}
// Defined here, where MivoMain is complete, because the header only declares it and unique_ptr
// must delete it.
TessalunaApp::~TessalunaApp() = default;

bool TessalunaApp::applicationDidFinishLaunching() {
    eng::Director& director = engine_.director();
    // The first frame shows the loading cover: its picture decodes on a worker meanwhile.
    engine_.textures().prefetch({LoadingView::kPicture});
    openSavedState(director);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    main_ = std::make_unique<MivoMain>(engine_);
    main_->onRun();
    if (MivoScreenManager* screens = ViewContext::of(engine_).screens) screens->changeScene(SCENE_LOGO, true);
    return true;
}

void TessalunaApp::applicationDidEnterBackground() { engine_.director().stopAnimation(); }

void TessalunaApp::applicationWillEnterForeground() { engine_.director().startAnimation(); }
