/*
 * Passes the game's host calls on to the page in two steps: the recording base class handles a
 * call first, then the page's host object is told its name. Pictures go another way. getSDPictures
 * remembers the path it returns, and a later savePrintScreen or sendEmailPrintScreen reads that
 * file from the module's file system and hands its bytes to the page, so the path must be asked
 * for before either of them.
 */
#include "hosts/web/web_host_bridge.h"

#include <emscripten.h>

#include <string>

#include "engine/platform/log.h"

namespace webhost {
namespace {

// The name arrives as a pointer into the module's memory and becomes a JavaScript string here. A
// page without the host object or its call method is passed over silently.
EM_JS(void, tl_host_call, (const char* name), {
    const host = Module["tessalunaHost"];
    if (host && host["call"]) host["call"](UTF8ToString(name));
});

// The picture the game wrote for the host (a PNG file of the module's memory) to the page.
EM_JS(int, tl_host_save_photo, (const char* path, const char* kind), {
    const host = Module["tessalunaHost"];
    if (!host || !host["savePhoto"]) return 1;
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        // Only a failed read gives 0, which handPicture logs. A page without savePhoto has already
        // returned 1, so it causes no error line.
        return 0;
    }
    host["savePhoto"](bytes, UTF8ToString(kind));
    return 1;
});

void handPicture(const std::string& picture, const char* kind) {
    if (!tl_host_save_photo(picture.c_str(), kind))
        ENG_LOG_ERROR("web", "the picture to keep ('%s') was not written; nothing is offered to save", picture.c_str());
}

}  // namespace

void WebHostBridge::showAdmobJNI() {
    RecordingHostBridge::showAdmobJNI();
    tl_host_call("showAdmobJNI");
}
void WebHostBridge::hideAdmobJNI() {
    RecordingHostBridge::hideAdmobJNI();
    tl_host_call("hideAdmobJNI");
}
void WebHostBridge::showChartBoostJNI() {
    RecordingHostBridge::showChartBoostJNI();
    tl_host_call("showChartBoostJNI");
}
void WebHostBridge::showAdmobInterstitialAdJNI() {
    RecordingHostBridge::showAdmobInterstitialAdJNI();
    tl_host_call("showAdmobInterstitialAdJNI");
}
void WebHostBridge::showRewardVideoJNI() {
    RecordingHostBridge::showRewardVideoJNI();
    tl_host_call("showRewardVideoJNI");
}
void WebHostBridge::showExit() {
    RecordingHostBridge::showExit();
    tl_host_call("showExit");
}
void WebHostBridge::showCommon() {
    RecordingHostBridge::showCommon();
    tl_host_call("showCommon");
}
void WebHostBridge::onCommon() {
    RecordingHostBridge::onCommon();
    tl_host_call("onCommon");
}
void WebHostBridge::onMore() {
    RecordingHostBridge::onMore();
    tl_host_call("onMore");
}
void WebHostBridge::onYinSiZhengCe() {
    RecordingHostBridge::onYinSiZhengCe();
    tl_host_call("onYinSiZhengCe");
}
std::string WebHostBridge::getSDPictures() {
    // Each ask replaces the path, so both saves use the latest one.
    lastPicture_ = RecordingHostBridge::getSDPictures();
    return lastPicture_;
}
void WebHostBridge::savePrintScreen() {
    RecordingHostBridge::savePrintScreen();
    handPicture(lastPicture_, "photo");
}
void WebHostBridge::sendEmailPrintScreen() {
    RecordingHostBridge::sendEmailPrintScreen();
    handPicture(lastPicture_, "email");
}

}  // namespace webhost
