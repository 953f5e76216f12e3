#include "hosts/desktop/window_host.h"

#include <SDL.h>

#if defined(__linux__)
#include <stdlib.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sdl_software_window.h"
#include "engine/render/tile_pool.h"
#include "hosts/desktop/host_overlay.h"
#include "hosts/desktop/overlay_renderer.h"

namespace desktop {
namespace {

/// Whether the renderer's OpenGL is emulated on the processor (Mesa's llvmpipe or softpipe).
bool emulatedOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER of the current context
    if (!name) return false;
    const std::string device(reinterpret_cast<const char*>(name));
    for (const char* emulator : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (device.find(emulator) != std::string::npos) return true;
    return false;
}

/// Whether the machine surely has no graphics processor to draw with: on Linux one shows as a
/// DRM device (/dev/dri) or as NVIDIA's own (/dev/nvidia0). Without either, an OpenGL renderer
/// could only be Mesa's emulation, and bringing it up just to find that out costs about 80 ms
/// and 80 MB. A renderer the person names (SDL_RENDER_DRIVER) is always tried.
bool surelyNoGraphicsProcessor() {
#if defined(__linux__)
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    for (const char* device : {"/dev/dri", "/dev/nvidia0"})
        if (access(device, F_OK) == 0) return false;
    return true;
#else
    return false;
#endif
}

/// The window's SDL renderer: the graphics processor's, or SDL's software one when there is
/// none, or only an emulated one (our rasteriser then draws, cheaper than the emulation).
SDL_Renderer* createRenderer(SDL_Window* window) {
    // Drawn in software, the window's surface goes to the screen as it is: presenting it through
    // an OpenGL emulated in software costs three times the frame (the environment may override).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (surelyNoGraphicsProcessor()) {
        ENG_LOG_INFO("window", "no graphics processor here; the game draws the window itself");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && emulatedOpenGl(renderer)) {
        ENG_LOG_INFO("window", "OpenGL is emulated on the processor here; the game draws the window itself");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

/// Brings up SDL's video. On X11 SDL opens an input method for text entry, and Xlib's own one
/// parses the locale's whole compose table (half a megabyte for UTF-8 locales, about 6 ms) on the
/// way. The game takes no typed text, so the table is left empty while video starts (unless the
/// person names one), and the setting is put back so programs the game starts keep theirs.
int initVideo() {
#if defined(__linux__)
    const bool ownTable = SDL_getenv("XCOMPOSEFILE") == nullptr;
    if (ownTable) setenv("XCOMPOSEFILE", "/dev/null", 0);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (ownTable) unsetenv("XCOMPOSEFILE");
    return status;
#else
    return SDL_InitSubSystem(SDL_INIT_VIDEO);
#endif
}

}  // namespace

struct WindowHost::Impl {
    explicit Impl(eng::Director& d) : director(d) {}

