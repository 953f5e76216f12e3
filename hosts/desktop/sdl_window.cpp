// The window through SDL's video: the graphics processor's renderer where there is one, else
// SDL's software renderer fed our own rasteriser's picture.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "engine/media/image.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_library.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sdl_software_window.h"
#include "hosts/desktop/system_window.h"

namespace desktop {
namespace {

/// SDL's calls: openSdlWindow loads the library before anything here runs.
const eng::SdlLibrary& sdl() { return *eng::sdlLibrary(); }

/// Whether the renderer's OpenGL is emulated on the processor (Mesa's llvmpipe or softpipe).
bool emulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (sdl().GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(sdl().GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER of the current context
    if (!name) return false;
    const std::string device(reinterpret_cast<const char*>(name));
    for (const char* emulator : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (device.find(emulator) != std::string::npos) return true;
    return false;
}

/// The window's SDL renderer: the graphics processor's, or SDL's software one when there is
/// none, or only an emulated one (our rasteriser then draws, cheaper than the emulation).
SDL_Renderer* createRenderer(SDL_Window* window) {
    // Drawn in software, the window's surface goes to the screen as it is: presenting it through
    // an OpenGL emulated in software costs three times the frame (the environment may override).
    sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (surelyNoGraphicsProcessor()) {
        ENG_LOG_INFO("window", "no graphics processor here; the game draws the window itself");
        return sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* renderer = sdl().CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && emulatedOpenGl(renderer)) {
        ENG_LOG_INFO("window", "OpenGL is emulated on the processor here; the game draws the window itself");
        sdl().DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) renderer = sdl().CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

/// Brings up SDL's video. On X11 SDL opens an input method for text entry, and Xlib's own one
/// parses the locale's whole compose table (half a megabyte for UTF-8 locales, about 6 ms) on the
/// way. The game takes no typed text, so the table is left empty while video starts (unless the
/// person names one), and the setting is put back so programs the game starts keep theirs.
int initVideo() {
#if defined(__linux__)
    const bool ownTable = std::getenv("XCOMPOSEFILE") == nullptr;
    if (ownTable) setenv("XCOMPOSEFILE", "/dev/null", 0);
    const int status = sdl().InitSubSystem(SDL_INIT_VIDEO);
    if (ownTable) unsetenv("XCOMPOSEFILE");
    return status;
#else
    return sdl().InitSubSystem(SDL_INIT_VIDEO);
#endif
}

eng::Status noDisplay(const std::string& why) {
    return eng::Status(eng::StatusCode::Unsupported,
                       "no display to open a window on" + why + "; run with --headless, or under xvfb-run");
}

class SdlWindow final : public SystemWindow {
public:
    SdlWindow() = default;
    ~SdlWindow() override {
        renderer_.reset();
        if (sdl_) sdl().DestroyRenderer(sdl_);
        if (window_) sdl().DestroyWindow(window_);
        sdl().QuitSubSystem(SDL_INIT_VIDEO);
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    eng::Status open(const char* title, eng::Size size);
    eng::Renderer& renderer() override { return *renderer_; }
    bool readPixels(eng::Image& out) override { return readPixels_(out); }
    bool pollEvent(WindowEvent& out) override;

private:
    /// The event of an SDL one the host hears of; false for the others.
    bool translate(const SDL_Event& e, WindowEvent& out);
    eng::Vec2 toPicture(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
    std::function<bool(eng::Image&)> readPixels_;
};

eng::Status SdlWindow::open(const char* title, eng::Size size) {
    if (initVideo() != 0) return noDisplay(std::string(" (") + sdl().GetError() + ")");
    // Without a display SDL falls back to drivers that draw nowhere; the program would run
    // unseen. Only a driver the person chose on purpose (SDL_VIDEODRIVER) is kept.
    const std::string driver = sdl().GetCurrentVideoDriver() ? sdl().GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) return noDisplay("");
    window_ = sdl().CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width), int(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        return eng::Status(eng::StatusCode::IoError, std::string("cannot open a window (") + sdl().GetError() +
                                                         "); run with --headless, or under xvfb-run");
    }
    sdl_ = createRenderer(window_);
    if (!sdl_) {
        return eng::Status(eng::StatusCode::IoError,
                           std::string("cannot create a renderer for the window (") + sdl().GetError() + ")");
    }
    // A renderer that draws in software anyway is fed our own rasteriser's picture instead.
    SDL_RendererInfo info{};
    if (sdl().GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        auto window = std::make_unique<eng::SdlSoftwareWindow>(sdl_, size, eng::SoftwareWindow::suggestedWorkers());
        readPixels_ = [w = window.get()](eng::Image& out) { return w->readPixels(out); };
        renderer_ = std::move(window);
    } else {
        auto window = std::make_unique<eng::SdlRenderer>(sdl_, size);
        readPixels_ = [w = window.get()](eng::Image& out) { return w->readPixels(out); };
        renderer_ = std::move(window);
    }
    return eng::Status::ok();
}

eng::Vec2 SdlWindow::toPicture(float windowX, float windowY) const {
    float x = 0, y = 0;
    sdl().RenderWindowToLogical(sdl_, int(windowX), int(windowY), &x, &y);
    return {x, y};
}

bool SdlWindow::translate(const SDL_Event& e, WindowEvent& out) {
    using Kind = WindowEvent::Kind;
    switch (e.type) {
        case SDL_QUIT: out.kind = Kind::Close; return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Fingers come as their own events below, not as the mouse SDL makes of them.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release;
            out.at = toPicture(float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.kind = Kind::Move;
            out.at = toPicture(float(e.motion.x), float(e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            sdl().GetWindowSize(window_, &w, &h);
            out.kind = e.type == SDL_FINGERDOWN ? Kind::Press : e.type == SDL_FINGERUP ? Kind::Release : Kind::Move;
            out.at = toPicture(e.tfinger.x * float(w), e.tfinger.y * float(h));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode k = e.key.keysym.sym;
            if (e.key.repeat || (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK)) return false;
            out.kind = e.type == SDL_KEYDOWN ? Kind::BackDown : Kind::BackUp;
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.kind = Kind::Minimized;
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.kind = Kind::Restored;
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.kind = Kind::Exposed;
            else return false;
            return true;
        case SDL_APP_WILLENTERBACKGROUND: out.kind = Kind::Minimized; return true;
        case SDL_APP_DIDENTERFOREGROUND: out.kind = Kind::Restored; return true;
        default: return false;
    }
}

bool SdlWindow::pollEvent(WindowEvent& out) {
    SDL_Event e;
    while (sdl().PollEvent(&e))
        if (translate(e, out)) return true;
    return false;
}

}  // namespace

eng::Result<std::unique_ptr<SystemWindow>> openSdlWindow(const char* title, eng::Size size) {
    if (!eng::sdlLibrary()) return noDisplay(" (SDL2 is not installed)");
    auto window = std::make_unique<SdlWindow>();
    if (eng::Status opened = window->open(title, size); !opened) return opened;
    return std::unique_ptr<SystemWindow>(std::move(window));
}

}  // namespace desktop
