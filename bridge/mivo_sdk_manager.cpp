/*
 * Forwards the game's static calls to the installed host and feeds the host's video callbacks back
 * into the record, the sound and the locks. Each call looks up the current bridge afresh, so calls
 * made before the game exists or after it is gone do nothing.
 */
#include "bridge/mivo_sdk_manager.h"

#include "bridge/host_bridge.h"
#include "bridge/mivo_sound_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"

namespace {
/// Calls into the host when there is one.
template <class Call>
void callHost(Call call) {
    // getHost() gives null both without a bridge and without a host, so this one test covers the
    // two cases.
    if (HostBridge* host = MivoSDKManager::getHost()) call(*host);
}
}  // namespace

void MivoSDKManager::setHost(HostBridge* host) {
    // A host passed while there is no bridge is not remembered; it has to be set again once the
    // game exists.
    if (MivoSDKManager* bridge = current()) bridge->installHost(host);
}

HostBridge* MivoSDKManager::getHost() {
    const MivoSDKManager* bridge = current();
    return bridge ? bridge->host() : nullptr;
}

void MivoSDKManager::showBanner() {
    if (MivoSDKManager* bridge = current()) bridge->data_.setBannerVisible(true);
    callHost([](HostBridge& h) { h.showAdmobJNI(); });
}

void MivoSDKManager::hideBanner() {
    if (MivoSDKManager* bridge = current()) bridge->data_.setBannerVisible(false);
    callHost([](HostBridge& h) { h.hideAdmobJNI(); });
}

void MivoSDKManager::showCBInterstial() {
    callHost([](HostBridge& h) { h.showChartBoostJNI(); });
}

void MivoSDKManager::showAmobInterstial() {
    callHost([](HostBridge& h) { h.showAdmobInterstitialAdJNI(); });
}

void MivoSDKManager::showRewardVideo() {
    if (MivoSDKManager* bridge = current()) {
        bridge->sound_.onStopBgSoundAD();
        // Cleared before the host is called, so a host that reports the next video from within
        // that call does not have its flag wiped.
        bridge->data_.setRewardVideoSuccess(false);
    }
    callHost([](HostBridge& h) { h.showRewardVideoJNI(); });
}

void MivoSDKManager::showExit() {
    callHost([](HostBridge& h) { h.showExit(); });
}

void MivoSDKManager::showCommon() {
    callHost([](HostBridge& h) { h.showCommon(); });
}

void MivoSDKManager::onCommon() {
    callHost([](HostBridge& h) { h.onCommon(); });
}

void MivoSDKManager::onMore() {
    callHost([](HostBridge& h) { h.onMore(); });
}

void MivoSDKManager::onYinSiZhengCe() {
    callHost([](HostBridge& h) { h.onYinSiZhengCe(); });
}

std::string MivoSDKManager::getSDPictures() {
    HostBridge* host = getHost();
    // MivoPrintScreenManager takes the empty path as "no file" and writes nothing.
    return host ? host->getSDPictures() : std::string();
}

void MivoSDKManager::savePrintScreen() {
    callHost([](HostBridge& h) { h.savePrintScreen(); });
}

void MivoSDKManager::sendEmailPrintScreen() {
    callHost([](HostBridge& h) { h.sendEmailPrintScreen(); });
}

bool MivoSDKManager::isRewardVideoLoader() {
    const MivoSDKManager* bridge = current();
    return bridge && bridge->data_.getRewardVideoSuccess();
}

void MivoSDKManager::onRewardVideoSuccess() {
    MivoSDKManager* bridge = current();
    if (!bridge) return;
    // Set before the badges are refreshed, so that anything reading the flag during the refresh
    // sees the video as ready.
    bridge->data_.setRewardVideoSuccess(true);
    bridge->locks_.changeLockIcon();
}

void MivoSDKManager::onRewardVideoClose() {
    MivoSDKManager* bridge = current();
    if (!bridge) return;
    // The ready flag is left alone here: showRewardVideo() cleared it, and a video loaded since
    // then may have set it again.
    bridge->sound_.onPlayBgSoundAD();
    bridge->locks_.onRewardVideoClose();
}
