#include "hosts/jni/native_session.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/audio/headless_audio.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "hosts/common/game_app_link.h"
#include "hosts/common/state_dump.h"
#include "hosts/jni/java_vm.h"
#include "hosts/jni/jni_host_bridge.h"

namespace jnihost {
namespace fs = std::filesystem;

namespace {
constexpr int kMaxSide = 8192;
constexpr const char* kStoreFile = "tessaluna.store";
// Rounds of held reports one entry runs: a report whose host call reports again is held again.
constexpr int kMaxDeferredRounds = 8;

// How many entries the calling thread is inside (more than 0 only on the engine's thread, and
// only while a host method the game called runs Java code that calls back).
thread_local int tEntryDepth = 0;

std::string insideHostCall() {
    const char* method = currentHostCall();
    return std::string("called from inside the host's ") + (method ? method : "method") +
           ", which the game is still waiting on; drive the game after that method returns";
}
}  // namespace

NativeSession::NativeSession() = default;
NativeSession::~NativeSession() = default;

NativeSession& NativeSession::get() {
    static NativeSession session;
    return session;
}

bool NativeSession::usable(const std::string& assetDir, const std::string& dataDir, int width, int height) const {
    std::error_code ec;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        ENG_LOG_ERROR("jni", "init refused: a window of %d x %d pixels cannot be drawn", width, height);
        return false;
    }
    if (assetDir.empty() || !fs::is_directory(assetDir, ec) || access(assetDir.c_str(), R_OK | X_OK) != 0) {
        ENG_LOG_ERROR("jni", "init refused: the asset directory '%s' cannot be read", assetDir.c_str());
        return false;
    }
    if (!dataDir.empty()) fs::create_directories(dataDir, ec);
    if (dataDir.empty() || !fs::is_directory(dataDir, ec) || access(dataDir.c_str(), W_OK | X_OK) != 0) {
        ENG_LOG_ERROR("jni", "init refused: the data directory '%s' cannot be written", dataDir.c_str());
        return false;
    }
    return true;
}

bool NativeSession::init(const std::string& assetDir, const std::string& dataDir, int width, int height) {
    if (insideEntry()) {
        refuse("init", insideHostCall());
        return false;
    }
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) {
        refuse("init", "refused: the engine's thread is inside a frame; call init from that thread or between its frames");
        return false;
    }
    Entry entry(std::move(lock));  // a host method that launch calls may not call back either
    // The engine looks files up from its asset root: it must not depend on the working directory.
    std::error_code ec;
    const std::string assets = assetDir.empty() ? assetDir : fs::absolute(assetDir, ec).string();
    const std::string data = dataDir.empty() ? dataDir : fs::absolute(dataDir, ec).string();
    if (!usable(assets, data, width, height)) return false;
    refusals_.endAll();
    if (running_) shutdown();
    start(assets, data, width, height);
    runDeferred();
    return true;
}

eng::Director& NativeSession::director() const { return engine_->director(); }

void NativeSession::start(const std::string& assetDir, const std::string& dataDir, int width, int height) {
    width_ = width;
    height_ = height;
    engine_ = std::make_unique<eng::Engine>();
    eng::Director& d = director();
    d.setWinSize({float(width), float(height)});
    d.setClock(eng::ClockKind::Virtual);  // every step is exactly one frame of 1/60 s
    d.setDrawEveryFrame(false);           // the host asks for pictures with render
    d.getFileUtils().setAssetRoot(assetDir);
    d.getFileUtils().setWritablePath(dataDir);
    d.getStore().open((fs::path(dataDir) / kStoreFile).string());
    renderer_ = std::make_unique<eng::SoftwareRenderer>(width, height);
    renderer_->setIncremental(true);  // its picture is only ever copied out: redraw what changed
    link_ = hosts::makeGameLink(std::make_unique<JniHostBridge>());
    engineThread_ = std::this_thread::get_id();
    running_ = true;
    link_->launch();
    ENG_LOG_INFO("jni", "the game runs in a window of %d x %d", width, height);
}

void NativeSession::shutdown() {
    if (!running_) return;
    running_ = false;
    engineThread_ = std::thread::id();
    touching_ = false;
    deferred_.clear();
    // The game's one tear-down: the game (the application, the node tree and every manager)
    // with the link that owns it, then the engine under it; the next init builds them afresh.
    link_.reset();
    renderer_.reset();
    engine_.reset();
}

NativeSession::Entry::Entry(std::unique_lock<std::mutex> lock) : lock_(std::move(lock)) { ++tEntryDepth; }

NativeSession::Entry::Entry(Entry&& other) noexcept : lock_(std::move(other.lock_)) {}

