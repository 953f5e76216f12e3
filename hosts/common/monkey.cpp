/*
 * Drives the game with random input in a loop: play one event, run some frames, then check the
 * invariants and stop at the first one broken. All choices come from one generator seeded in the
 * constructor, so adding, removing or reordering a draw changes the events that follow for a given
 * seed. Gestures are queued on the director, while host callbacks, record edits and scene requests
 * go straight to the link. The frame loop also keeps the counters that the stuck-screen check and
 * the closing coverage line read. Two globals let a crash handler name the event being played.
 */
#include "hosts/common/monkey.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"
#include "engine/platform/store.h"

// Sanitizer builds report a crash through this hook before they exit; elsewhere it is absent.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime's own name
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace hosts {
namespace {

// In frames: 300 pass and the 301st is reported, which the message's division by 60 prints as 5 s.
constexpr int kBlockedFrames = 5 * 60;  // longer than any switch behind its 1.2-s cover
constexpr const char* kWaitingForHost = "video_loading";
constexpr uint64_t kProgressEvents = 50000;  // long runs say how far they are

// The run a crash interrupts, for the crash report: a signal handler has nothing else to go by.
const Monkey* gPlaying = nullptr;
uint64_t gSeed = 0;

// Prints the replay command from the two globals and does nothing when no run is in progress. A
// crash in the frames before a new Monkey's first event is reported as event 0.
void reportCrash() {
    if (!gPlaying) return;
    char line[200];
    const int n = std::snprintf(line, sizeof line,
                                "monkey: crashed in event %llu of seed %llu; replay: tessaluna --headless --monkey %llu --seed %llu\n",
                                static_cast<unsigned long long>(gPlaying->currentEvent()), static_cast<unsigned long long>(gSeed),
                                static_cast<unsigned long long>(gPlaying->currentEvent()), static_cast<unsigned long long>(gSeed));
    if (n > 0 && ::write(STDERR_FILENO, line, size_t(n)) < 0) return;
}

void onFatalSignal(int signal) {
    reportCrash();
    // The default action is restored before raising again, so the process still dies of the
    // original signal and its parent sees the true cause; with this handler left in place, the
    // raise would come back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashReport() {
    // The handlers stay installed after the run ends; by then gPlaying is null, so they only pass
    // the signal on.
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onFatalSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(reportCrash);
}

/// Visible all the way up: what a finger could see.
bool shown(const eng::Node* node) {
    // The walk starts at the node itself, so a hidden node fails even under visible parents. A
    // null node counts as shown, which is why callers test the root first.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Gathers the world boxes of a visible subtree, parents before children. A hidden node ends the
// descent, but a node that is tiny or outside the window does not, since its children may still be
// reachable. Ancestors are not looked at, so the caller checks those with shown().
void collectTargets(eng::Node* node, const eng::Rect& window, std::vector<eng::Rect>& out) {
    if (!node->isVisible()) return;
    const eng::Rect box = node->getWorldBoundingBox();
    if (box.size.width > 1 && box.size.height > 1 && box.intersectsRect(window)) out.push_back(box);
    for (eng::Node* child : node->getChildren()) collectTargets(child, window, out);
}

// Counts hidden nodes as well, unlike collectTargets.
size_t countNamed(const eng::Node* node, const std::string& name) {
    size_t n = node->getName() == name ? 1 : 0;
    for (const eng::Node* child : node->getChildren()) n += countNamed(child, name);
    return n;
}

}  // namespace

// The link is kept by reference and must outlive this object. seed_ keeps the number as given,
// because the replay command has to print that one and not the mixed value fed to the generator.
Monkey::Monkey(GameLink& link, std::function<void()> step, uint64_t seed)
    : link_(link), step_(std::move(step)), seed_(seed), random_(seed ^ 0xD1B54A32D192ED03ull) {}

eng::Director& Monkey::director() const { return link_.engine().director(); }

int Monkey::run(uint64_t count) {
    gPlaying = this;
    gSeed = seed_;
    // Failures counted before this point are subtracted later, so a failed check during launch is
    // not blamed on event 1.
    assertFailuresBefore_ = eng::getAssertFailureCount();
    installCrashReport();
    frames(60);
    for (event_ = 1; event_ <= count; ++event_) {
        playOneEvent();
        if (event_ % kProgressEvents == 0)
            std::fprintf(stderr, "monkey: %llu events played, %llu frames\n", static_cast<unsigned long long>(event_),
                         static_cast<unsigned long long>(director().getTotalFrames()));
        if (std::string broken = brokenInvariant(); !broken.empty()) {
            std::fprintf(stderr,
                         "monkey: %s after event %llu (%s) of seed %llu; replay: tessaluna --headless --monkey %llu --seed %llu\n",
                         broken.c_str(), static_cast<unsigned long long>(event_), lastEvent_.c_str(),
                         static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(event_),
                         static_cast<unsigned long long>(seed_));
            // Cleared on both ways out, so a later crash cannot make the handler read a Monkey
            // that may be gone.
            gPlaying = nullptr;
            return 1;
        }
    }
    // The loop ends with event_ at count + 1; this puts it back on the last event played.
    event_ = count;
    gPlaying = nullptr;
    std::printf("monkey: %llu events of seed %llu, every invariant held; %llu frames; %s\n",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed_),
                static_cast<unsigned long long>(director().getTotalFrames()), coverage().c_str());
    return 0;
}

// One roll from 0 to 99 picks the event, and each branch's share is the gap between its limit and
// the one before: below 35 is a 35% chance of a tap on a node, 35 to 42 an 8% chance of a tap
// anywhere. Changing a limit changes what existing seeds play.
void Monkey::playOneEvent() {
    const int roll = below(100);
    // Longer descriptions are cut at 95 characters, which shortens the failure message but not the
    // event.
    char what[96];
    if (roll < 35) {
        const eng::Vec2 p = somewhereToTouch();
        std::snprintf(what, sizeof what, "tap %.0f %.0f", p.x, p.y);
        tapOrPress(p, 1);
    } else if (roll < 43) {
        const eng::Vec2 p = anywhere();
        std::snprintf(what, sizeof what, "tap %.0f %.0f", p.x, p.y);
        tapOrPress(p, 1);
    } else if (roll < 44) {
        const eng::Vec2 from = somewhereToTouch(), to = anywhere();
        const int length = 1 + below(30);
        std::snprintf(what, sizeof what, "drag %.0f %.0f toward %.0f %.0f cancelled after %d frames", from.x, from.y, to.x,
                      to.y, length);
        drag(from, to, length, eng::TouchPhase::Cancelled);
    } else if (roll < 45) {
        const eng::Vec2 hold = somewhereToTouch(), from = somewhereToTouch(), to = anywhere();
        const int length = 5 + below(40);
        const bool holdLiftsFirst = below(2) == 0;
        std::snprintf(what, sizeof what, "finger on %.0f %.0f while another drags %.0f %.0f to %.0f %.0f in %d frames%s",
                      hold.x, hold.y, from.x, from.y, to.x, to.y, length, holdLiftsFirst ? ", the first lifted first" : "");
        twoFingers(hold, from, to, length, holdLiftsFirst);
    } else if (roll < 55) {
        const eng::Vec2 p = somewhereToTouch();
        const int hold = 30 + below(60);
        std::snprintf(what, sizeof what, "long press %.0f %.0f for %d frames", p.x, p.y, hold);
        tapOrPress(p, hold);
    } else if (roll < 75) {
        // Rolls 55 to 69 end the drag anywhere, 70 to 74 on another target.
        const eng::Vec2 from = somewhereToTouch(), to = roll < 70 ? anywhere() : somewhereToTouch();
        const int length = 10 + below(50);
        std::snprintf(what, sizeof what, "drag %.0f %.0f to %.0f %.0f in %d frames", from.x, from.y, to.x, to.y, length);
        drag(from, to, length);
    } else if (roll < 80) {
        const eng::Vec2 from = anywhere(), to = anywhere();
        std::snprintf(what, sizeof what, "swipe %.0f %.0f to %.0f %.0f", from.x, from.y, to.x, to.y);
        drag(from, to, 3 + below(5));
    } else if (roll < 85) {
        std::snprintf(what, sizeof what, "key back");
        director().queueKey(eng::KeyCode::Back, true);
        director().queueKey(eng::KeyCode::Back, false);
    } else if (roll < 91) {
        const char* callback = roll < 88 ? "video-ready" : "video-closed";
        std::snprintf(what, sizeof what, "host %s", callback);
        // The callback bypasses the input queue, so the queue is emptied first to keep the order
        // of events fixed.
        director().drainInput();
        link_.hostCallback(callback);
    } else if (roll < 94) {
        // Coins as a mini-game pays them, so the buy dialogs can be paid and saves happen.
        const int coins = below(60);
        std::snprintf(what, sizeof what, "set data CoinNum %d", coins);
        director().drainInput();
        (void)link_.setDataField("CoinNum", std::to_string(coins));
    } else if (roll < 96) {
        const int scene = 1 + below(9);
        std::snprintf(what, sizeof what, "goto %d", scene);
        director().drainInput();
        link_.gotoScene(scene);
    } else if (roll < 97) {
        // The phone sends the app to the background and brings it back.
        std::snprintf(what, sizeof what, "background and foreground");
        director().drainInput();
        link_.enterBackground();
        // Frames keep running between the two calls, 1 to 30 of them, so whatever the game does
        // while in the background is exercised too.
        frames(1 + below(30));
        link_.enterForeground();
    } else {
        const int wait = 30 + below(150);
        std::snprintf(what, sizeof what, "wait %d frames", wait);
        frames(wait);
    }
    lastEvent_ = what;
    // At least one frame follows each event, because the gestures queue their final lift without
    // running a frame after it.
    frames(1 + below(20));
}

void Monkey::tapOrPress(eng::Vec2 at, int holdFrames) {
    touch_.begin(0, at);
    director().queueTouch(eng::TouchPhase::Began, &touch_);
    // The hold is measured in frames between the two phases; 1 makes a tap, and the long presses
    // use 30 to 89.
    frames(holdFrames);
    director().queueTouch(eng::TouchPhase::Ended, &touch_);
}

// A cancelled end is the system taking the gesture (a notification pulled down, a call).
void Monkey::drag(eng::Vec2 from, eng::Vec2 to, int length, eng::TouchPhase end) {
    touch_.begin(0, from);
    director().queueTouch(eng::TouchPhase::Began, &touch_);
    for (int i = 1; i <= length; ++i) {
        frames(1);
        // Step i lies i/length of the way along: with length 4 the finger moves to 0.25, 0.5, 0.75
        // and then exactly to the end point. The closing phase is queued there without a further
        // frame.
        touch_.moveTo(from + (to - from) * (float(i) / float(length)));
        director().queueTouch(eng::TouchPhase::Moved, &touch_);
    }
    director().queueTouch(end, &touch_);
}

// One finger rests on a node while a second one drags; either may lift first.
void Monkey::twoFingers(eng::Vec2 hold, eng::Vec2 from, eng::Vec2 to, int length, bool holdLiftsFirst) {
    touch_.begin(0, hold);
    director().queueTouch(eng::TouchPhase::Began, &touch_);
    frames(1);
    secondTouch_.begin(1, from);
    director().queueTouch(eng::TouchPhase::Began, &secondTouch_);
    for (int i = 1; i <= length; ++i) {
        frames(1);
        secondTouch_.moveTo(from + (to - from) * (float(i) / float(length)));
        director().queueTouch(eng::TouchPhase::Moved, &secondTouch_);
        // With length 5 the resting finger lifts after move 2, and the other drags on alone for
        // three more moves.
        if (holdLiftsFirst && i == length / 2) director().queueTouch(eng::TouchPhase::Ended, &touch_);
    }
    director().queueTouch(eng::TouchPhase::Ended, &secondTouch_);
    // Covers the lengths for which the halfway test cannot succeed (1 / 2 is 0, and i starts at
    // 1), so the resting finger is lifted exactly once in each case.
    if (!holdLiftsFirst || length < 2) {
        frames(1);
        director().queueTouch(eng::TouchPhase::Ended, &touch_);
    }
}

// Frames should be run through here and not through step_ directly, or the counters for the
// stuck-screen check and the coverage line fall behind.
void Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        step_();
        const auto roots = link_.roots();
        // A view counts as soon as the "main" root has a child, whether or not that child is
        // visible.
        const bool viewShown = std::any_of(roots.begin(), roots.end(), [](const auto& root) {
            return root.first == "main" && root.second && root.second->getChildrenCount() > 0;
        });
        framesWithoutView_ = viewShown ? 0 : framesWithoutView_ + 1;
        const int scene = link_.currentScene().value_or(0);
        // No scene is counted in slot 0, and numbers above 15 share the last slot, so the index
        // stays inside the 16 entries.
        ++framesPerScene_[size_t(std::clamp(scene, 0, int(framesPerScene_.size()) - 1))];
    }
}

