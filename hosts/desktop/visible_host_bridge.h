// The host calls of a windowed run: recorded and answered for pictures like every desktop run,
// and shown to the person at the window through the host overlay (banner, interstitials,
// rewarded video, the common sheet, exit question, where a kept picture went, the browser for
// the two pages).
#pragma once

#include "hosts/desktop/host_overlay.h"
#include "hosts/desktop/picture_host.h"

namespace desktop {

class VisibleHostBridge : public PictureHostBridge {
public:
    /// `overlay` shows the calls; it must outlive the bridge.
    explicit VisibleHostBridge(HostOverlay& overlay) : PictureHostBridge(true), overlay_(overlay) {}

    void showAdmobJNI() override;
    void hideAdmobJNI() override;
    void showChartBoostJNI() override;
    void showAdmobInterstitialAdJNI() override;
    void showRewardVideoJNI() override;
    void showExit() override;
    void showCommon() override;
    void savePrintScreen() override;
    void onMore() override;
    void onYinSiZhengCe() override;

private:
    HostOverlay& overlay_;
};

}  // namespace desktop
