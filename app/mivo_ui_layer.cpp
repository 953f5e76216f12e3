/*
 * Remembers in one flag whether the banner was visible when a dialog opened, so that closing the
 * dialog brings back only a banner it had hidden.
 */
#include "app/mivo_ui_layer.h"

#include "bridge/mivo_sdk_manager.h"
#include "state/mivo_data.h"

MivoUiLayer* MivoUiLayer::getInstance() { return current(); }

// A null dialog adds nothing but still does the banner's part.
void MivoUiLayer::addHideBannerUI(eng::Node* dialog) {
    if (dialog) addChild(dialog);
    bannerWasVisible = MivoData::getInstance()->getBannerVisible();
    if (bannerWasVisible) MivoSDKManager::hideBanner();
}

void MivoUiLayer::removeHideBannerUI(eng::Node* dialog) {
    if (dialog) removeChild(dialog, true);
    if (bannerWasVisible) MivoSDKManager::showBanner();
}