// Where the time went ("scene 3 12%, scene 4 40%, ...") and which dialogs and mini-games opened.
std::string Monkey::coverage() const {
    uint64_t total = 0;
    for (uint64_t n : framesPerScene_) total += n;
    std::string out = "time per scene:";
    for (size_t scene = 0; scene < framesPerScene_.size(); ++scene) {
        if (!framesPerScene_[scene]) continue;
        // Whole-number division rounds down, so a briefly visited scene shows 0% and the shares
        // may add up to less than 100.
        out += " " + std::to_string(scene) + ": " + std::to_string(framesPerScene_[scene] * 100 / std::max<uint64_t>(total, 1)) + "%";
    }
    out += "; views of the UI layer:";
    for (const std::string& name : dialogsSeen_) out += " " + name;
    return out;
}

// Mostly a point on a node a player can see (buttons, tools, icons), sometimes anywhere.
eng::Vec2 Monkey::somewhereToTouch() {
    const eng::Size size = director().getWinSize();
    const eng::Rect window(0, 0, size.width, size.height);
    std::vector<eng::Rect> targets;
    // A quarter of the time the top bar's buttons (next, map, home, music...), which are few
    // among the many nodes of a scene.
    const bool barOnly = below(4) == 0;
    for (const auto& [name, root] : link_.roots())
        if (root && shown(root) && (!barOnly || name == "button")) collectTargets(root, window, targets);
    // With nothing to touch in the bar, the search widens to all shown roots before giving up on
    // nodes altogether.
    if (targets.empty() && barOnly)
        for (const auto& [name, root] : link_.roots())
            if (root && shown(root)) collectTargets(root, window, targets);
    if (targets.empty()) return anywhere();
    // Each box is equally likely whatever its size, so a small button is picked as often as a
    // full-screen layer. The list is not empty here, which below() needs for its modulus.
    const eng::Rect box = targets[size_t(below(int(targets.size())))];
    // The box is clipped to the window: one reaching from -50 to 30 yields x between 0 and 30.
    const float x0 = std::max(box.getMinX(), 0.0f), x1 = std::min(box.getMaxX(), size.width);
    const float y0 = std::max(box.getMinY(), 0.0f), y1 = std::min(box.getMaxY(), size.height);
    // Braces evaluate from left to right, so x is drawn before y; as plain function arguments the
    // order would be up to the compiler, and a seed could replay differently.
    return {x0 + (x1 - x0) * float(below(1001)) / 1000.0f, y0 + (y1 - y0) * float(below(1001)) / 1000.0f};
}

