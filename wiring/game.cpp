#include "wiring/game.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/log.h"
#include "toolkit/view_context.h"
#include "wiring/scene_views.h"
#include "state_views/state_view_hooks.h"

namespace {
/// A root layer: built once, owned by the Game (the running scene retains it too once launched).
template <class Layer>
eng::RefPtr<Layer> makeLayer() {
    return eng::RefPtr<Layer>(eng::make<Layer>());
}
}  // namespace

Game::Game()
    : engine_(eng::Engine::current()),
      local_(engine_->director().getStore(), data_, maps_, collection_, trophies_, locks_),
      sound_(*engine_),
      printScreen_(*engine_),
      screens_(*engine_),
      bgLayer_(makeLayer<MivoBgLayer>()),
      mainLayer_(makeLayer<MivoMainLayer>()),
      buttonLayer_(makeLayer<MivoButtonLayer>()),
      uiLayer_(makeLayer<MivoUiLayer>()),
      effectLayer_(makeLayer<MivoEffectLayer>()) {
    ENG_ASSERT(engine_ && "a Game is built on an engine: build the eng::Engine first");
    ViewContext::of(*engine_) = {.data = &data_,
                                 .maps = &maps_,
                                 .locks = &locks_,
                                 .coins = &coins_,
                                 .trophies = &trophies_,
                                 .collection = &collection_,
                                 .local = &local_,
                                 .sound = &sound_,
                                 .printScreen = &printScreen_,
                                 .effects = &effects_,
                                 .screens = &screens_,
                                 .bgLayer = bgLayer_.get(),
                                 .mainLayer = mainLayer_.get(),
                                 .buttonLayer = buttonLayer_.get(),
                                 .uiLayer = uiLayer_.get(),
                                 .effectLayer = effectLayer_.get(),
                                 .bottleGame = &bottleGame_};
    installSceneViews(screens_.getViewFactory(), faces_, painter_, sound_, rewards_, collection_);
    installStateViewHooks(ViewContext::of(*engine_));
    // The music switch lives in the saved record: restored before the first home visit starts
    // the music, saved at every flip.
    local_.setAfterRead([this] { sound_.restoreSwitch(data_.getMusicOn()); });
    sound_.setSwitchKeeper([this](bool on) {
        data_.setMusicOn(on);
        local_.onWriteLocal();
    });
    // The picture shows the scene and its dialogs: never the top bar, hints or particles.
    printScreen_.setCapturedLayers([this] {
        return std::vector<eng::Node*>{bgLayer_.get(), mainLayer_.get(), uiLayer_.get()};
    });
}

Game::~Game() {
    app_.reset();
    sdk_.installHost(nullptr);
    // The node tree goes first, while every manager its nodes call on the way out still exists.
    if (engine_ && eng::Engine::current() == engine_) {
        engine_->director().runWithScene(nullptr);
        engine_->autoreleasePool().drain();
        engine_->nodeDefaults() = {};
        ViewContext::of(*engine_) = {};
    }
}

TessalunaApp* Game::nativeInit() {
    ENG_LOG_DEBUG("main", "native init: creating the application");
    app_.reset();
    app_ = std::make_unique<TessalunaApp>(*engine_);
    return app_.get();
}

TessalunaApp* Game::launch() {
    TessalunaApp* app = nativeInit();
    app->applicationDidFinishLaunching();
    return app;
}
