// The game as a page drives it: one session over the module's file system, the asset package
// under /assets and the saved state under /data, stepped by the page one 1/60-s frame at a time.
// The page's fingers become the engine's touches, each with an id of its own; the frame is
// drawn incrementally and handed over with the box that changed. Start-up and tear-down live
// here; the C entry points the page calls are in web_entry.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/software_renderer.h"

namespace eng {
class Engine;
class HeadlessAudio;
}
namespace hosts {
class GameLink;
}

namespace webhost {

class WebSession {
public:
    /// Where the page puts the package and finds the saved files (docs/web.md).
    static constexpr const char* kAssetRoot = "/assets";
    static constexpr const char* kDataDir = "/data";

    WebSession();
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    /// Starts the game in a window of width x height pixels with the random source seeded as
    /// the headless program's --seed (a running game is torn down first). False, with one log
    /// line and nothing started, when the size or the package cannot be used.
    bool init(int width, int height, uint64_t seed);
    bool running() const { return link_ != nullptr; }

    /// One frame of 1/60 s on the virtual clock.
    void step();
    /// A finger in window pixels from the top-left: phase 0 down, 1 move, 2 up, 3 cancel.
    /// Fingers are told apart by the page's id; more than kFingers at once are ignored.
    void touch(int phase, int id, float x, float y);
    /// The platform back key, pressed and released.
    void backKey();
    /// The page was hidden / shown again.
    void pause();
    void resume();
    /// Draws the frame; false when no pixel changed since the last one drawn.
    bool drawFrame();
    /// The picture drawFrame drew into and the box it changed (pixels, from the top-left).
    const eng::Image& frame() const { return renderer_->surface(); }
    eng::raster::PixelBox changedBox() const { return renderer_->lastFrameBounds(); }
    /// Delivers a host report ("video-ready", "video-closed"); false for an unknown one.
    bool hostCallback(const std::string& name);
    /// The state dump as JSON text.
    std::string state() const;
    /// Plays a script as the headless program does, on this session's game: 0 when every line
    /// ran and held, 1 at the first failed line, 2 for a malformed script (reported on stderr).
    int runScript(const std::string& text, const std::string& name);

    static constexpr int kFingers = 5;

private:
    struct Finger {
        int pageId = -1;  // -1: free
        eng::Touch touch;
    };
    Finger* fingerFor(int pageId);
    Finger* freeFinger();
    void shutdown();

    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<hosts::GameLink> link_;
    std::unique_ptr<eng::SoftwareRenderer> renderer_;
    const eng::HeadlessAudio* sounds_ = nullptr;  // the record of what was played
    std::array<Finger, kFingers> fingers_{};
    int height_ = 0;
    bool frameDrawn_ = false;
};

}  // namespace webhost