eng::Vec2 Monkey::anywhere() {
    const eng::Size size = director().getWinSize();
    return {size.width * float(below(1001)) / 1000.0f, size.height * float(below(1001)) / 1000.0f};
}

// Returns the first failure found, so the order here decides which one is reported when several
// hold at once.
std::string Monkey::brokenInvariant() {
    // The queue is emptied before the state is read, so input from this event does not carry over
    // into the next one's check.
    director().drainInput();
    if (const unsigned failed = eng::getAssertFailureCount() - assertFailuresBefore_; failed > 0)
        return std::to_string(failed) + " assertion failure" + (failed > 1 ? "s" : "") +
               " (a programmer error; its file and line are logged above)";
    // Checks nothing: it only records view names for the coverage line.
    for (const auto& [name, root] : link_.roots())
        if (root && name == "ui")
            for (const eng::Node* view : root->getChildren())
                if (!view->getName().empty()) dialogsSeen_.insert(view->getName());
    for (const auto& [field, value] : link_.dataFields())
        if (field == "CoinNum" && !value.empty() && value[0] == '-') return "coins below 0 (" + value + ")";
    size_t dropViews = 0;
    for (const auto& [name, root] : link_.roots())
        if (root) dropViews += countNamed(root, "drop_view");
    if (dropViews > 1) return std::to_string(dropViews) + " drop views at once";
    if (std::string saved = checkSavedState(); !saved.empty()) return saved;
    return checkNotBlocked();
}

