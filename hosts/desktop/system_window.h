// The window system under the desktop window, one backend a file: X11 itself (x11_window.cpp:
// Xlib and its shared-memory pictures, where there is an X display and no graphics processor,
// so a start loads and asks the server for little) and SDL's video (sdl_window.cpp: every other
// case, with the graphics processor's renderer where there is one). The host sees only this.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/platform/status.h"

namespace eng {
struct Image;
class Renderer;
}  // namespace eng

namespace desktop {

/// What happened to the window: the pointer (mouse or finger) at a point of the picture in
/// pixels, y down from the top, mapped through the window's scaling.
struct WindowEvent {
    enum class Kind { Close, Press, Move, Release, BackDown, BackUp, Minimized, Restored, Exposed };
    Kind kind = Kind::Close;
    eng::Vec2 at;  // Press, Move, Release
};

class SystemWindow {
public:
    virtual ~SystemWindow() = default;
    /// Draws into the window: the picture of the size the window was opened with, scaled to
    /// fit the window (its aspect kept) when the player resizes it.
    virtual eng::Renderer& renderer() = 0;
    /// The window's picture as the player sees it (opaque); false when it cannot be read.
    virtual bool readPixels(eng::Image& out) = 0;
    /// Takes the next event waiting; false when there is none.
    virtual bool pollEvent(WindowEvent& out) = 0;
};

/// Opens a resizable window showing a picture of `size` pixels. Unsupported when there is no
/// display, IoError when the window system refuses the window or its renderer.
eng::Result<std::unique_ptr<SystemWindow>> openSystemWindow(const char* title, eng::Size size);

/// Whether the machine surely has no graphics processor to draw with: on Linux one shows as a
/// DRM device (/dev/dri) or as NVIDIA's own (/dev/nvidia0). Without either, an OpenGL renderer
/// could only be Mesa's emulation, and bringing it up just to find that out costs about 80 ms
/// and 80 MB. A renderer the person names (SDL_RENDER_DRIVER) is always tried.
bool surelyNoGraphicsProcessor();

/// The X11 backend: null when it does not apply here (no X display named, a graphics processor
/// to draw with, an SDL video driver asked for by name, a server it cannot draw for).
std::unique_ptr<SystemWindow> openX11Window(const char* title, eng::Size size);
/// The SDL backend.
eng::Result<std::unique_ptr<SystemWindow>> openSdlWindow(const char* title, eng::Size size);

}  // namespace desktop
