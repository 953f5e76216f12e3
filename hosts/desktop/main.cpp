// The tessaluna program: the game in a desktop window (the mouse is the finger), or headless
// on the virtual clock for tests and scripted play sessions.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#ifdef __GLIBC__  // known once a C library header is in
#include <malloc.h>
#endif

#include "engine/audio/device_audio.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/status.h"
#include "engine/render/software_renderer.h"
#include "hosts/common/demo_link.h"
#include "hosts/common/game_app_link.h"
#include "hosts/desktop/host_overlay.h"
#include "hosts/common/monkey.h"
#include "hosts/common/options.h"
#include "hosts/common/program_start.h"
#include "hosts/common/recording_audio.h"
#include "hosts/common/script.h"
#include "hosts/common/script_runner.h"
#include "hosts/desktop/visible_host_bridge.h"
#include "hosts/desktop/window_host.h"

#ifndef TESSALUNA_DEFAULT_ASSETS
#define TESSALUNA_DEFAULT_ASSETS "assets"
#endif

namespace {
using hosts::Options;
using hosts::runsGame;

constexpr int kBadUsage = 2;

int usageError(const std::string& message) {
    std::fprintf(stderr, "tessaluna: %s\n", message.c_str());
    return kBadUsage;
}

/// Where the saved state lives when no --data-dir is given: the user's data folder
/// ($XDG_DATA_HOME, else ~/.local/share) under Tessaluna/tessaluna/, made when missing (where
/// SDL's preference path put it, so saves made before are found); "tessaluna-data" when there
/// is none to make.
std::string defaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path dir;
    if (data && *data) dir = data;
    else if (home && *home) dir = std::filesystem::path(home) / ".local" / "share";
    else return "tessaluna-data";
    dir /= "Tessaluna/tessaluna/";
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    return failed ? "tessaluna-data" : dir.string();
}

/// With an overlay (a windowed game) the host calls are shown in the window.
std::unique_ptr<hosts::GameLink> makeLink(eng::Engine& engine, const Options& o, desktop::HostOverlay* overlay) {
    if (o.demo) return std::make_unique<hosts::DemoLink>(engine);
    if (!o.showScene.empty()) return std::make_unique<hosts::SceneViewerLink>(engine, o.showScene);
    if (overlay) return hosts::makeGameLink(std::make_unique<desktop::VisibleHostBridge>(*overlay));
    return hosts::makeGameLink(std::make_unique<desktop::PictureHostBridge>(!o.headless));
}

/// The window's stand-in for the phone's host, reporting rewarded videos to the game's link.
std::unique_ptr<desktop::HostOverlay> makeOverlay(eng::Director& director, const Options& o, hosts::GameLink*& game) {
    desktop::HostOverlay::Settings settings;
    settings.moreGamesPage = o.moreGamesPage;
    settings.privacyPage = o.privacyPage;
    desktop::HostOverlay::GameReports reports{[&game] { if (game) game->hostCallback("video-ready"); },
                                              [&game] { if (game) game->hostCallback("video-closed"); }};
    return std::make_unique<desktop::HostOverlay>(director, std::move(settings), std::move(reports));
}

// One frame of the launched game, drawn: in the window as always, headless into a picture of
// the render size as a screenshot would be. Start-up is timed up to here.
void drawFirstFrame(eng::Director& d, desktop::WindowHost* window, hosts::GameLink& link) {
    if (window) {
        window->stepScripted(link);
        return;
    }
    d.tick();
    const eng::Size size = d.getWinSize();
    eng::SoftwareRenderer renderer(int(size.width), int(size.height));
    d.drawScene(renderer);
}

