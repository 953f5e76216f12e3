// The desktop window: SDL video, the SDL renderer backend, mouse and fingers as one touch,
// Escape/Backspace/Android back as the back key, resizing that keeps the render size.
#pragma once

#include <functional>
#include <memory>

#include "hosts/desktop/game_link.h"

namespace desktop {

class WindowHost {
public:
    WindowHost();
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Opens a resizable window of the director's render size; false (with one log line) when
    /// no video device is available.
    bool open(const char* title);
    /// Plays until the window is closed: real clock, one frame per display refresh.
    void play(GameLink& link);
    /// Runs one scripted frame (virtual clock) and presents it; false once the window closed.
    bool stepScripted(GameLink& link);

private:
    bool pumpEvents(GameLink& link);  // false when the user closed the window

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
