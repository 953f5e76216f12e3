#include "app/mivo_bg_layer.h"

#include "bridge/mivo_sdk_manager.h"
#include "engine/core/director.h"
#include "state/mivo_data.h"

namespace {
MivoBgLayer* gBgLayer = nullptr;
}

MivoBgLayer* MivoBgLayer::getInstance() {
    if (!gBgLayer) {
        gBgLayer = eng::make<MivoBgLayer>();
        if (gBgLayer) gBgLayer->retain();
    }
    return gBgLayer;
}

void MivoBgLayer::destroyInstance() {
    if (gBgLayer) gBgLayer->release();
    gBgLayer = nullptr;
}

void MivoBgLayer::onEnter() {
    if (!keyWired_) {
        auto* listener = eng::EventListenerKeyboard::create();
        if (listener) {
            listener->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) { onKeyReleased(key, event); };
            eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
            keyWired_ = true;
        }
    }
    eng::Layer::onEnter();
}

void MivoBgLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    MivoData* data = MivoData::getInstance();
    if (data->getIsCommon()) {
        MivoSDKManager::showExit();
        return;
    }
    data->setIsCommon(true);
    MivoSDKManager::showCommon();
}
