#include "app/mivo_main.h"

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_ui_layer.h"
#include "engine/core/engine.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "state/mivo_local_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

void MivoMain::onRun() {
    eng::Director& director = engine_.director();
    eng::FileUtils& files = director.getFileUtils();
    for (const char* path : {"common", "sound", "particle"}) files.addSearchPath(path);

    ViewContext& game = ViewContext::of(engine_);
    game.local->onReadLocal();

    // Fades of a container reach its children; colour stays per node, since the tool flashes
    // tint each child themselves.
    engine_.nodeDefaults() = {true, false};

    // The bar's pictures are found through the search paths above.
    if (MivoButtonLayer* buttons = game.buttonLayer.get()) buttons->onRun();

    eng::Scene* scene = eng::Scene::create();
    if (!scene) return;
    director.runWithScene(scene);
    for (eng::Node* layer : {static_cast<eng::Node*>(game.bgLayer.get()),
                             static_cast<eng::Node*>(game.mainLayer.get()),
                             static_cast<eng::Node*>(game.buttonLayer.get()),
                             static_cast<eng::Node*>(game.uiLayer.get()),
                             static_cast<eng::Node*>(game.effectLayer.get())}) {
        if (!layer) continue;
        // The Game built the layers before the default above was set; they follow it all the same.
        layer->setCascadeOpacityEnabled(true);
        layer->setCascadeColorEnabled(false);
        scene->addChild(layer);
    }
}
