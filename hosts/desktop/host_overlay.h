// What a phone's host would show, shown by the desktop window so a person sees it: the banner in
// a strip of its own under the game (the game is laid out above it, as a phone's host lays out
// its game view), interstitials that close by themselves or on a click, a rewarded video with a
// countdown (then the video-closed report), the host's common "rate us / more from us" sheet,
// the exit question, a short notice when a picture was kept, and the browser for the
// more-games page and the privacy policy. A rewarded video becomes ready a few seconds after
// launch and again after each one shown. None of this is a game view: the overlay keeps its own
// little node tree in window points (origin at the window's bottom-left, below the strip),
// which the window draws last.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "hosts/desktop/child_programs.h"

namespace eng {
class Director;
class Node;
}

namespace desktop {

class HostOverlay {
public:
    struct Settings {
        float videoReadySeconds = 3;    // after launch, and after each video shown
        float videoSeconds = 5;         // how long a rewarded video "plays"
        float interstitialSeconds = 3;  // an interstitial closes by itself after this
        float noticeSeconds = 2;        // how long a notice ("Saved to ...") shows
        std::string moreGamesPage;      // opened in the browser by "onMore"
        std::string privacyPage;        // opened in the browser by "onYinSiZhengCe"
    };
    /// The game's side of the two rewarded-video reports.
    struct GameReports {
        std::function<void()> videoReady;
        std::function<void()> videoClosed;
    };

    /// The height of the banner's strip under the game, in window points.
    static constexpr float kBannerStrip = 64;
    /// The window around a game frame of `game` points: the frame with the strip under it.
    static eng::Size windowSize(eng::Size game) { return {game.width, game.height + kBannerStrip}; }

    /// An overlay showing nothing yet over the director's frames; the first video becomes ready
    /// after videoReadySeconds.
    HostOverlay(eng::Director& director, Settings settings, GameReports reports);
    ~HostOverlay();

    // --- what the game asks of its host ----------------------------------------------------
    /// The banner strip shows at the bottom until hidden.
    void showBanner();
    void hideBanner();
    /// A full-screen advertisement (unless one already covers the game).
    void showInterstitial(const std::string& network);
    /// The rewarded video: a countdown, then the video-closed report.
    void showRewardVideo();
    /// The exit question (yes quits).
    void askExit();
    /// The host's common sheet ("rate us", "more from us"); any click closes it.
    void showCommon();
    /// A line shown over the bottom of the game for noticeSeconds (it takes no clicks).
    void showNotice(const std::string& line);
    /// The more-games page and the privacy policy in the browser.
    void openMoreGames() { openPage(settings_.moreGamesPage, "more games"); }
    void openPrivacyPolicy() { openPage(settings_.privacyPage, "privacy policy"); }

    // --- the window's side -------------------------------------------------------------------
    /// Advances the timers by dt seconds; reports a ready or closed video to the game.
    void update(float dt);
    /// A click at a window point; true when the overlay took it (the game must not see it).
    bool click(eng::Vec2 at);
    /// The back key while the overlay covers the game: closes a sheet, a question or an
    /// interstitial (a rewarded video plays on), as a phone's dialogs do; true when it did.
    bool back();
    /// True while the overlay covers the game and takes every click.
    bool isModal() const { return mode_ != Mode::None; }
    /// True once the player said yes to the exit question.
    bool quitRequested() const { return quit_; }
    /// The notice showing now ("" when none).
    const std::string& notice() const { return notice_; }
    /// The tree to draw over the game's frame (window points), or null when nothing shows.
    eng::Node* root();
    /// Changes whenever the picture of the overlay changes, so the window knows to redraw.
    unsigned version() const { return version_; }


private:
    enum class Mode { None, Video, Interstitial, Exit, Common };

    void openPage(const std::string& page, const char* what);
    void setMode(Mode mode, float seconds);
    void changed() { ++version_; dirty_ = true; }
    void rebuild();
    void addVideo(eng::Node& root, eng::Size win);
    void addInterstitial(eng::Node& root, eng::Size win);
    void addExit(eng::Node& root, eng::Size win);
    void addCommon(eng::Node& root, eng::Size win);
    void addNotice(eng::Node& root, eng::Size win);
    bool clickCommon(eng::Vec2 at);
    eng::Rect exitButton(bool yes) const;
    eng::Rect commonButton(bool rate) const;
    eng::Size window() const;

    eng::Director& director_;
    Settings settings_;
    GameReports reports_;
    ChildPrograms browsers_;
    Mode mode_ = Mode::None;
    float modeLeft_ = 0;         // seconds left of the video or the interstitial
    float untilVideoReady_ = 0;  // > 0 while a video is being "loaded"
    std::string notice_;
    float noticeLeft_ = 0;       // seconds left of the notice
    bool banner_ = false;
    bool quit_ = false;
    int shownCountdown_ = -1;
    unsigned version_ = 1;
    bool dirty_ = true;
    eng::RefPtr<eng::Node> root_;
};

}  // namespace desktop
