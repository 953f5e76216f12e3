#include "app/mivo_ui_layer.h"

#include "bridge/mivo_sdk_manager.h"
#include "state/mivo_data.h"

namespace {
MivoUiLayer* gUiLayer = nullptr;
}

MivoUiLayer* MivoUiLayer::getInstance() {
    if (!gUiLayer) {
        gUiLayer = eng::make<MivoUiLayer>();
        if (gUiLayer) gUiLayer->retain();
    }
    return gUiLayer;
}

void MivoUiLayer::destroyInstance() {
    if (gUiLayer) gUiLayer->release();
    gUiLayer = nullptr;
}

void MivoUiLayer::addHideBannerUI(eng::Node* dialog) {
    if (dialog) addChild(dialog);
    bannerWasVisible = MivoData::getInstance()->getBannerVisible();
    if (bannerWasVisible) MivoSDKManager::hideBanner();
}

void MivoUiLayer::removeHideBannerUI(eng::Node* dialog) {
    if (dialog) removeChild(dialog, true);
    if (bannerWasVisible) MivoSDKManager::showBanner();
}
