// An X server of our own (Xvfb, found on the PATH) for as long as it lives, for tests and
// benchmarks that need a real display: it picks a free display number and tells it through a
// pipe once it accepts clients. A server whose last client leaves resets itself, compiling its
// keymap again (xkbcomp: about 15 ms of its processor time), and the next client would wait for
// that; a desktop's server, whose window manager stays connected, never does, so this one is
// told not to (-noreset).
#pragma once

#include <sys/types.h>

#include <string>

namespace tessaluna::testing {

class XvfbDisplay {
public:
    /// Starts the server and waits until it accepts clients (a 1280 x 1024 screen, 24 bits).
    XvfbDisplay();
    /// Stops it.
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// ":n", empty when no server could be started.
    const std::string& name() const { return display_; }
    /// "DISPLAY=:n", empty when no server could be started.
    std::string environment() const { return display_.empty() ? "" : "DISPLAY=" + display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace tessaluna::testing