// The store file on disk must read back whole and hold exactly what the game last saved.
std::string Monkey::checkSavedState() const {
    const eng::KeyValueStore& store = director().getStore();
    // A store without a path has no file to compare.
    if (store.getPath().empty()) return {};
    auto onDisk = eng::KeyValueStore::readValues(store.getPath());
    if (!onDisk) {
        // A missing file is fine only while the store holds no values; once it holds some, the
        // file must exist.
        if (onDisk.status().code() == eng::StatusCode::NotFound && store.values().empty()) return {};
        return "the saved state does not read back: " + onDisk.status().message();
    }
    if (onDisk.value() != store.values()) return "the saved state on disk differs from the game's";
    return {};
}

// A screen without a view for longer than any switch takes is stuck, unless a dialog is
// waiting for the host (the rewarded video) to answer.
std::string Monkey::checkNotBlocked() {
    if (framesWithoutView_ <= kBlockedFrames) return {};
    // The wait has no time limit, but the frame count keeps growing meanwhile. If the waiting node
    // goes away and "main" is still empty, the next check fails at once.
    for (const auto& [name, root] : link_.roots())
        if (root && countNamed(root, kWaitingForHost) > 0) return {};
    return "no view on screen for " + std::to_string(framesWithoutView_ / 60) + " s (scene " +
           std::to_string(link_.currentScene().value_or(0)) + ")";
}

}  // namespace hosts
