// The host of the desktop program and the tests: does nothing but record every call's Java
// method name in order (and log it at debug level). Pictures go to the data directory. The
// record keeps the latest calls and an exact count per method, so a long run stays small.
#pragma once

#include <map>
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

    /// The latest calls (at least the last kKeptCalls), oldest first.
    static constexpr size_t kKeptCalls = 4096;

    /// The Java methods called lately, oldest first: every call of a short run.
    const std::vector<std::string>& calls() const { return calls_; }
    /// How many times a method was called (exact, however long the run).
    int count(const std::string& method) const;
    /// Forgets the recorded calls.
    void clear() {
        calls_.clear();
        counts_.clear();
    }

private:
    void record(const char* method);

    std::vector<std::string> calls_;
    std::map<std::string, int> counts_;
};