NativeSession::Entry::~Entry() {
    if (lock_.owns_lock()) --tEntryDepth;
}

bool NativeSession::insideEntry() { return tEntryDepth > 0; }

NativeSession::Entry NativeSession::enter(const char* entry) {
    if (insideEntry()) {
        refuse(entry, insideHostCall());
        return {};
    }
    auto admissible = [&] {
        if (!running_) {
            refuse(entry, "refused: init has not succeeded");
            return false;
        }
        if (engineThread_.load() != std::this_thread::get_id()) {
            refuse(entry, "refused: called from a thread other than the engine's (the one that called init)");
            return false;
        }
        return true;
    };
    if (!admissible()) return {};
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) {
        refuse(entry, "refused: init is starting the game on another thread");
        return {};
    }
    if (!admissible()) return {};  // that init may have taken the game over meanwhile
    refusals_.end(entry);
    return Entry(std::move(lock));
}

void NativeSession::refuse(const char* entry, const std::string& why) { refusals_.note(entry, why); }

void NativeSession::deferToEndOfEntry(const char* entry, void (*report)()) {
    ENG_LOG_INFO("jni", "%s came from inside the host's %s; it runs when the frame ends", entry,
                 currentHostCall() ? currentHostCall() : "method");
    deferred_.emplace_back(entry, report);
}

void NativeSession::runDeferred() {
    for (int round = 0; round < kMaxDeferredRounds && !deferred_.empty(); ++round) {
        std::vector<std::pair<const char*, void (*)()>> reports;
        reports.swap(deferred_);
        for (const auto& [entry, report] : reports)
            if (running_) report();
    }
    if (!deferred_.empty()) {
        ENG_LOG_WARN("jni", "%zu reports made from inside host calls were dropped: each one's host call reported again",
                     deferred_.size());
        deferred_.clear();
    }
}

void NativeSession::step() { director().tick(); }

bool NativeSession::touch(int phase, float x, float y) {
    // A point that is no number would reach every listener's geometry; refuse it.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        // One wording for every such point, so a host that keeps sending them gets one line and a count.
        refuse("touch", "the point is not finite; pass window pixels");
        return false;
    }
    // Window pixels from the top-left to world points from the bottom-left (one point a pixel).
    // A finger that slides off the surface stays on its edge, as a phone reports it, so no
    // listener meets a point far outside the window.
    x = std::clamp(x, 0.0f, float(width_));
    y = std::clamp(y, 0.0f, float(height_));
    // Queued like the window's and the scripts' input: the next step delivers it first.
    const eng::Vec2 at{x, float(height_) - y};
    switch (phase) {
        case 0:
            if (touching_) return true;  // one finger at a time
            finger_.begin(0, at);
            touching_ = true;
            director().queueTouch(eng::TouchPhase::Began, &finger_);
            return true;
        case 1:
        case 2:
        case 3:
            if (!touching_) return true;
            finger_.moveTo(at);
            if (phase != 1) touching_ = false;
            director().queueTouch(phase == 1   ? eng::TouchPhase::Moved
                                     : phase == 2 ? eng::TouchPhase::Ended
                                                  : eng::TouchPhase::Cancelled,
                                     &finger_);
            return true;
        default:
            ENG_LOG_WARN("jni", "touch phase %d is not one of 0 down, 1 move, 2 up, 3 cancel; ignored", phase);
            return false;
    }
}

void NativeSession::backKey() {
    director().queueKey(eng::KeyCode::Back, true);
    director().queueKey(eng::KeyCode::Back, false);
}

void NativeSession::pause() { link_->enterBackground(); }
void NativeSession::resume() { link_->enterForeground(); }

bool NativeSession::render(uint8_t* rgba, size_t bytes) {
    const size_t expected = size_t(width_) * size_t(height_) * 4;
    if (!rgba || bytes != expected) {
        refuse("render", "refused: it needs a writable direct buffer of " + std::to_string(expected) + " bytes (" +
                             std::to_string(width_) + " x " + std::to_string(height_) + " x 4), not " +
                             (rgba ? std::to_string(bytes) + " bytes" : std::string("a heap buffer")));
        return false;
    }
    director().drawScene(*renderer_);
    const eng::Image& frame = renderer_->surface();
    std::memcpy(rgba, frame.pixels.data(), std::min(expected, frame.pixels.size()));
    return true;
}

std::string NativeSession::state() {
    const auto* sounds = dynamic_cast<const eng::HeadlessAudio*>(&director().getAudio());
    // Names come from asset files: bytes that are not UTF-8 are replaced rather than thrown on.
    return hosts::dumpState(*link_, sounds).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace jnihost
