/*
 * Tracks the banner across a dialog's life and holds the touches its dialogs leave. What
 * addHideBannerUI finds is what removeHideBannerUI acts on, so the two calls belong in pairs.
 */
#include "app/mivo_ui_layer.h"

#include "bridge/mivo_sdk_manager.h"
#include "state/mivo_data.h"
#include "toolkit/touch_cover.h"
#include "toolkit/view_context.h"

MivoUiLayer* MivoUiLayer::getInstance() { return current(); }

void MivoUiLayer::addHideBannerUI(eng::Node* dialog) {
    if (dialog) addChild(dialog);
    bannerWasVisible = ViewContext::of(engine()).data->getBannerVisible();
    if (bannerWasVisible) MivoSDKManager::hideBanner();
}

void MivoUiLayer::removeHideBannerUI(eng::Node* dialog) {
    if (dialog) removeChild(dialog, true);
    if (bannerWasVisible) MivoSDKManager::showBanner();
}

void MivoUiLayer::onEnter() {
    eng::Layer::onEnter();
    // The null test stops a repeated entry from registering a second cover.
    if (!coverListener_) coverListener_ = addScreenCover(this);
}

void MivoUiLayer::onExit() {
    removeScreenCover(this, coverListener_);
    coverListener_ = nullptr;
    eng::Layer::onExit();
}
