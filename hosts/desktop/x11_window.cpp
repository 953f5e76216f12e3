// The window straight on X11: one connection, a plain window, and our rasteriser's picture put
// through a shared-memory image (a plain one on a server that cannot share memory, as over a
// network). Against SDL's video this asks the server a handful of questions instead of about a
// hundred, and needs only libX11 and libXext.
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/media/image.h"
#include "engine/platform/log.h"
#include "engine/render/software_window.h"
#include "hosts/desktop/system_window.h"

// After ours: Xlib defines Status, Bool, True and False as macros.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

namespace desktop {
namespace {

constexpr const char* kTag = "window";

// Set while a shared-memory attach is being tried; Xlib reports failures to a handler only.
bool gAttachFailed = false;

int noteAttachFailure(Display*, XErrorEvent*) {
    gAttachFailed = true;
    return 0;
}

/// A protocol error is a fault of ours, not the player's: logged, and the game goes on (Xlib's
/// own handler would end the program).
int logProtocolError(Display* display, XErrorEvent* error) {
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    ENG_LOG_ERROR(kTag, "X request %d failed: %s", int(error->request_code), text);
    return 0;
}

/// Where each colour of an RGBA pixel goes in the server's 32-bit pixels.
struct PixelLayout {
    int red = 16, green = 8, blue = 0;
};

/// One RGBA pixel as the server's word.
uint32_t serverPixel(const uint8_t* rgba, PixelLayout layout) {
    return uint32_t(rgba[0]) << layout.red | uint32_t(rgba[1]) << layout.green | uint32_t(rgba[2]) << layout.blue;
}

/// A row of `count` RGBA pixels as the server's words.
void toServerRow(const uint8_t* from, uint32_t* to, int count, PixelLayout layout) {
    if (layout.red == 16 && layout.green == 8 && layout.blue == 0 && std::endian::native == std::endian::little) {
        // The usual layout (bytes B, G, R, X): a byte swap of each word, three times the speed.
        for (int i = 0; i < count; ++i, from += 4) {
            uint32_t word;
            std::memcpy(&word, from, 4);
            to[i] = __builtin_bswap32(word) >> 8;
        }
        return;
    }
    for (int i = 0; i < count; ++i, from += 4) to[i] = serverPixel(from, layout);
}

/// The layout of a visual whose pixels are 32-bit words of 8-bit colours in this machine's byte
/// order; false for any other (the SDL backend then draws).
bool layoutOf(Display* display, const Visual* visual, int depth, PixelLayout& out) {
    int formats = 0;
    XPixmapFormatValues* list = XListPixmapFormats(display, &formats);
    int bitsPerPixel = 0;
    for (int i = 0; i < formats; ++i)
        if (list[i].depth == depth) bitsPerPixel = list[i].bits_per_pixel;
    if (list) XFree(list);
    const int ownOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    if (bitsPerPixel != 32 || ImageByteOrder(display) != ownOrder) return false;
    auto shiftOf = [](unsigned long mask) {
        int shift = 0;
        while (shift < 32 && !((mask >> shift) & 1)) ++shift;
        return mask >> shift == 0xff ? shift : -1;
    };
    out = {shiftOf(visual->red_mask), shiftOf(visual->green_mask), shiftOf(visual->blue_mask)};
    return out.red >= 0 && out.green >= 0 && out.blue >= 0;
}

/// The window's image: shared with the server when it can, else sent whole with each put.
class ServerImage {
public:
    ServerImage(Display* display, Visual* visual, int depth) : display_(display), visual_(visual), depth_(depth) {}
    ~ServerImage() { release(); }
    ServerImage(const ServerImage&) = delete;
    ServerImage& operator=(const ServerImage&) = delete;

    /// An image of width x height pixels (its old contents gone); false when none can be made.
    bool resize(int width, int height);
    /// Row `y` of the image.
    uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(image_->data + ptrdiff_t(y) * image_->bytes_per_line); }
    int width() const { return image_ ? image_->width : 0; }
    int height() const { return image_ ? image_->height : 0; }
    /// Puts this box of the image at the same place in the window.
    void put(Window window, GC gc, int x, int y, int width, int height);

private:
    bool makeShared(int width, int height);
    void release();

