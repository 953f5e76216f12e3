// Every call from the game into the host, and the host's two callbacks. The bookkeeping each
// call needs (banner flag, video-ready flag, music pause) is done here before the call, so the
// flags reflect the last request whether or not a host is there to answer it. The object holds
// the host the calls go to; the Game owns it, and the static calls reach it while it lives.
#pragma once

#include <string>

#include "engine/core/current_instance.h"

class HostBridge;
class MivoData;
class MivoLockManager;
class MivoSoundManager;

class MivoSDKManager : public eng::CurrentInstance<MivoSDKManager> {
public:
    /// A bridge with no host yet (a member of the Game), keeping its flags in the record and
    /// telling the sound and the locks of the videos.
    MivoSDKManager(MivoData& data, MivoSoundManager& sound, MivoLockManager& locks)
        : data_(data), sound_(sound), locks_(locks) {}
    /// Installs the host the calls go to (not owned; it must outlive its use). Null means no
    /// host: every call is then a no-op after its bookkeeping.
    void installHost(HostBridge* host) { host_ = host; }
    HostBridge* host() const { return host_; }

    /// installHost on the game's bridge (nothing without a game).
    static void setHost(HostBridge* host);
    /// The game's host, or null.
    static HostBridge* getHost();

    /// Shows the banner ("showAdmobJNI"); the banner flag becomes true.
    static void showBanner();
    /// Hides the banner ("hideAdmobJNI"); the banner flag becomes false.
    static void hideBanner();
    /// Interstitial of the first network ("showChartBoostJNI").
    static void showCBInterstial();
    /// Interstitial of the second network ("showAdmobInterstitialAdJNI").
    static void showAmobInterstial();
    /// Plays the ready rewarded video ("showRewardVideoJNI"): pauses the music and clears the
    /// video-ready flag first.
    static void showRewardVideo();
    /// The host's exit dialog ("showExit").
    static void showExit();
    /// The host's common dialog ("showCommon").
    static void showCommon();
    /// The home screen's common request ("onCommon").
    static void onCommon();
    /// The more-games page ("onMore").
    static void onMore();
    /// The privacy policy ("onYinSiZhengCe").
    static void onYinSiZhengCe();
    /// Where to write a captured picture ("getSDPictures"); "" without a host.
    static std::string getSDPictures();
    /// Saves the written picture to the photos ("savePrintScreen").
    static void savePrintScreen();
    /// Sends the written picture by e-mail ("sendEmailPrintScreen").
    static void sendEmailPrintScreen();

    /// Whether a rewarded video is ready (no host call).
    static bool isRewardVideoLoader();

    /// Host callback: a rewarded video is loaded. The lock badges switch to the video symbol.
    static void onRewardVideoSuccess();
    /// Host callback: the rewarded video was closed. The music resumes and the waiting item opens.
    static void onRewardVideoClose();

private:
    MivoData& data_;
    MivoSoundManager& sound_;
    MivoLockManager& locks_;
    HostBridge* host_ = nullptr;
};
