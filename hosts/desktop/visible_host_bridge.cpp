/*
 * Each override runs the base bridge's version first and then has the overlay show the same call,
 * so a windowed run still does whatever the base does. For a kept picture the order matters, since
 * its notice reads the outcome the base call has just left.
 */
#include "hosts/desktop/visible_host_bridge.h"

#include <cstdlib>
#include <string>

namespace desktop {
namespace {
/// A path as a person writes it: the home directory as "~".
std::string shortPath(const std::string& path) {
    const char* home = std::getenv("HOME");
    // The slash belongs to the prefix: with HOME=/home/me, /home/me/a.png becomes ~/a.png while
    // /home/me2/a.png stays whole. Without a HOME the path is returned as it came.
    const std::string prefix = home && *home ? std::string(home) + "/" : "";
    if (!prefix.empty() && path.rfind(prefix, 0) == 0) return "~/" + path.substr(prefix.size());
    return path;
}
}  // namespace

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

void VisibleHostBridge::showCommon() {
    PictureHostBridge::showCommon();
    overlay_.showCommon();
}

void VisibleHostBridge::savePrintScreen() {
    PictureHostBridge::savePrintScreen();
    // An empty lastKept() is what marks a failure, and only then is lastFailure() shown.
    overlay_.showNotice(lastKept().empty() ? "The picture was not kept: " + lastFailure()
                                           : "Saved to " + shortPath(lastKept()));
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
