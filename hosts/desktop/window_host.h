// The desktop window (system_window.h: X11 itself or SDL's video), mouse and fingers as one
// touch, Escape/Backspace/Android back as the back key, resizing that keeps the render size. The game's
// frame sits above a strip of the window's own, where the host overlay shows the banner; the
// overlay, when there is one, is drawn over the whole window and takes the clicks while it
// covers the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/status.h"
#include "hosts/common/game_link.h"

namespace eng {
class Director;
}

namespace desktop {

class HostOverlay;

class WindowHost {
public:
    /// A window (not open yet) showing the frames of the engine's director.
    explicit WindowHost(eng::Director& director);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Opens a resizable window of the director's render size with the banner's strip under it.
    /// Unsupported when there is no display, IoError when the video device refuses the window
    /// or its renderer.
    eng::Status open(const char* title);
    /// Shows the host overlay over the game (not owned; it must outlive the window).
    void setOverlay(HostOverlay* overlay);
    /// A finger down at a window point while the host overlay covers the game goes to the
    /// overlay (true); otherwise it is the game's (false).
    bool overlayTakes(eng::Vec2 at);
    /// A point of the game's frame in window points (the frame sits above the strip).
    static eng::Vec2 gameToWindow(eng::Vec2 game);
    /// Writes the window as shown now, overlay included, to a PNG file; false when it cannot.
    bool shot(const std::string& file);
    /// Plays until the window is closed: real clock, one frame per display refresh.
    void play(hosts::GameLink& link);
    /// Runs one scripted frame (virtual clock) and presents it; false once the window closed.
    bool stepScripted(hosts::GameLink& link);

private:
    bool pumpEvents(hosts::GameLink& link);  // false when the user closed the window
    void updateOverlay(float dt);     // the overlay's timers after a frame

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
