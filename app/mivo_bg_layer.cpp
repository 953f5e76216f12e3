/*
 * Turns a release of the back key into one of two host dialogs; a flag in MivoData, not in the
 * layer, picks which one.
 */
#include "app/mivo_bg_layer.h"

#include "bridge/mivo_sdk_manager.h"
#include "engine/core/director.h"
#include "state/mivo_data.h"
#include "toolkit/view_context.h"

MivoBgLayer* MivoBgLayer::getInstance() { return current(); }

void MivoBgLayer::onEnter() {
    // The flag is set only once a listener exists, so a failed creation is tried again at the next
    // entry and a re-entry adds no second listener.
    if (!keyWired_) {
        auto* listener = eng::EventListenerKeyboard::create();
        if (listener) {
            listener->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) { onKeyReleased(key, event); };
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
            keyWired_ = true;
        }
    }
    eng::Layer::onEnter();
}

void MivoBgLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    MivoData* data = ViewContext::of(engine()).data;
    if (data->getIsCommon()) {
        MivoSDKManager::showExit();
        return;
    }
    data->setIsCommon(true);
    MivoSDKManager::showCommon();
}
