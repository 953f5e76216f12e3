// Random play for finding faults: `tessaluna --headless --monkey N --seed S` plays N random
// events (taps, long presses, drags and swipes aimed mostly at visible nodes, drags the system
// cancels, a second finger dragging while a first rests, the back key, the host's two
// callbacks, the app going to the background and back, scene requests) and checks the game's
// invariants after each one (a failed programmer-error check, lenient in release builds, is a
// broken invariant too). Everything is drawn from the seed, so a failure replays exactly
// from its seed and event number.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/platform/random.h"
#include "hosts/common/game_link.h"

namespace eng {
class Director;
}

namespace hosts {

class Monkey {
public:
    /// step runs one frame; seed chooses the events.
    Monkey(GameLink& link, std::function<void()> step, uint64_t seed);

    /// Plays events until count have run or an invariant breaks. 0 when all held; 1 with the
    /// broken invariant, the seed and the event number on stderr.
    int run(uint64_t count);

    /// The event being played (1-based), for crash reports.
    uint64_t currentEvent() const { return event_; }

private:
    /// The director of the link's engine.
    eng::Director& director() const;
    void playOneEvent();
    void tapOrPress(eng::Vec2 at, int holdFrames);
    void drag(eng::Vec2 from, eng::Vec2 to, int frames, eng::TouchPhase end = eng::TouchPhase::Ended);
    void twoFingers(eng::Vec2 hold, eng::Vec2 from, eng::Vec2 to, int frames, bool holdLiftsFirst);
    void frames(int count);
    eng::Vec2 somewhereToTouch();
    eng::Vec2 anywhere();
    int below(int n) { return random_.next() % n; }

    /// "" when every invariant holds, else what broke.
    std::string brokenInvariant();
    std::string checkSavedState() const;
    std::string checkNotBlocked();
    std::string coverage() const;

    GameLink& link_;
    std::function<void()> step_;
    uint64_t seed_;
    eng::Random random_;
    eng::Touch touch_;
    eng::Touch secondTouch_;  // a second finger, id 1
    uint64_t event_ = 0;
    unsigned assertFailuresBefore_ = 0;  // failed checks when the run began
    int framesWithoutView_ = 0;
    std::vector<uint64_t> framesPerScene_ = std::vector<uint64_t>(16, 0);
    std::set<std::string> dialogsSeen_;  // names of the views the UI layer has shown
    std::string lastEvent_;
};

}  // namespace hosts
