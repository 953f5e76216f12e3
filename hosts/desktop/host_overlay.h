// What a phone's host would show, shown by the desktop window over the game's frame so a person
// sees it: a banner strip at the bottom while the game asks for one, interstitials that close by
// themselves or on a click, a rewarded video with a countdown (then the video-closed report),
// the exit question, and the browser for the more-games page and the privacy policy. A rewarded
// video becomes ready a few seconds after launch and again after each one shown. None of this is
// a game view: the overlay keeps its own little node tree, which the window draws last.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "hosts/desktop/child_programs.h"

namespace eng {
class Node;
}

namespace desktop {

class HostOverlay {
public:
    struct Settings {
        float videoReadySeconds = 3;    // after launch, and after each video shown
        float videoSeconds = 5;         // how long a rewarded video "plays"
        float interstitialSeconds = 3;  // an interstitial closes by itself after this
        std::string moreGamesPage;      // opened in the browser by "onMore"
        std::string privacyPage;        // opened in the browser by "onYinSiZhengCe"
    };
    /// The game's side of the two rewarded-video reports.
    struct GameReports {
        std::function<void()> videoReady;
        std::function<void()> videoClosed;
    };

    /// An overlay showing nothing yet; the first video becomes ready after videoReadySeconds.
    HostOverlay(Settings settings, GameReports reports);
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
    /// The more-games page and the privacy policy in the browser.
    void openMoreGames() { openPage(settings_.moreGamesPage, "more games"); }
    void openPrivacyPolicy() { openPage(settings_.privacyPage, "privacy policy"); }

    // --- the window's side -------------------------------------------------------------------
    /// Advances the timers by dt seconds; reports a ready or closed video to the game.
    void update(float dt);
    /// A click at a world point; true when the overlay took it (the game must not see it).
    bool click(eng::Vec2 at);
    /// True while the overlay covers the game and takes every click.
    bool isModal() const { return mode_ != Mode::None; }
    /// True once the player said yes to the exit question.
    bool quitRequested() const { return quit_; }
    /// The tree to draw over the game's frame (window points), or null when nothing shows.
    eng::Node* root();
    /// Changes whenever the picture of the overlay changes, so the window knows to redraw.
    unsigned version() const { return version_; }


private:
    enum class Mode { None, Video, Interstitial, Exit };

    void openPage(const std::string& page, const char* what);
    void setMode(Mode mode, float seconds);
    void changed() { ++version_; dirty_ = true; }
    void rebuild();
    void addVideo(eng::Node& root, eng::Size win);
    void addInterstitial(eng::Node& root, eng::Size win);
    void addExit(eng::Node& root, eng::Size win);
    eng::Rect exitButton(bool yes) const;

    Settings settings_;
    GameReports reports_;
    ChildPrograms browsers_;
    Mode mode_ = Mode::None;
    float modeLeft_ = 0;         // seconds left of the video or the interstitial
    float untilVideoReady_ = 0;  // > 0 while a video is being "loaded"
    bool banner_ = false;
    bool quit_ = false;
    int shownCountdown_ = -1;
    unsigned version_ = 1;
    bool dirty_ = true;
    eng::RefPtr<eng::Node> root_;
};

}  // namespace desktop
