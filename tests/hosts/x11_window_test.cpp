// The window straight on X11, on an Xvfb server of the test's own: the server shows the frame's
// pixels (read back over a second connection), scaled to fit and centred between black bars once
// the window is resized; a press, the back key (an auto-repeat heard once) and the close button
// reach the host in picture pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/software_renderer.h"
#include "hosts/desktop/system_window.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/xvfb_display.h"

// After ours: Xlib defines Status as a macro.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace desktop {
namespace {

constexpr int kSide = 32;

class X11WindowTest : public eng::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
        if (!surelyNoGraphicsProcessor()) GTEST_SKIP() << "a graphics processor here: the window is SDL's";
        server_ = std::make_unique<tessaluna::testing::XvfbDisplay>();
        ASSERT_FALSE(server_->name().empty()) << "Xvfb did not start";
        setenv("DISPLAY", server_->name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        director().setWinSize({kSide, kSide});
        window_ = openX11Window("x11-window-test", {kSide, kSide});
        ASSERT_NE(window_, nullptr);
        peer_ = XOpenDisplay(server_->name().c_str());
        ASSERT_NE(peer_, nullptr);
        id_ = find(DefaultRootWindow(peer_));
        ASSERT_NE(id_, 0u);
    }
    void TearDown() override {
        window_.reset();
        if (peer_) XCloseDisplay(peer_);
        server_.reset();
        EngineTest::TearDown();
    }

    /// Our window among the root's children (no window manager reparents it).
    Window find(Window root) {
        Window parent = 0, unused = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(peer_, root, &unused, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(peer_, children[i], &name) && name && std::strcmp(name, "x11-window-test") == 0)
                found = children[i];
            if (name) XFree(name);
        }
        if (children) XFree(children);
        return found;
    }
    /// The next event the window reports, waiting a while for the server to deliver it.
    bool nextEvent(WindowEvent& out, std::chrono::milliseconds wait = std::chrono::seconds(1)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!window_->pollEvent(out)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    /// Takes what the window has to say so far (its showing, a resize).
    void drain() {
        WindowEvent e;
        while (nextEvent(e, std::chrono::milliseconds(50))) {
        }
    }
    /// The server's pixel of our window at (x, y), as 0xRRGGBB.
    unsigned long shown(int x, int y) {
        XImage* image = XGetImage(peer_, id_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return ~0ul;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return pixel;
    }
    static unsigned long rgb(const eng::Image& picture, int x, int y) {
        const uint8_t* p = picture.at(x, y);
        return (unsigned long)(p[0]) << 16 | (unsigned long)(p[1]) << 8 | p[2];
    }
    /// Sends the window an event as the server would deliver it.
    void send(XEvent event, long mask) {
        event.xany.window = id_;
        XSendEvent(peer_, id_, False, mask, &event);
        XSync(peer_, False);
    }
    XEvent key(int type, KeySym sym, Time time) {
        XEvent e{};
        e.xkey.type = type;
        e.xkey.display = peer_;
        e.xkey.root = DefaultRootWindow(peer_);
        e.xkey.keycode = XKeysymToKeycode(peer_, sym);
        e.xkey.time = time;
        e.xkey.same_screen = True;
        return e;
    }

    std::unique_ptr<tessaluna::testing::XvfbDisplay> server_;
    std::unique_ptr<SystemWindow> window_;
    Display* peer_ = nullptr;
    Window id_ = 0;
};

TEST_F(X11WindowTest, TheServerShowsTheFrameWholeAndScaledToFitOnceResized) {
    // A blue ground and a red square on it: every pixel of the frame is lit.
    stage()->addChild(eng::LayerColor::create({30, 60, 200, 255}));
    eng::Image square;
    square.width = square.height = 12;
    for (int i = 0; i < 12 * 12; ++i) square.pixels.insert(square.pixels.end(), {200, 40, 90, 255});
    eng::RefPtr<eng::Texture2D> texture(eng::Texture2D::createWithImage(square));
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture.get());
    sprite->setPosition(10, 12);
    stage()->addChild(sprite);
    director().drawScene(window_->renderer());
    eng::SoftwareRenderer expected(kSide, kSide);
    director().drawScene(expected);
    const eng::Image& picture = expected.surface();
    for (auto [x, y] : {std::pair{0, 0}, {5, 20}, {15, 10}, {31, 31}, {4, 25}, {16, 5}})
        EXPECT_EQ(shown(x, y), rgb(picture, x, y)) << "at " << x << ", " << y;

    // Twice as wide: the picture keeps its size, centred between black bars.
    XResizeWindow(peer_, id_, 2 * kSide, kSide);
    XSync(peer_, False);
    drain();
    director().drawScene(window_->renderer());
    EXPECT_EQ(shown(3, 10), 0u) << "no bar on the left";
    EXPECT_EQ(shown(2 * kSide - 3, 10), 0u) << "no bar on the right";
    for (auto [x, y] : {std::pair{5, 20}, {15, 10}, {31, 31}})
        EXPECT_EQ(shown(kSide / 2 + x, y), rgb(picture, x, y)) << "at " << x << ", " << y;

    // A press in the window is at the picture's point under it.
    XEvent press{};
    press.xbutton.type = ButtonPress;
    press.xbutton.button = Button1;
    press.xbutton.x = kSide / 2 + 10;
    press.xbutton.y = 7;
    send(press, ButtonPressMask);
    WindowEvent e;
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.kind, WindowEvent::Kind::Press);
    EXPECT_FLOAT_EQ(e.at.x, 10);
    EXPECT_FLOAT_EQ(e.at.y, 7);
}

TEST_F(X11WindowTest, BackIsHeardOnceThroughAnAutoRepeatAndClosingIsAQuestionForTheGame) {
    drain();
    send(key(KeyPress, XK_Escape, 100), KeyPressMask);
    // Held down: the server repeats it as a release and a press at the same moment.
    send(key(KeyRelease, XK_Escape, 200), KeyReleaseMask);
    send(key(KeyPress, XK_Escape, 200), KeyPressMask);
    send(key(KeyPress, XK_a, 250), KeyPressMask);  // not a key the game hears
    send(key(KeyRelease, XK_Escape, 300), KeyReleaseMask);
    WindowEvent e;
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.kind, WindowEvent::Kind::BackDown);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.kind, WindowEvent::Kind::BackUp);

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.message_type = XInternAtom(peer_, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(peer_, "WM_DELETE_WINDOW", False));
    send(close, NoEventMask);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.kind, WindowEvent::Kind::Close);
    EXPECT_FALSE(nextEvent(e, std::chrono::milliseconds(100))) << "nothing else was said";
}

}  // namespace
}  // namespace desktop