    eng::Director& director;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<OverlayRenderer> frame;  // the game's frame with the host overlay over it
    HostOverlay* overlay = nullptr;
    eng::Touch touch;
    bool touching = false;
    bool closed = false;
};

WindowHost::WindowHost(eng::Director& director) : impl_(std::make_unique<Impl>(director)) {}

WindowHost::~WindowHost() {
    impl_->director.setRenderer(nullptr);
    impl_->frame.reset();
    impl_->renderer.reset();
    if (impl_->sdl) SDL_DestroyRenderer(impl_->sdl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

eng::Status WindowHost::open(const char* title) {
    eng::Status noDisplay(eng::StatusCode::Unsupported,
                                "no display to open a window on; run with --headless, or under xvfb-run");
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) return noDisplay;
    if (initVideo() != 0) {
        return eng::Status(eng::StatusCode::Unsupported, std::string("no display to open a window on (") +
                                                             SDL_GetError() + "); run with --headless, or under xvfb-run");
    }
    // Without a display SDL falls back to drivers that draw nowhere; the program would run
    // unseen. Only a driver the person chose on purpose (SDL_VIDEODRIVER) is kept.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) return noDisplay;
    const eng::Size size = HostOverlay::windowSize(impl_->director.getWinSize());
    impl_->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                     int(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        return eng::Status(eng::StatusCode::IoError, std::string("cannot open a window (") + SDL_GetError() +
                                                         "); run with --headless, or under xvfb-run");
    }
    impl_->sdl = createRenderer(impl_->window);
    if (!impl_->sdl) {
        return eng::Status(eng::StatusCode::IoError,
                           std::string("cannot create a renderer for the window (") + SDL_GetError() + ")");
    }
    // A renderer that draws in software anyway is fed our own rasteriser's picture instead.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(impl_->sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software) {
        // A few workers: for a window's mostly small changes, waking more costs more than it saves.
        auto window = std::make_unique<eng::SdlSoftwareWindow>(impl_->sdl, size,
                                                               std::min(3u, eng::TilePool::suggestedWorkers()));
        impl_->frame = std::make_unique<OverlayRenderer>(*window, HostOverlay::kBannerStrip,
                                                         [w = window.get()](eng::Image& out) { return w->readPixels(out); });
        impl_->renderer = std::move(window);
    } else {
        auto window = std::make_unique<eng::SdlRenderer>(impl_->sdl, size);
        impl_->frame = std::make_unique<OverlayRenderer>(*window, HostOverlay::kBannerStrip,
                                                         [w = window.get()](eng::Image& out) { return w->readPixels(out); });
        impl_->renderer = std::move(window);
    }
    impl_->frame->setOverlay(impl_->overlay);
    impl_->director.setRenderer(impl_->frame.get());
    impl_->director.setDrawEveryFrame(true);
    return eng::Status::ok();
}

void WindowHost::setOverlay(HostOverlay* overlay) {
    impl_->overlay = overlay;
    if (impl_->frame) impl_->frame->setOverlay(overlay);
}

bool WindowHost::shot(const std::string& file) {
    if (!impl_->frame) return false;
    impl_->frame->requestShot(file);
    impl_->director.drawScene(*impl_->frame);
    return impl_->frame->shotWritten();
}

eng::Vec2 WindowHost::gameToWindow(eng::Vec2 game) { return {game.x, game.y + HostOverlay::kBannerStrip}; }

bool WindowHost::overlayTakes(eng::Vec2 at) {
    if (!impl_->overlay || !impl_->overlay->isModal()) return false;
    impl_->overlay->click(at);
    return true;
}

void WindowHost::updateOverlay(float dt) {
    if (impl_->overlay) impl_->overlay->update(dt);
}

bool WindowHost::pumpEvents(hosts::GameLink& link) {
    eng::Director& d = impl_->director;
    const eng::Size window = HostOverlay::windowSize(d.getWinSize());
    // Window points: y up from the window's bottom edge, under the banner's strip.
    auto toWorld = [&](float windowX, float windowY) {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(impl_->sdl, int(windowX), int(windowY), &lx, &ly);
        return eng::Vec2{lx, window.height - ly};
    };
    auto touchAt = [&](eng::TouchPhase phase, eng::Vec2 p) {
        const eng::Vec2 game{p.x, p.y - HostOverlay::kBannerStrip};
        if (phase == eng::TouchPhase::Began) {
            if (impl_->touching) return;  // one finger at a time
            if (overlayTakes(p)) return;  // while the host's overlay covers the game
            if (game.y < 0) return;       // the strip is not the game's
            impl_->touch.begin(0, game);
            impl_->touching = true;
        } else {
            if (!impl_->touching) return;
            impl_->touch.moveTo(game);
            if (phase != eng::TouchPhase::Moved) impl_->touching = false;
        }
        d.queueTouch(phase, &impl_->touch);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: impl_->closed = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    touchAt(eng::TouchPhase::Began, toWorld(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) touchAt(eng::TouchPhase::Moved, toWorld(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    touchAt(eng::TouchPhase::Ended, toWorld(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = 0, h = 0;
                SDL_GetWindowSize(impl_->window, &w, &h);
                eng::Vec2 p = toWorld(e.tfinger.x * float(w), e.tfinger.y * float(h));
                touchAt(e.type == SDL_FINGERDOWN ? eng::TouchPhase::Began
                        : e.type == SDL_FINGERUP ? eng::TouchPhase::Ended
                                                 : eng::TouchPhase::Moved, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode k = e.key.keysym.sym;
                if (e.key.repeat || (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK)) break;
                // While the host's overlay covers the game, back is the overlay's.
                if (impl_->overlay && impl_->overlay->isModal()) {
                    if (e.type == SDL_KEYUP) impl_->overlay->back();
                    break;
                }
                d.queueKey(eng::KeyCode::Back, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) link.enterBackground();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) link.enterForeground();
                // Frames where nothing changed are not shown; an uncovered window needs one.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED && impl_->renderer) impl_->renderer->invalidate();
                break;
            case SDL_APP_WILLENTERBACKGROUND: link.enterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: link.enterForeground(); break;
            default: break;
        }
    }
    if (impl_->overlay && impl_->overlay->quitRequested()) impl_->closed = true;
    return !impl_->closed;
}

void WindowHost::play(hosts::GameLink& link) {
    eng::Director& d = impl_->director;
    d.setClock(eng::ClockKind::Real);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    while (pumpEvents(link)) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double before = d.getTotalTime();
        d.tick();
        updateOverlay(float(d.getTotalTime() - before));
        if (!d.isAnimating()) SDL_Delay(50);
        // Without vsync, keep to the frame interval instead of spinning.
        const double spent = double(SDL_GetPerformanceCounter() - start) / double(frequency);
        const double left = d.getAnimationInterval() - spent;
        if (left > 0.002) SDL_Delay(Uint32(left * 1000));
    }
}

bool WindowHost::stepScripted(hosts::GameLink& link) {
    impl_->director.setClock(eng::ClockKind::Virtual);
    if (!pumpEvents(link)) return false;
    impl_->director.tick();
    updateOverlay(float(impl_->director.getAnimationInterval()));
    return true;
}

}  // namespace desktop
