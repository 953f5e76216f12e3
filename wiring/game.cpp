#include "wiring/game.h"

#include "app/tessaluna_app.h"
#include "bridge/mivo_sdk_manager.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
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
    : bgLayer_(makeLayer<MivoBgLayer>()),
      mainLayer_(makeLayer<MivoMainLayer>()),
      buttonLayer_(makeLayer<MivoButtonLayer>()),
      uiLayer_(makeLayer<MivoUiLayer>()),
      effectLayer_(makeLayer<MivoEffectLayer>()) {
    ENG_ASSERT(eng::Engine::current() && "a Game is built on an engine: build the eng::Engine first");
    installSceneViews(screens_.getViewFactory());
    installStateViewHooks();
    // The picture shows the scene and its dialogs: never the top bar, hints or particles.
    printScreen_.setCapturedLayers([] {
        return std::vector<eng::Node*>{MivoBgLayer::getInstance(), MivoMainLayer::getInstance(),
                                       MivoUiLayer::getInstance()};
    });
}

Game::~Game() {
    TessalunaApp::destroyInstance();
    MivoSDKManager::setHost(nullptr);
    // The node tree goes first, while every manager its nodes call on the way out still exists.
    if (eng::Director* director = eng::Director::current()) {
        director->runWithScene(nullptr);
        eng::AutoreleasePool::current().drain();
    }
    data_.releaseSaveFaces();
    eng::Node::setDefaultCascade(false, false);
}

TessalunaApp* Game::launch() {
    TessalunaApp* app = TessalunaApp::nativeInit();
    app->applicationDidFinishLaunching();
    return app;
}
