// The game as the phone's Java host drives it: one session, started by init on the thread that
// will run the engine and refused from every other thread. Nothing of the engine runs before a
// successful init; a refused init leaves nothing started, so the host may simply call it again.
// A host method the game calls may not drive the game back (the frame that called it is still
// running): such calls are refused, the rewarded-video reports are held to the end of the frame.
// Start-up and tear-down live here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/repeat_log.h"
#include "engine/render/software_renderer.h"

namespace hosts {
class GameLink;
}
namespace eng {
class Director;
class Engine;
}

namespace jnihost {

class NativeSession {
public:
    /// The one session of the process.
    static NativeSession& get();

    /// What an admitted entry holds while it runs: the session's lock, and the mark that its
    /// thread is inside an entry (a host method calling back from there is refused). Empty
    /// (false) when the entry was refused.
    class Entry {
    public:
        Entry() = default;
        explicit Entry(std::unique_lock<std::mutex> lock);
        Entry(Entry&& other) noexcept;
        Entry& operator=(Entry&&) = delete;
        ~Entry();
        explicit operator bool() const { return lock_.owns_lock(); }

    private:
        std::unique_lock<std::mutex> lock_;
    };

    /// Starts the game on the calling thread with the asset package, the data directory (created
    /// if needed) and the window size in pixels; a running game is torn down first. False, with
    /// one log line and nothing started, when the directories or the size cannot be used, when
    /// called from inside a host method, or while the engine's thread is inside another entry.
    bool init(const std::string& assetDir, const std::string& dataDir, int width, int height);

    /// Admits `entry` when the game runs, the caller is the engine's thread and it is not inside
    /// a host method the game called; otherwise logs why `entry` was refused (a run of equal
    /// refusals once, with its count) and returns an empty Entry.
    Entry enter(const char* entry);
    /// Logs that `entry` was refused and why, as enter does.
    void refuse(const char* entry, const std::string& why);
    /// True when the calling thread is inside an entry (so inside a host method the game called).
    static bool insideEntry();
    /// Holds a report to run at the end of the entry the calling thread is inside (call only
    /// when insideEntry()).
    void deferToEndOfEntry(const char* entry, void (*report)());
    /// Runs the reports held during the entry; called by the entry before it ends.
    void runDeferred();

    /// One frame of 1/60 s.
    void step();
    /// A touch in window pixels, origin top-left: phase 0 down, 1 move, 2 up, 3 cancel. Points
    /// off the surface are held on its edge; false, with a log line, for an unknown phase or a
    /// point that is not finite.
    bool touch(int phase, float x, float y);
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
    /// The director of the running session's engine.
    eng::Director& director() const;
    bool usable(const std::string& assetDir, const std::string& dataDir, int width, int height) const;
    void start(const std::string& assetDir, const std::string& dataDir, int width, int height);
    /// Stops the game and the engine; nothing runs until the next init.
    void shutdown();

    // Held by every admitted entry and by init: init on another thread (which takes the game
    // over) never tears the game down under a frame.
    std::mutex mutex_;
    // Read without the lock by the checks that refuse other threads; written under it.
    std::atomic<std::thread::id> engineThread_{};
    std::atomic<bool> running_{false};
    eng::RepeatLog refusals_{"jni"};
    std::vector<std::pair<const char*, void (*)()>> deferred_;

    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<hosts::GameLink> link_;
    std::unique_ptr<eng::SoftwareRenderer> renderer_;
    int width_ = 0, height_ = 0;
    bool touching_ = false;
    eng::Touch finger_;
};

}  // namespace jnihost
