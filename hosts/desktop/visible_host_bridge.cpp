/*
 * Gives each overridden host call a visible side: the PictureHostBridge version runs first, then
 * the overlay is told what to show. Keep the base call in any new override, or the call would
 * appear in the window without the base class's handling.
 */
#include "hosts/desktop/visible_host_bridge.h"

namespace desktop {

void VisibleHostBridge::showAdmobJNI() {
    PictureHostBridge::showAdmobJNI();
    overlay_.showBanner();
}

void VisibleHostBridge::hideAdmobJNI() {
    PictureHostBridge::hideAdmobJNI();
    overlay_.hideBanner();
}

void VisibleHostBridge::showChartBoostJNI() {
    PictureHostBridge::showChartBoostJNI();
    // Both interstitials share one overlay call; this text tells them apart.
    overlay_.showInterstitial("the first network");
}

void VisibleHostBridge::showAdmobInterstitialAdJNI() {
    PictureHostBridge::showAdmobInterstitialAdJNI();
    overlay_.showInterstitial("the second network");
}

void VisibleHostBridge::showRewardVideoJNI() {
    PictureHostBridge::showRewardVideoJNI();
    overlay_.showRewardVideo();
}

void VisibleHostBridge::showExit() {
    PictureHostBridge::showExit();
    overlay_.askExit();
}

void VisibleHostBridge::onMore() {
    PictureHostBridge::onMore();
    overlay_.openMoreGames();
}

void VisibleHostBridge::onYinSiZhengCe() {
    PictureHostBridge::onYinSiZhengCe();
    overlay_.openPrivacyPolicy();
}

}  // namespace desktop
