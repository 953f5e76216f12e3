#include "hosts/web/web_session.h"

#include <emscripten.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/audio/device_audio.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "hosts/common/game_app_link.h"
#include "hosts/common/recording_audio.h"
#include "hosts/common/script.h"
#include "hosts/common/script_runner.h"
#include "hosts/common/state_dump.h"
#include "hosts/web/web_host_bridge.h"

namespace webhost {
namespace fs = std::filesystem;

namespace {
constexpr int kMaxSide = 8192;
constexpr const char* kStoreFile = "tessaluna.store";

// Whether the page has every file the scene reads (it fetches a scene's files while its loading
// cover is up, and starts on the first ask); yes when the page keeps no such account.
EM_JS(int, tl_scene_files_ready, (int scene), {
    const host = Module["tessalunaHost"];
    if (!host || !host["sceneFiles"]) return 1;
    return host["sceneFiles"](scene) ? 1 : 0;
});
}  // namespace

WebSession::WebSession() = default;
WebSession::~WebSession() { shutdown(); }

bool WebSession::init(int width, int height, uint64_t seed) {
    std::error_code ec;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        ENG_LOG_ERROR("web", "init refused: a window of %d x %d pixels cannot be drawn", width, height);
        return false;
    }
    if (!fs::is_directory(fs::path(kAssetRoot) / "common", ec)) {
        ENG_LOG_ERROR("web", "init refused: the asset package is not in %s (put the title screen's files there first)",
                      kAssetRoot);
        return false;
    }
    shutdown();
    fs::create_directories(kDataDir, ec);
    engine_ = std::make_unique<eng::Engine>();
    eng::Director& d = engine_->director();
    d.setWinSize({float(width), float(height)});
    d.getRandom().setSeed(seed);
    d.setClock(eng::ClockKind::Virtual);  // every step is exactly one frame of 1/60 s
    d.setDrawEveryFrame(false);           // the page asks for pictures
    d.getFileUtils().setAssetRoot(kAssetRoot);
    d.getFileUtils().setWritablePath(kDataDir);
    d.getStore().open((fs::path(kDataDir) / kStoreFile).string());
    auto audio = std::make_unique<hosts::RecordingAudio>(eng::openDeviceAudio());
    sounds_ = &audio->record();
    d.setAudio(std::move(audio));
    renderer_ = std::make_unique<eng::SoftwareRenderer>(width, height);
    renderer_->setIncremental(true);  // the page copies out only the box that changed
    height_ = height;
    fingers_ = {};
    link_ = hosts::makeGameLink(std::make_unique<WebHostBridge>());
    link_->setSceneFilesGate([](int scene) { return tl_scene_files_ready(scene) != 0; });
    link_->launch();
    ENG_LOG_INFO("web", "the game runs in a window of %d x %d", width, height);
    return true;
}

void WebSession::shutdown() {
    // The game (the application, the node tree and every manager) with the link that owns it,
    // then the engine under it; the next init builds them afresh.
    link_.reset();
    renderer_.reset();
    sounds_ = nullptr;
    engine_.reset();
}

void WebSession::step() { engine_->director().tick(); }

WebSession::Finger* WebSession::fingerFor(int pageId) {
    for (Finger& f : fingers_)
        if (f.pageId == pageId) return &f;
    return nullptr;
}

WebSession::Finger* WebSession::freeFinger() { return fingerFor(-1); }

void WebSession::touch(int phase, int id, float x, float y) {
    // Window pixels from the top-left to world points from the bottom-left (one point a pixel).
    // Queued like the scripts' input: the next step delivers it first.
    const eng::Vec2 at{x, float(height_) - y};
    if (id < 0) return;
    if (phase == 0) {
        if (fingerFor(id)) return;  // already down
        Finger* f = freeFinger();
        if (!f) return;  // more fingers than the game follows
        f->pageId = id;
        f->touch.begin(int(f - fingers_.data()), at);
        engine_->director().queueTouch(eng::TouchPhase::Began, &f->touch);
        return;
    }
    if (phase < 1 || phase > 3) {
        ENG_LOG_WARN("web", "touch phase %d is not one of 0 down, 1 move, 2 up, 3 cancel; ignored", phase);
        return;
    }
    Finger* f = fingerFor(id);
    if (!f) return;
    f->touch.moveTo(at);
    if (phase != 1) f->pageId = -1;
    engine_->director().queueTouch(phase == 1   ? eng::TouchPhase::Moved
                          : phase == 2 ? eng::TouchPhase::Ended
                                       : eng::TouchPhase::Cancelled,
                          &f->touch);
}

void WebSession::backKey() {
    engine_->director().queueKey(eng::KeyCode::Back, true);
    engine_->director().queueKey(eng::KeyCode::Back, false);
}

void WebSession::pause() { link_->enterBackground(); }
void WebSession::resume() { link_->enterForeground(); }

bool WebSession::drawFrame() {
    engine_->director().drawScene(*renderer_);
    return !renderer_->lastFrameBounds().empty();
}

bool WebSession::hostCallback(const std::string& name) { return link_->hostCallback(name); }

std::string WebSession::state() const {
    // Names come from asset files: bytes that are not UTF-8 are replaced rather than thrown on.
    return hosts::dumpState(*link_, sounds_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int WebSession::runScript(const std::string& text, const std::string& name) {
    auto commands = hosts::parseScript(text);
    if (!commands) {
        std::fprintf(stderr, "tessaluna: %s:%s\n", name.c_str(), commands.status().message().c_str());
        return 2;
    }
    eng::Director& d = engine_->director();
    hosts::ScriptRunner runner(*link_, [&d] { d.tick(); }, sounds_, name);
    return runner.run(*commands);
}

}  // namespace webhost
