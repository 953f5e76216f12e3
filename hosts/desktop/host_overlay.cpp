/*
 * Keeps the state of the host's banner, notice and full-window modes, and builds a node tree from
 * it when asked. Calls from the game, clicks and update change that state; changed() then raises
 * the version and marks the tree stale, and root() rebuilds it at the next request. At most one
 * mode is active at a time, always entered and left through setMode, while banner and notice are
 * independent of it. Button rectangles are computed in one place for both drawing and clicking, so
 * the two cannot drift apart.
 */
#include "hosts/desktop/host_overlay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/media/label.h"
#include "engine/platform/log.h"

namespace desktop {
namespace {
constexpr const char* kFont = "fonts/label.fnt";
constexpr const char* kBrowser = "xdg-open";
constexpr float kExitWidth = 380, kExitHeight = 220, kButtonWidth = 130, kButtonHeight = 60;
constexpr float kSheetHeight = 250, kSheetButtonWidth = 200, kNoticeHeight = 76;
const eng::Color4B kBannerFill{110, 79, 115, 235};
const eng::Color4B kVideoFill{20, 14, 28, 235};
const eng::Color4B kAdFill{166, 214, 242, 250};
const eng::Color4B kDim{0, 0, 0, 150};
const eng::Color4B kPanel{255, 246, 233, 255};
const eng::Color4B kYes{169, 229, 201, 255};
const eng::Color4B kNo{249, 198, 211, 255};
const eng::Color4B kNoticeFill{62, 44, 70, 230};

/// A filled rectangle of the overlay, in window points.
eng::Node* box(eng::Node& parent, const eng::Rect& r, eng::Color4B fill) {
    eng::LayerColor* layer = eng::LayerColor::create(fill);
    if (!layer) return nullptr;
    layer->setContentSize(r.size);
    layer->setPosition(r.origin);
    parent.addChild(layer);
    return layer;
}

/// A line of text centred at a point, made smaller when it would be wider than maxWidth
/// (nothing shows when the font is missing).
void text(eng::Node& parent, const std::string& line, eng::Vec2 at, float scale, float maxWidth = 0) {
    eng::Label* label = eng::Label::createWithBMFont(kFont, line);
    if (!label) return;
    const float width = label->getContentSize().width;
    // A label 600 wide at scale 0.7 would take 420; with maxWidth 380 the scale drops to 380 /
    // 600, about 0.63. A maxWidth of 0 means no limit.
    if (maxWidth > 0 && width * scale > maxWidth) scale = maxWidth / width;
    label->setPosition(at);
    label->setScale(scale);
    parent.addChild(label);
}

void tell(const std::string& message) {
    // Flushed at once because stdout is buffered when it goes to a pipe or a file.
    std::printf("tessaluna: %s\n", message.c_str());
    std::fflush(stdout);
}
}  // namespace

// The countdown reads settings_, not the moved-from parameter. This works because settings_ is
// declared before untilVideoReady_ in the class, and members are initialised in that order.
HostOverlay::HostOverlay(eng::Director& director, Settings settings, GameReports reports)
    : director_(director),
      settings_(std::move(settings)), reports_(std::move(reports)), untilVideoReady_(settings_.videoReadySeconds) {}

// Defined here, where eng::Node is a complete type; the header only declares it, and root_ holds a
// reference to one.
HostOverlay::~HostOverlay() = default;

void HostOverlay::showBanner() {
    // Only a real change raises the version, so repeated calls cost no redraw.
    if (!banner_) changed();
    banner_ = true;
}

void HostOverlay::hideBanner() {
    if (banner_) changed();
    banner_ = false;
}

void HostOverlay::showInterstitial(const std::string& network) {
    if (mode_ != Mode::None) return;  // one full-screen advertisement at a time
    ENG_LOG_INFO("host", "interstitial of %s", network.c_str());
    setMode(Mode::Interstitial, settings_.interstitialSeconds);
}

// Unlike the other modes, a video replaces whatever covers the game. Asking again during a video
// does not restart its countdown.
void HostOverlay::showRewardVideo() {
    if (mode_ == Mode::Video) return;
    setMode(Mode::Video, settings_.videoSeconds);
}

void HostOverlay::askExit() {
    // The 0 seconds are never counted down: update only times videos and interstitials, so the
    // question waits for an answer.
    if (mode_ == Mode::None) setMode(Mode::Exit, 0);
}

void HostOverlay::showCommon() {
    if (mode_ == Mode::None) setMode(Mode::Common, 0);
}

// A newer notice replaces the one showing and gets the full time.
void HostOverlay::showNotice(const std::string& line) {
    notice_ = line;
    noticeLeft_ = settings_.noticeSeconds;
    changed();
}

void HostOverlay::setMode(Mode mode, float seconds) {
    mode_ = mode;
    modeLeft_ = seconds;
    // -1 matches no countdown number, so the new mode counts as not yet drawn until addVideo or
    // addInterstitial records one.
    shownCountdown_ = -1;
    changed();
}

void HostOverlay::openPage(const std::string& page, const char* what) {
    // rfind with position 0 tests only the start of the text, so an address further inside does
    // not count.
    if (page.rfind("https://", 0) != 0 && page.rfind("http://", 0) != 0) {
        // Only web addresses: anything else (an option, a file, a command) never reaches the browser.
        tell(std::string("no web page is set for the ") + what + (page.empty() ? "" : " ('" + page + "' is not one)"));
        return;
    }
    // The address goes to the browser as one argument; no shell ever sees it.
    if (browsers_.start({kBrowser, page}, std::string("the ") + what + " page"))
        tell(std::string("opening the ") + what + ": " + page);
    else tell(std::string("no browser to open the ") + what + " (" + page + "): " + kBrowser + " is missing");
}

void HostOverlay::update(float dt) {
    // A browser that could not open its page says so in the window, not only in the log.
    for (const ChildPrograms::Failure& failed : browsers_.reap()) {
        tell("could not open " + failed.what + ": " + failed.why);
        showNotice("Could not open " + failed.what);
    }
    if (!notice_.empty() && (noticeLeft_ -= dt) <= 0) {
        notice_.clear();
        changed();
    }
    // Set to 0 before the report, so it is made once per wait. The wait must start above 0 for the
    // report to come at all.
    if (untilVideoReady_ > 0 && (untilVideoReady_ -= dt) <= 0) {
        untilVideoReady_ = 0;
        if (reports_.videoReady) reports_.videoReady();
    }
    if (mode_ == Mode::Video || mode_ == Mode::Interstitial) {
        modeLeft_ -= dt;
        // Rounded up, 3.2 and 3.1 seconds both show 4, so the picture changes about once a second
        // and not every frame. shownCountdown_ is updated when the tree is rebuilt, so the version
        // keeps rising until root() is called.
        if (int(std::ceil(modeLeft_)) != shownCountdown_) changed();
        if (modeLeft_ <= 0) {
            // Remembered because setMode clears the mode. The mode and the next wait are set
            // before the report goes out, so the game may ask for another overlay from inside it.
            const bool video = mode_ == Mode::Video;
            setMode(Mode::None, 0);
            if (video) {
                untilVideoReady_ = settings_.videoReadySeconds;  // the next one loads
                if (reports_.videoClosed) reports_.videoClosed();
            }
        }
    }
}

bool HostOverlay::click(eng::Vec2 at) {
    switch (mode_) {
        case Mode::None: return false;
        case Mode::Interstitial: setMode(Mode::None, 0); return true;
        case Mode::Video: return true;  // a rewarded video plays to its end
        case Mode::Common: return clickCommon(at);
        case Mode::Exit:
            if (exitButton(true).containsPoint(at)) {
                quit_ = true;
                tell("quitting, as the player asked");
            }
            // Either button closes the question; a click beside them is swallowed and leaves it
            // open.
            if (exitButton(true).containsPoint(at) || exitButton(false).containsPoint(at)) setMode(Mode::None, 0);
            return true;
    }
    return true;
}

// A video gives false just as an uncovered game does; isModal() tells the two apart. Leaving the
// exit question this way counts as no, since quit_ is untouched.
bool HostOverlay::back() {
    if (mode_ == Mode::None || mode_ == Mode::Video) return false;
    setMode(Mode::None, 0);
    return true;
}

bool HostOverlay::clickCommon(eng::Vec2 at) {
    // Any click closes the sheet; one on a button also does what the button says.
    setMode(Mode::None, 0);
    if (commonButton(true).containsPoint(at)) tell("a phone would open the game's store page here, to rate it");
    else if (commonButton(false).containsPoint(at)) openMoreGames();
    return true;
}

eng::Size HostOverlay::window() const { return windowSize(director_.getWinSize()); }

// In a window 640 wide, the rate button spans x 108 to 308 and the other 332 to 532, 24 points
// apart around the middle.
eng::Rect HostOverlay::commonButton(bool rate) const {
    const eng::Size win = window();
    const float x = win.width / 2 + (rate ? -kSheetButtonWidth - 12 : 12);
    return {x, kBannerStrip + 40, kSheetButtonWidth, kButtonHeight};
}

eng::Rect HostOverlay::exitButton(bool yes) const {
    const eng::Size win = window();
    // Measured up from the panel's bottom edge: in a window 1024 high the panel starts at 402 and
    // the buttons at 432.
    const float y = win.height / 2 - kExitHeight / 2 + 30;
    const float x = win.width / 2 + (yes ? -kButtonWidth - 15 : 15);
    return {x, y, kButtonWidth, kButtonHeight};
}

// The overlay keeps ownership, and a later rebuild replaces the tree, so the pointer should be
// fetched again for each drawing.
eng::Node* HostOverlay::root() {
    if (!banner_ && mode_ == Mode::None && notice_.empty()) return nullptr;
    if (dirty_) rebuild();
    return root_.get();
}

void HostOverlay::rebuild() {
    // Cleared first, so if no node can be made, nothing is tried again until the next change.
    dirty_ = false;
    root_ = eng::RefPtr<eng::Node>(eng::Node::create());
    if (!root_) return;
    const eng::Size win = window();
    if (banner_) {  // without one the strip keeps the window's clear colour
        box(*root_, {0, 0, win.width, kBannerStrip}, kBannerFill);
        text(*root_, "BANNER AD  -  your advert here", {win.width / 2, kBannerStrip / 2}, 0.7f, win.width - 20);
    }
    if (!notice_.empty()) addNotice(*root_, win);
    if (mode_ == Mode::Video) addVideo(*root_, win);
    if (mode_ == Mode::Interstitial) addInterstitial(*root_, win);
    if (mode_ == Mode::Exit) addExit(*root_, win);
    if (mode_ == Mode::Common) addCommon(*root_, win);
}

void HostOverlay::addNotice(eng::Node& root, eng::Size win) {
    // Sits 24 points above the banner strip, so both can show together. At a width of 640 it is
    // 576 wide, with 552 left for the text.
    const eng::Rect r{win.width * 0.05f, kBannerStrip + 24, win.width * 0.9f, kNoticeHeight};
    box(root, r, kNoticeFill);
    text(root, notice_, r.center(), 0.6f, r.size.width - 24);
}

void HostOverlay::addCommon(eng::Node& root, eng::Size win) {
    box(root, {0, 0, win.width, win.height}, kDim);
    // The dimming covers the whole window, strip included, but the sheet starts above the strip:
    // from y 64 up to 314.
    box(root, {0, kBannerStrip, win.width, kSheetHeight}, kPanel);
    text(root, "Enjoying Tessaluna?", {win.width / 2, kBannerStrip + kSheetHeight - 50}, 0.9f, win.width - 40);
    text(root, "tap anywhere to go on playing", {win.width / 2, kBannerStrip + kSheetHeight - 100}, 0.55f,
         win.width - 40);
    for (bool rate : {true, false}) {
        const eng::Rect r = commonButton(rate);
        box(root, r, rate ? kYes : kNo);
        text(root, rate ? "RATE US" : "MORE FROM US", r.center(), 0.6f, r.size.width - 16);
    }
}

void HostOverlay::addVideo(eng::Node& root, eng::Size win) {
    // Records the number being drawn, which update compares against to know when the picture is
    // out of date. The lower limit of 0 keeps a negative remainder from showing.
    shownCountdown_ = std::max(0, int(std::ceil(modeLeft_)));
    box(root, {0, 0, win.width, win.height}, kVideoFill);
    box(root, {win.width * 0.1f, win.height * 0.35f, win.width * 0.8f, win.height * 0.3f}, {233, 135, 159, 255});
    text(root, "REWARDED VIDEO", {win.width / 2, win.height * 0.56f}, 1.2f);
    text(root, "your reward in " + std::to_string(shownCountdown_) + " s", {win.width / 2, win.height * 0.44f}, 0.9f);
}

void HostOverlay::addInterstitial(eng::Node& root, eng::Size win) {
    shownCountdown_ = std::max(0, int(std::ceil(modeLeft_)));
    box(root, {0, 0, win.width, win.height}, kAdFill);
    text(root, "ADVERTISEMENT", {win.width / 2, win.height * 0.55f}, 1.3f);
    text(root, "click to close (" + std::to_string(shownCountdown_) + ")", {win.width / 2, win.height * 0.45f}, 0.8f);
}

void HostOverlay::addExit(eng::Node& root, eng::Size win) {
    box(root, {0, 0, win.width, win.height}, kDim);
    // Centred in the whole window, strip included, as exitButton assumes when it places the
    // buttons.
    box(root, {(win.width - kExitWidth) / 2, (win.height - kExitHeight) / 2, kExitWidth, kExitHeight}, kPanel);
    text(root, "Quit Tessaluna?", {win.width / 2, win.height / 2 + 50}, 0.9f);
    for (bool yes : {true, false}) {
        const eng::Rect r = exitButton(yes);
        box(root, r, yes ? kYes : kNo);
        text(root, yes ? "YES" : "NO", r.center(), 0.8f);
    }
}

}  // namespace desktop
