// The C entry points the page's script calls (through web_api.js, which gives them the names of
// docs/web.md). Each one runs on the page's thread, the only one there is. Before a successful
// init they do nothing.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "hosts/web/web_session.h"

namespace {

webhost::WebSession& session() {
    static webhost::WebSession one;
    return one;
}

// The last state dump, kept until the next so the page can read it.
std::string& lastState() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tl_init(int width, int height, double seed) {
    return session().init(width, height, uint64_t(seed)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tl_step() {
    if (session().running()) session().step();
}

EMSCRIPTEN_KEEPALIVE void tl_touch(int phase, int id, float x, float y) {
    if (session().running()) session().touch(phase, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void tl_back() {
    if (session().running()) session().backKey();
}

EMSCRIPTEN_KEEPALIVE void tl_pause() {
    if (session().running()) session().pause();
}

EMSCRIPTEN_KEEPALIVE void tl_resume() {
    if (session().running()) session().resume();
}

/// Draws the frame; 1 when pixels changed (then tl_frame_* tell where), 0 when none did.
EMSCRIPTEN_KEEPALIVE int tl_draw() { return session().running() && session().drawFrame() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const uint8_t* tl_frame_pixels() {
    return session().running() ? session().frame().pixels.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int tl_frame_width() { return session().running() ? session().frame().width : 0; }
EMSCRIPTEN_KEEPALIVE int tl_frame_height() { return session().running() ? session().frame().height : 0; }

/// The changed box of the last frame drawn: 0 left, 1 top, 2 right, 3 bottom (exclusive).
EMSCRIPTEN_KEEPALIVE int tl_frame_box(int edge) {
    if (!session().running()) return 0;
    const auto box = session().changedBox();
    const int edges[] = {box.x0, box.y0, box.x1, box.y1};
    return edge >= 0 && edge < 4 ? edges[edge] : 0;
}

EMSCRIPTEN_KEEPALIVE int tl_host_callback(const char* name) {
    return session().running() && session().hostCallback(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* tl_state() {
    lastState() = session().running() ? session().state() : std::string("{}");
    return lastState().c_str();
}

EMSCRIPTEN_KEEPALIVE int tl_run_script(const char* text, const char* name) {
    return session().running() ? session().runScript(text, name) : 2;
}

}  // extern "C"
