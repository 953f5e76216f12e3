// The game's calls into the phone application's host (the Java side on a phone, a recorder on
// the desktop and in tests). One method per static Java method of the host; the host shows
// advertisements, dialogs and the privacy policy, and stores or mails pictures. Every call is
// made on the engine thread. The host answers asynchronously through the two callbacks of
// MivoSDKManager (video ready, video closed), which it must deliver on the engine thread.
#pragma once

#include <string>

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// "showAdmobJNI": show the banner advertisement.
    virtual void showAdmobJNI() = 0;
    /// "hideAdmobJNI": hide the banner advertisement.
    virtual void hideAdmobJNI() = 0;
    /// "showChartBoostJNI": an interstitial of the first network.
    virtual void showChartBoostJNI() = 0;
    /// "showAdmobInterstitialAdJNI": an interstitial of the second network.
    virtual void showAdmobInterstitialAdJNI() = 0;
    /// "showRewardVideoJNI": play the rewarded video that was reported ready.
    virtual void showRewardVideoJNI() = 0;
    /// "showExit": the host's exit dialog.
    virtual void showExit() = 0;
    /// "showCommon": the host's common dialog.
    virtual void showCommon() = 0;
    /// "onCommon": the host's common request of the home screen.
    virtual void onCommon() = 0;
    /// "onMore": the host's more-games page.
    virtual void onMore() = 0;
    /// "onYinSiZhengCe": the privacy policy.
    virtual void onYinSiZhengCe() = 0;
    /// "getSDPictures": the file path the captured picture is to be written to.
    virtual std::string getSDPictures() = 0;
    /// "savePrintScreen": save the written picture to the photos.
    virtual void savePrintScreen() = 0;
    /// "sendEmailPrintScreen": send the written picture by e-mail.
    virtual void sendEmailPrintScreen() = 0;
};
