// The host calls of the game in a page: recorded as every host's are (for the state dump and
// scripts), and handed to the page's Module.tessalunaHost, which draws the banner, the
// interstitials, the rewarded video and the exit question, opens the two pages in a new tab and
// offers kept pictures as PNG downloads (docs/web.md).
#pragma once

#include <string>

#include "bridge/recording_host_bridge.h"

namespace webhost {

class WebHostBridge final : public RecordingHostBridge {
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
    /// The data folder's picture file, remembered for the save that follows.
    std::string getSDPictures() override;
    /// Offers the picture to the page, which downloads or shares it.
    void savePrintScreen() override;
    void sendEmailPrintScreen() override;

private:
    std::string lastPicture_;
};

}  // namespace webhost
