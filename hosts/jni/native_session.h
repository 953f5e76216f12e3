// The game as the phone's Java host drives it: one session, started by init on the thread that
// will run the engine and refused from every other thread. Nothing of the engine runs before a
// successful init; a refused init leaves nothing started, so the host may simply call it again.
// Start-up and tear-down live here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/event.h"
#include "engine/render/software_renderer.h"

namespace hosts {
class GameLink;
}
namespace eng {
class Engine;
}

namespace jnihost {

class NativeSession {
public:
    /// The one session of the process.
    static NativeSession& get();

    /// Starts the game on the calling thread with the asset package, the data directory (created
    /// if needed) and the window size in pixels; a running game is torn down first. False, with
    /// one log line and nothing started, when the directories or the size cannot be used.
    bool init(const std::string& assetDir, const std::string& dataDir, int width, int height);
    /// Stops the game and the engine; nothing runs until the next init.
    void shutdown();

    /// True when the game runs and the caller is the engine's thread; otherwise logs that
    /// `entry` was refused and returns false.
    bool admit(const char* entry);

    /// One frame of 1/60 s.
    void step();
    /// A touch in window pixels, origin top-left: phase 0 down, 1 move, 2 up, 3 cancel.
    void touch(int phase, float x, float y);
    /// The platform back key, pressed and released.
    void backKey();
    /// The app went to the background / came back.
    void pause();
    void resume();
    /// Draws the frame into width x height x 4 bytes (RGBA, rows top-down); false, with a log
    /// line, when the buffer is missing or has another size.
    bool render(uint8_t* rgba, size_t bytes);
    /// The state dump of the script's "dump", as JSON text.
    std::string state();

private:
    NativeSession();
    ~NativeSession();
    bool usable(const std::string& assetDir, const std::string& dataDir, int width, int height) const;
    void start(const std::string& assetDir, const std::string& dataDir, int width, int height);

    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<hosts::GameLink> link_;
    std::unique_ptr<eng::SoftwareRenderer> renderer_;
    std::thread::id engineThread_;
    int width_ = 0, height_ = 0;
    bool running_ = false;
    bool touching_ = false;
    eng::Touch finger_;
};

}  // namespace jnihost