std::unique_ptr<eng::AudioEngine> openAudio(bool headless) {
    if (headless) return nullptr;
    // The device and its decoders open at the first sound, not at start-up.
    return eng::openDeviceAudio();
}
}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One heap for every thread: pictures decoded on worker threads are freed on the engine
    // thread, and glibc's per-thread heaps would each keep what was freed into them, so a long
    // session would grow with every scene visited.
    mallopt(M_ARENA_MAX, 1);
    // Pictures are mapped on their own and unmapped when freed, whatever their order: glibc's
    // sliding threshold would otherwise put them on the heap once the first one is freed, where
    // a scene's freed pictures stay resident behind the next scene's. From 64 KB, so that the
    // button and icon pictures and the files a build reads go too: the heap of a scene built
    // after others held 3 MB freed but resident (at 256 KB). A frame seldom allocates that
    // much (busy play maps about once in 700 frames).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    auto parsed = hosts::parseOptions(argc, argv);
    if (!parsed) return usageError(parsed.status().message());
    const Options& o = *parsed;
    if (o.help) {
        std::fputs(hosts::usageText(), stdout);
        return 0;
    }
    eng::setLogLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Error);

    auto loaded = hosts::loadScript(o);
    if (!loaded) return usageError(loaded.status().message());
    const std::vector<hosts::Command> script = std::move(loaded.value());
    // The engine outlives everything below; the game (in the link) goes first.
    eng::Engine engine;
    const std::string data = o.dataDir.empty() ? defaultDataDir() : std::string();
    if (eng::Status prepared = hosts::prepareEngine(engine, o, TESSALUNA_DEFAULT_ASSETS, data); !prepared)
        return usageError(prepared.message());

    // The window first: without a display the program says so before anything else speaks.
    std::unique_ptr<desktop::WindowHost> window;
    if (!o.headless) {
        window = std::make_unique<desktop::WindowHost>(engine.director());
        if (eng::Status opened = window->open("Tessaluna"); !opened) return usageError(opened.message());
    } else {
        engine.director().setDrawEveryFrame(false);
    }

    auto audio = std::make_unique<hosts::RecordingAudio>(openAudio(o.headless));
    const eng::HeadlessAudio* sounds = &audio->record();
    engine.director().setAudio(std::move(audio));

    hosts::GameLink* game = nullptr;  // what the overlay reports the videos to
    std::unique_ptr<desktop::HostOverlay> overlay;
    if (window && runsGame(o)) overlay = makeOverlay(engine.director(), o, game);
    auto link = makeLink(engine, o, overlay.get());
    game = link.get();
    if (overlay) window->setOverlay(overlay.get());
    link->launch();
    int status = 0;
    if (o.firstFrame) {
        drawFirstFrame(engine.director(), window.get(), *link);
        // Start-up timing ends here: the output is let go of now, so a caller reading it knows
        // the moment the frame was shown; taking the process down would only add to it.
        std::fflush(nullptr);
        close(STDOUT_FILENO);
        std::_Exit(0);
    } else if (o.monkeyEvents > 0) {
        hosts::Monkey monkey(*link, [&engine] { engine.director().tick(); }, o.seed);
        status = monkey.run(o.monkeyEvents);
    } else if (!o.scriptFile.empty()) {
        bool windowClosed = false;  // the player answered yes to the exit question, or closed it
        auto step = [&] {
            if (window) windowClosed = !window->stepScripted(*link);
            else engine.director().tick();
        };
        hosts::ScriptRunner runner(*link, step, sounds, o.scriptFile);
        if (window) {
            runner.setEnded([&] { return windowClosed; });
            runner.setWindowShot([&](const std::string& file) { return window->shot(file); });
            runner.setPressFilter([&](eng::Vec2 at) { return window->overlayTakes(desktop::WindowHost::gameToWindow(at)); });
        }
        status = runner.run(script);
    } else if (o.headless) {
        const int frames = o.frames >= 0 ? o.frames : 60;
        for (int i = 0; i < frames; ++i) engine.director().tick();
        std::printf("frames: %llu\n", static_cast<unsigned long long>(engine.director().getTotalFrames()));
    } else {
        window->play(*link);
    }
    window.reset();
    return status;
}