    Display* display_;
    Visual* visual_;
    int depth_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool sharingFailed_ = false;
};

bool ServerImage::makeShared(int width, int height) {
    if (sharingFailed_ || !XShmQueryExtension(display_)) return false;
    image_ = XShmCreateImage(display_, visual_, unsigned(depth_), ZPixmap, nullptr, &segment_, unsigned(width),
                             unsigned(height));
    if (!image_) return false;
    segment_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    void* memory = segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : nullptr;
    if (reinterpret_cast<intptr_t>(memory) == -1) memory = nullptr;  // shmat's way of failing
    if (memory) {
        segment_.shmaddr = image_->data = static_cast<char*>(memory);
        segment_.readOnly = False;
        // A server on another machine refuses the attach, which only its error tells.
        gAttachFailed = false;
        XErrorHandler previous = XSetErrorHandler(noteAttachFailure);
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        XSetErrorHandler(previous);
        shared_ = !gAttachFailed;
    }
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);  // goes once both sides let go
    if (shared_) return true;
    if (memory) shmdt(memory);
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
    sharingFailed_ = true;
    ENG_LOG_INFO(kTag, "the X server shares no memory with the game; each frame is sent whole");
    return false;
}

bool ServerImage::resize(int width, int height) {
    release();
    if (makeShared(width, height)) return true;
    const size_t bytes = size_t(width) * size_t(height) * 4;
    char* pixels = static_cast<char*>(std::malloc(bytes));  // XDestroyImage frees it
    if (!pixels) return false;
    image_ = XCreateImage(display_, visual_, unsigned(depth_), ZPixmap, 0, pixels, unsigned(width), unsigned(height),
                          32, width * 4);
    if (!image_) std::free(pixels);
    return image_ != nullptr;  // NOLINT(clang-analyzer-unix.Malloc): the image owns the pixels now
}

void ServerImage::put(Window window, GC gc, int x, int y, int width, int height) {
    if (!image_ || width <= 0 || height <= 0) return;
    if (shared_) {
        XShmPutImage(display_, window, gc, image_, x, y, x, y, unsigned(width), unsigned(height), False);
        // The server reads the shared pixels while it works through the request: the next frame
        // may draw into them only once it has.
        XSync(display_, False);
    } else {
        XPutImage(display_, window, gc, image_, x, y, x, y, unsigned(width), unsigned(height));
        XFlush(display_);
    }
}

void ServerImage::release() {
    if (!image_) return;
    if (shared_) {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
    }
    XDestroyImage(image_);
    image_ = nullptr;
    shared_ = false;
}

/// How the picture sits in a window of another size: scaled to fit, its aspect kept, centred
/// between black bars (as SDL's logical size does).
struct Fit {
    float scale = 1;
    int x = 0, y = 0, width = 0, height = 0;  // the picture's box in the window

    static Fit of(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
        Fit f;
        f.scale = std::min(float(windowWidth) / float(pictureWidth), float(windowHeight) / float(pictureHeight));
        f.width = std::max(1, int(std::lround(float(pictureWidth) * f.scale)));
        f.height = std::max(1, int(std::lround(float(pictureHeight) * f.scale)));
        f.x = (windowWidth - f.width) / 2;
        f.y = (windowHeight - f.height) / 2;
        return f;
    }
    bool identity(int pictureWidth, int pictureHeight) const {
        return x == 0 && y == 0 && width == pictureWidth && height == pictureHeight;
    }
};

/// Our rasteriser's picture shown in the X window: the changed box converted into the server's
/// pixels and put, or, in a window the player resized, the whole picture scaled to fit.
class X11Screen final : public eng::SoftwareWindow {
public:
    X11Screen(Display* display, Window window, Visual* visual, int depth, PixelLayout layout, eng::Size size)
        : SoftwareWindow(size, suggestedWorkers()),
          display_(display),
          window_(window),
          layout_(layout),
          image_(display, visual, depth),
          gc_(XCreateGC(display, window, 0, nullptr)),
          windowWidth_(picture_.width),
          windowHeight_(picture_.height) {}
    ~X11Screen() override { XFreeGC(display_, gc_); }

    /// The window's size changed to this (a ConfigureNotify).
    void windowResized(int width, int height) {
        windowWidth_ = std::max(1, width);
        windowHeight_ = std::max(1, height);
    }
    /// The point of the picture under a window pixel.
    eng::Vec2 toPicture(int x, int y) const {
        const Fit fit = Fit::of(picture_.width, picture_.height, windowWidth_, windowHeight_);
        return {float(x - fit.x) / fit.scale, float(y - fit.y) / fit.scale};
    }
    /// The window is on the screen (its MapNotify came).
    void mapped() { mapped_ = true; }
    /// Shows nothing until the window is on the screen (a put before is lost), at most a second.
    void waitUntilMapped();

private:
    void show(const eng::raster::PixelBox& changed) override;
    bool outputResized() override { return fitImageToWindow(); }
    /// Makes the image the window's size; true when it had to (a new window or a resize).
    bool fitImageToWindow();
    void convert(const eng::raster::PixelBox& box);
    void convertScaled(const Fit& fit);

