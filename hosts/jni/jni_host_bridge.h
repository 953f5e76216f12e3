// The game's host calls made for real: each one looks its static method up on the host's class
// and calls it; a method the host lacks is skipped silently, an exception it throws is cleared
// and logged, and the game goes on. Every call is also recorded, as the state dump lists them.
#pragma once

#include <string>

#include "bridge/recording_host_bridge.h"

namespace jnihost {

class JniHostBridge : public RecordingHostBridge {
public:
    void showAdmobJNI() override;
    void hideAdmobJNI() override;
    void showChartBoostJNI() override;
    void showAdmobInterstitialAdJNI() override;
    void showRewardVideoJNI() override;
    void showExit() override;
    void showCommon() override;
    void onCommon() override;
    void onMore() override;
    void onYinSiZhengCe() override;
    /// The path the host names; "" when it lacks the method, throws or answers null.
    std::string getSDPictures() override;
    void savePrintScreen() override;
    void sendEmailPrintScreen() override;

private:
    /// Calls a static "()V" method of the host's class, if it has one.
    static void callVoid(const char* method);
};

}  // namespace jnihost
