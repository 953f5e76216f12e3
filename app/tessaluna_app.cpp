/*
 * Owns the one application object and carries out the launch: saved state, frame rate, root scene,
 * then the first scene switch. The background and foreground calls only stop and restart the
 * director's loop.
 */
#include "app/tessaluna_app.h"

#include "app/loading_view.h"
#include "app/mivo_main.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/log.h"

namespace {
std::unique_ptr<TessalunaApp> gApp;

/// The saved-state file inside the data directory.
constexpr const char* kStoreFileName = "tessaluna.store";

void openSavedState(eng::Director& director) {
    eng::KeyValueStore& store = director.getStore();
    const std::string& dir = director.getFileUtils().getWritablePath();
    // A store that already has a path is left as the host opened it, and without a data directory
    // none is opened.
    if (!store.getPath().empty() || dir.empty()) return;
    // Both "/data" and "/data/" give "/data/tessaluna.store".
    store.open(dir.back() == '/' ? dir + kStoreFileName : dir + "/" + kStoreFileName);
}
}  // namespace

TessalunaApp::TessalunaApp() = default;
// Defined here because the header only declares MivoMain, and destroying the unique_ptr needs the
// full type.
TessalunaApp::~TessalunaApp() = default;

TessalunaApp* TessalunaApp::nativeInit() {
    ENG_LOG_DEBUG("main", "native init: creating the application");
    // Emptied first, so the old object is gone before the new one is constructed.
    gApp.reset();
    // std::make_unique cannot reach the private constructor.
    gApp.reset(new TessalunaApp());
    return gApp.get();
}

TessalunaApp* TessalunaApp::getInstance() { return gApp.get(); }

void TessalunaApp::destroyInstance() { gApp.reset(); }

bool TessalunaApp::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // The first frame shows the loading cover: its picture decodes on a worker meanwhile.
    eng::TextureCache::getInstance()->prefetch({LoadingView::kPicture});
    // Opened before the root scene is built, so whatever that sets up can already read the saved
    // state.
    openSavedState(*director);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    main_ = std::make_unique<MivoMain>();
    main_->onRun();
    MivoScreenManager::getInstance()->changeScene(SCENE_LOGO, true);
    return true;
}

void TessalunaApp::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void TessalunaApp::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