    Display* display_;
    Window window_;
    PixelLayout layout_;
    ServerImage image_;
    GC gc_;
    int windowWidth_, windowHeight_;
    bool mapped_ = false, waited_ = false;
    bool reportedImage_ = false;
    std::vector<int> columns_;  // scaled showing: the picture's column under each window column
};

/// Notes a MapNotify in the queue, leaving the queue as it is (the host hears of it in order).
Bool notesMapNotify(Display*, XEvent* event, XPointer seen) {
    if (event->type == MapNotify) *reinterpret_cast<bool*>(seen) = true;
    return False;
}

void X11Screen::waitUntilMapped() {
    if (mapped_ || waited_) return;
    waited_ = true;  // a window manager that never maps it costs the second once
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool seen = false;
    XEvent unused;
    while (!mapped_) {
        XCheckIfEvent(display_, &unused, notesMapNotify, reinterpret_cast<XPointer>(&seen));  // reads, takes nothing
        if (seen) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, int(left.count()));
    }
    mapped_ = true;
}

bool X11Screen::fitImageToWindow() {
    if (windowWidth_ == image_.width() && windowHeight_ == image_.height()) return false;
    if (!image_.resize(windowWidth_, windowHeight_) && !reportedImage_) {
        ENG_LOG_ERROR(kTag, "no image of %d x %d pixels for the window; nothing is shown", windowWidth_, windowHeight_);
        reportedImage_ = true;
    }
    return true;
}

void X11Screen::convert(const eng::raster::PixelBox& box) {
    for (int y = box.y0; y < box.y1; ++y) toServerRow(picture_.at(box.x0, y), image_.row(y) + box.x0, box.x1 - box.x0, layout_);
}

void X11Screen::convertScaled(const Fit& fit) {
    columns_.resize(size_t(fit.width));
    for (int x = 0; x < fit.width; ++x)
        columns_[size_t(x)] = std::min(picture_.width - 1, int((float(x) + 0.5f) / fit.scale));
    for (int y = 0; y < image_.height(); ++y) {
        uint32_t* to = image_.row(y);
        const int pictureY = int((float(y - fit.y) + 0.5f) / fit.scale);
        if (y < fit.y || y >= fit.y + fit.height || pictureY >= picture_.height) {
            std::fill(to, to + image_.width(), 0u);
            continue;
        }
        std::fill(to, to + fit.x, 0u);
        const uint8_t* row = picture_.at(0, pictureY);
        for (int x = 0; x < fit.width; ++x) {
            to[fit.x + x] = serverPixel(row + ptrdiff_t(columns_[size_t(x)]) * 4, layout_);
        }
        std::fill(to + fit.x + fit.width, to + image_.width(), 0u);
    }
}

