/*
 * Chooses the backend for the desktop window. With no display and no video driver named in the
 * environment it refuses at once; otherwise X11 is tried first and SDL gets whatever X11 declines.
 */
#include "hosts/desktop/system_window.h"

#include <cstdlib>
#if defined(__linux__)
#include <unistd.h>
#endif

namespace desktop {

bool surelyNoGraphicsProcessor() {
#if defined(__linux__)
    if (const char* named = std::getenv("SDL_RENDER_DRIVER"); named && *named) return false;
    for (const char* device : {"/dev/dri", "/dev/nvidia0"})
        if (access(device, F_OK) == 0) return false;
    return true;
#else
    return false;
#endif
}

eng::Result<std::unique_ptr<SystemWindow>> openSystemWindow(const char* title, eng::Size size) {
    // A variable set to nothing counts as unset, so an empty DISPLAY alone still ends in
    // Unsupported.
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER")) {
        return eng::Status(eng::StatusCode::Unsupported,
                           "no display to open a window on; run with --headless, or under xvfb-run");
    }
    // Null is no error here: only SDL's status reaches the caller.
    if (std::unique_ptr<SystemWindow> window = openX11Window(title, size)) return window;
    return openSdlWindow(title, size);
}

}  // namespace desktop
