// The host of the desktop program and the tests: does nothing but record every call's Java
// method name in order (and log it at debug level). Pictures go to the data directory.
#pragma once

#include <string>
#include <vector>

#include "bridge/host_bridge.h"

class RecordingHostBridge : public HostBridge {
public:
    void showAdmobJNI() override { record("showAdmobJNI"); }
    void hideAdmobJNI() override { record("hideAdmobJNI"); }
    void showChartBoostJNI() override { record("showChartBoostJNI"); }
    void showAdmobInterstitialAdJNI() override { record("showAdmobInterstitialAdJNI"); }
    void showRewardVideoJNI() override { record("showRewardVideoJNI"); }
    void showExit() override { record("showExit"); }
    void showCommon() override { record("showCommon"); }
    void onCommon() override { record("onCommon"); }
    void onMore() override { record("onMore"); }
    void onYinSiZhengCe() override { record("onYinSiZhengCe"); }
    /// A file in the director's writable path (tessaluna_picture, a PNG file).
    std::string getSDPictures() override;
    void savePrintScreen() override { record("savePrintScreen"); }
    void sendEmailPrintScreen() override { record("sendEmailPrintScreen"); }

    /// Every Java method called so far, oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    /// How many times a method was called.
    int count(const std::string& method) const;
    /// Forgets the recorded calls.
    void clear() { calls_.clear(); }

private:
    void record(const char* method);

    std::vector<std::string> calls_;
};