void X11Screen::show(const eng::raster::PixelBox& changed) {
    fitImageToWindow();
    if (image_.width() == 0) return;
    waitUntilMapped();
    const Fit fit = Fit::of(picture_.width, picture_.height, image_.width(), image_.height());
    if (fit.identity(picture_.width, picture_.height)) {
        const eng::raster::PixelBox box = changed.intersect({0, 0, picture_.width, picture_.height});
        if (box.empty()) return;
        convert(box);
        image_.put(window_, gc_, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        return;
    }
    convertScaled(fit);
    image_.put(window_, gc_, 0, 0, image_.width(), image_.height());
}

/// The X window: its connection, the window itself and the screen drawing into it.
class X11Window final : public SystemWindow {
public:
    explicit X11Window(Display* display) : display_(display) {}
    ~X11Window() override {
        screen_.reset();
        if (window_) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    /// Opens the window; false when this server is not one to draw for this way.
    bool open(const char* title, eng::Size size);
    eng::Renderer& renderer() override { return *screen_; }
    bool readPixels(eng::Image& out) override { return screen_->readPixels(out); }
    bool pollEvent(WindowEvent& out) override;

private:
    bool translate(XEvent& e, WindowEvent& out);
    /// Whether a key's release is half of an auto-repeat (a press of the same key at the same
    /// moment follows it), which is then dropped along with that press.
    bool autoRepeated(const XKeyEvent& release);

    Display* display_;
    Window window_ = 0;
    Atom deleteWindow_ = 0;
    std::unique_ptr<X11Screen> screen_;
    bool shown_ = false, managed_ = false, unmapped_ = false;
};

bool X11Window::open(const char* title, eng::Size size) {
    const int screen = DefaultScreen(display_);
    Visual* visual = DefaultVisual(display_, screen);
    const int depth = DefaultDepth(display_, screen);
    PixelLayout layout;
    if (visual->c_class != TrueColor || !layoutOf(display_, visual, depth, layout)) {
        ENG_LOG_INFO(kTag, "the X screen's pixels are not 32-bit true colour; the window goes through SDL");
        return false;
    }
    XSetErrorHandler(logProtocolError);
    const int width = std::max(1, int(std::lround(size.width))), height = std::max(1, int(std::lround(size.height)));
    const int x = std::max(0, (DisplayWidth(display_, screen) - width) / 2);
    const int y = std::max(0, (DisplayHeight(display_, screen) - height) / 2);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, screen);
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask;
    window_ = XCreateWindow(display_, RootWindow(display_, screen), x, y, unsigned(width), unsigned(height), 0, depth,
                            InputOutput, visual, CWBackPixel | CWEventMask, &attributes);

    // The atoms in one round trip; the window manager is told the title, the class, that the
    // window was placed on purpose, and that closing it is a question for the game.
    char* names[] = {const_cast<char*>("WM_PROTOCOLS"), const_cast<char*>("WM_DELETE_WINDOW"),
                     const_cast<char*>("_NET_WM_NAME"), const_cast<char*>("UTF8_STRING")};
    Atom atoms[4] = {};
    XInternAtoms(display_, names, 4, False, atoms);
    deleteWindow_ = atoms[1];
    XChangeProperty(display_, window_, atoms[0], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&deleteWindow_), 1);
    XStoreName(display_, window_, title);
    XChangeProperty(display_, window_, atoms[2], atoms[3], 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
    XClassHint classHint{const_cast<char*>("tessaluna"), const_cast<char*>("Tessaluna")};
    XSetClassHint(display_, window_, &classHint);
    XSizeHints hints{};
    hints.flags = PPosition | PSize;
    hints.x = x;
    hints.y = y;
    hints.width = width;
    hints.height = height;
    XSetWMNormalHints(display_, window_, &hints);
    XMapWindow(display_, window_);
    XFlush(display_);  // the server maps it while the game launches

    screen_ = std::make_unique<X11Screen>(display_, window_, visual, depth, layout, size);
    return true;
}

bool X11Window::autoRepeated(const XKeyEvent& release) {
    if (!XEventsQueued(display_, QueuedAfterReading)) return false;
    XEvent next;
    XPeekEvent(display_, &next);
    if (next.type != KeyPress || next.xkey.keycode != release.keycode || next.xkey.time != release.time) return false;
    XNextEvent(display_, &next);
    return true;
}

bool X11Window::translate(XEvent& e, WindowEvent& out) {
    using Kind = WindowEvent::Kind;
    switch (e.type) {
        case ClientMessage:
            if (Atom(e.xclient.data.l[0]) != deleteWindow_) return false;
            out.kind = Kind::Close;
            return true;
        case ButtonPress:
        case ButtonRelease:
            if (e.xbutton.button != Button1) return false;
            out.kind = e.type == ButtonPress ? Kind::Press : Kind::Release;
            out.at = screen_->toPicture(e.xbutton.x, e.xbutton.y);
            return true;
        case MotionNotify:
            out.kind = Kind::Move;
            out.at = screen_->toPicture(e.xmotion.x, e.xmotion.y);
            return true;
        case KeyPress:
        case KeyRelease: {
            const KeySym key = XLookupKeysym(&e.xkey, 0);
            if (key != XK_Escape && key != XK_BackSpace) return false;
            if (e.type == KeyRelease && autoRepeated(e.xkey)) return false;
            out.kind = e.type == KeyPress ? Kind::BackDown : Kind::BackUp;
            return true;
        }
        case ConfigureNotify: screen_->windowResized(e.xconfigure.width, e.xconfigure.height); return false;
        case UnmapNotify:
            unmapped_ = true;
            out.kind = Kind::Minimized;
            return true;
        case ReparentNotify: managed_ = true; return false;  // into a window manager's frame
        case MapNotify:
            screen_->mapped();
            if (!shown_) {
                shown_ = true;
                // With no window manager nobody gives the window the keyboard (Xvfb, a kiosk).
                if (!managed_) XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
                return false;
            }
            if (!unmapped_) return false;
            unmapped_ = false;
            out.kind = Kind::Restored;
            return true;
        case Expose:
            if (e.xexpose.count != 0) return false;  // the last of a series says it for all
            out.kind = Kind::Exposed;
            return true;
        default: return false;
    }
}

bool X11Window::pollEvent(WindowEvent& out) {
    while (XPending(display_)) {
        XEvent e;
        XNextEvent(display_, &e);
        if (translate(e, out)) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SystemWindow> openX11Window(const char* title, eng::Size size) {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!display || !*display || (driver && *driver) || !surelyNoGraphicsProcessor()) return nullptr;
    Display* connection = XOpenDisplay(display);
    if (!connection) return nullptr;  // SDL tries it too, and says why it cannot
    auto window = std::make_unique<X11Window>(connection);
    if (!window->open(title, size)) return nullptr;
    return window;
}

}  // namespace desktop
