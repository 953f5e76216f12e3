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

void MivoMain::onRun() {
    eng::Director* director = eng::Director::getInstance();
    eng::FileUtils& files = director->getFileUtils();
    for (const char* path : {"common", "sound", "particle"}) files.addSearchPath(path);

    MivoLocalManager::getInstance()->onReadLocal();

    // Fades of a container reach its children; colour stays per node, since the tool flashes
    // tint each child themselves.
    eng::Engine::current()->nodeDefaults() = {true, false};

    // The bar's pictures are found through the search paths above.
    if (MivoButtonLayer* buttons = MivoButtonLayer::getInstance()) buttons->onRun();

    eng::Scene* scene = eng::Scene::create();
    if (!scene) return;
    director->runWithScene(scene);
    for (eng::Node* layer : {static_cast<eng::Node*>(MivoBgLayer::getInstance()),
                             static_cast<eng::Node*>(MivoMainLayer::getInstance()),
                             static_cast<eng::Node*>(MivoButtonLayer::getInstance()),
                             static_cast<eng::Node*>(MivoUiLayer::getInstance()),
                             static_cast<eng::Node*>(MivoEffectLayer::getInstance())}) {
        if (!layer) continue;
        // The Game built the layers before the default above was set; they follow it all the same.
        layer->setCascadeOpacityEnabled(true);
        layer->setCascadeColorEnabled(false);
        scene->addChild(layer);
    }
}
