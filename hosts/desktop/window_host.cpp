/*
 * Runs the game in a desktop window: pumpEvents() turns window events into touches and back keys
 * queued on the director, a tick follows, and then the overlay's timers move on. play() repeats
 * this on the real clock, while stepScripted() does one round on the virtual clock. open() must
 * have succeeded before either, because pumpEvents() uses the window without checking for it.
 */
#include "hosts/desktop/window_host.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/director.h"
#include "hosts/desktop/host_overlay.h"
#include "hosts/desktop/overlay_renderer.h"
#include "hosts/desktop/system_window.h"

namespace desktop {

struct WindowHost::Impl {
    explicit Impl(eng::Director& d) : director(d) {}

    eng::Director& director;
    std::unique_ptr<SystemWindow> window;
    std::unique_ptr<OverlayRenderer> frame;  // the game's frame with the host overlay over it
    HostOverlay* overlay = nullptr;
    eng::Touch touch;
    // True from a press the game accepted until its release; moves and releases outside that span
    // are dropped.
    bool touching = false;
    bool closed = false;
};

WindowHost::WindowHost(eng::Director& director) : impl_(std::make_unique<Impl>(director)) {}

// Order matters: the director lets go of the frame before it is destroyed, and the frame goes
// before the window whose renderer it draws with. The director must therefore outlive this host.
WindowHost::~WindowHost() {
    impl_->director.setRenderer(nullptr);
    impl_->frame.reset();
    impl_->window.reset();
}

eng::Status WindowHost::open(const char* title) {
    const eng::Size size = HostOverlay::windowSize(impl_->director.getWinSize());
    auto opened = openSystemWindow(title, size);
    if (!opened) return opened.status();
    impl_->window = std::move(opened.value());
    SystemWindow* window = impl_->window.get();
    impl_->frame = std::make_unique<OverlayRenderer>(window->renderer(), HostOverlay::kBannerStrip,
                                                     [window](eng::Image& out) { return window->readPixels(out); });
    // Hands over an overlay set before the window was opened; setOverlay() itself covers one set
    // later.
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
    // The scene is drawn at once, so that the requested shot has its outcome by the time
    // shotWritten() is asked.
    impl_->director.drawScene(*impl_->frame);
    return impl_->frame->shotWritten();
}

eng::Vec2 WindowHost::gameToWindow(eng::Vec2 game) { return {game.x, game.y + HostOverlay::kBannerStrip}; }

// A modal overlay swallows the press wherever it lands, so true does not mean that a button was
// hit.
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
    auto touchAt = [&](eng::TouchPhase phase, eng::Vec2 picture) {
        // In a window 700 high with a strip of 60, say, picture y 100 gives p.y 600 and game.y
        // 540, while picture y 680 gives 20 and -40, which lies in the strip.
        const eng::Vec2 p{picture.x, window.height - picture.y};  // window points: y up, the strip under the game
        const eng::Vec2 game{p.x, p.y - HostOverlay::kBannerStrip};
        if (phase == eng::TouchPhase::Began) {
            if (impl_->touching) return;  // one finger at a time
            if (overlayTakes(p)) return;  // while the host's overlay covers the game
            if (game.y < 0) return;       // the strip is not the game's
            impl_->touch.begin(0, game);
            impl_->touching = true;
        } else {
            // A touch the game has begun stays the game's until release, even over the strip,
            // where game.y is negative.
            if (!impl_->touching) return;
            impl_->touch.moveTo(game);
            if (phase != eng::TouchPhase::Moved) impl_->touching = false;
        }
        d.queueTouch(phase, &impl_->touch);
    };
    auto back = [&](bool down) {
        // While the host's overlay covers the game, back is the overlay's.
        if (impl_->overlay && impl_->overlay->isModal()) {
            // The overlay acts on the release alone; the press is swallowed so that the game does
            // not see it.
            if (!down) impl_->overlay->back();
            return;
        }
        d.queueKey(eng::KeyCode::Back, down);
    };
    using Kind = WindowEvent::Kind;
    WindowEvent e;
    while (impl_->window->pollEvent(e)) {
        switch (e.kind) {
            case Kind::Close: impl_->closed = true; break;
            case Kind::Press: touchAt(eng::TouchPhase::Began, e.at); break;
            case Kind::Move: touchAt(eng::TouchPhase::Moved, e.at); break;
            case Kind::Release: touchAt(eng::TouchPhase::Ended, e.at); break;
            case Kind::BackDown: back(true); break;
            case Kind::BackUp: back(false); break;
            case Kind::Minimized: link.enterBackground(); break;
            case Kind::Restored: link.enterForeground(); break;
            // Frames where nothing changed are not shown; an uncovered window needs one.
            case Kind::Exposed: impl_->window->renderer().invalidate(); break;
        }
    }
    // Asked after the queue is drained, so a quit chosen by a click in this same pass already
    // counts.
    if (impl_->overlay && impl_->overlay->quitRequested()) impl_->closed = true;
    return !impl_->closed;
}

void WindowHost::play(hosts::GameLink& link) {
    eng::Director& d = impl_->director;
    d.setClock(eng::ClockKind::Real);
    using Clock = std::chrono::steady_clock;
    while (pumpEvents(link)) {
        const Clock::time_point start = Clock::now();
        const double before = d.getTotalTime();
        d.tick();
        updateOverlay(float(d.getTotalTime() - before));
        // While the director is not animating, this pause keeps the loop from spinning, and events
        // are still read about 20 times a second.
        if (!d.isAnimating()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Without vsync, keep to the frame interval instead of spinning.
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        // With an interval of 16.7 ms and 5 ms spent, 11.7 ms are slept; a remainder of 2 ms or
        // less is let go.
        const double left = d.getAnimationInterval() - spent;
        if (left > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

bool WindowHost::stepScripted(hosts::GameLink& link) {
    impl_->director.setClock(eng::ClockKind::Virtual);
    if (!pumpEvents(link)) return false;
    impl_->director.tick();
    // The overlay moves on by the fixed interval, however long the frame really took.
    updateOverlay(float(impl_->director.getAnimationInterval()));
    return true;
}

}  // namespace desktop
