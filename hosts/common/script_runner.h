// Runs a parsed script against the engine, one 1/60-s frame at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/status.h"
#include "hosts/common/game_link.h"
#include "hosts/common/script.h"

namespace eng {
class Director;
class HeadlessAudio;
}

namespace hosts {

class ScriptRunner {
public:
    /// step runs one frame (and, in a window, presents it); sounds may be null.
    ScriptRunner(GameLink& link, std::function<void()> step, const eng::HeadlessAudio* sounds, std::string scriptName);

    /// Runs every command. Returns 0 when all ran and held, 1 on the first failed expect
    /// (reported on stderr with the line, the expectation and the actual value) or the first
    /// command during which a programmer-error check failed (lenient in release builds),
    /// kEndedEarly when the program ended with lines left (see setEnded).
    int run(const std::vector<Command>& commands);
    /// What "shot-window" does: writes the window as shown (host overlay included) to a file.
    void setWindowShot(std::function<bool(const std::string&)> shot) { windowShot_ = std::move(shot); }
    /// A check after every frame: true once the program has ended (a windowed player answered
    /// yes to the exit question, or closed the window). The script stops there: run() says so and
    /// returns kEndedEarly when lines were left.
    void setEnded(std::function<bool()> ended) { ended_ = std::move(ended); }
    static constexpr int kEndedEarly = 3;
    /// Offers every finger-down to the window's host overlay first: when it takes the press, the
    /// finger's moves and lift are the overlay's too and the game sees none of them.
    void setPressFilter(std::function<bool(eng::Vec2)> filter) { pressFilter_ = std::move(filter); }

private:
    /// The director of the link's engine.
    eng::Director& director() const;
    // Each command either runs or says why it cannot (run() reports the first such line).
    eng::Status execute(const Command& c);
    eng::Status expect(const Command& c);
    // Mismatch when a programmer-error check failed since failedBefore (a broken invariant).
    static eng::Status noNewAssertFailures(unsigned failedBefore);
    /// Runs one frame unless the program has ended; false once it has.
    bool frame();
    bool hasEnded() const { return ended_ && ended_(); }
    void wait(double seconds);
    void press(eng::Vec2 p);
    void move(eng::Vec2 p);
    void release(eng::Vec2 p);
    void drag(eng::Vec2 from, eng::Vec2 to, double seconds);
    eng::Result<eng::Vec2> nodeCentre(const std::string& path);
    eng::Status shot(const std::string& file);
    eng::Status dump(const std::string& file);
    eng::Status writeMemory(const std::string& file);

    GameLink& link_;
    std::function<void()> step_;
    std::function<bool(const std::string&)> windowShot_;  // empty without a window
    std::function<bool(eng::Vec2)> pressFilter_;          // empty without a window
    std::function<bool()> ended_;                         // empty when the program cannot end
    bool overlayFinger_ = false;                          // the finger down is the overlay's
    const eng::HeadlessAudio* sounds_;
    std::string scriptName_;
    eng::Touch touch_;
    bool touching_ = false;
};

}  // namespace hosts
