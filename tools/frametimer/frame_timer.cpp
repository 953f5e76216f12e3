// tessaluna-frame-timer: how long one frame of each scene takes on one thread, in whichever
// build this is (natively and compiled to WebAssembly, so scripts/test-web-bench compares the two
// in one run). Each scene is reached by a short script, left to settle, then timed frame by frame:
// "frame" is an update plus an incremental draw into a kept picture (as the window and the page
// draw), "whole" an update plus every pixel redrawn (the rasteriser alone). The first scene is
// drawn for a while untimed first, so a WebAssembly engine has compiled its optimised code by
// then. Prints one JSON object a line: {"scene", "frameMs", "wholeMs"} (medians), and exits 1
// when a scene cannot be reached.
//
//   tessaluna-frame-timer [--assets DIR] [--size WxH] [--frames N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/recording_host_bridge.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/render/software_renderer.h"
#include "hosts/common/game_app_link.h"
#include "hosts/common/options.h"
#include "hosts/common/program_start.h"
#include "hosts/common/script.h"
#include "hosts/common/script_runner.h"

#ifndef TESSALUNA_DEFAULT_ASSETS
#define TESSALUNA_DEFAULT_ASSETS "assets"
#endif

namespace {

struct Scene {
    const char* name;
    const char* script;  // from the scene before
};

const Scene kScenes[] = {
    {"home", "wait 5\nexpect scene == 2\n"},
    {"map", "goto 3\nwait 2.5\nexpect scene == 3\n"},
    {"spa", "goto 4\nwait 2.5\nexpect scene == 4\n"},
    {"makeup", "goto 5\nwait 2.5\nexpect scene == 5\n"},
    {"dress", "goto 6\nwait 2.5\nexpect scene == 6\n"},
    {"gift", "goto 7\nwait 2.5\nexpect scene == 7\n"},
    {"show", "goto 8\nwait 2.5\nexpect scene == 8\n"},
    {"trophies", "goto 9\nwait 2.5\nexpect scene == 9\n"},
    {"moles", "goto 3\nwait 2.5\ntap-node minigame\nwait 0.3\ntap-node dadishu\nwait 1\n"},
    {"fruit", "tap-node pause\nwait 0.2\ntap-node back\nwait 0.3\ntap-node minigame\nwait 0.3\ntap-node jieshuiguo\nwait 1\n"},
    {"bottle", "tap-node pause\nwait 0.2\ntap-node back\nwait 0.3\ntap-node minigame\nwait 0.3\ntap-node rongpingzi\nwait 1\n"},
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Milliseconds of each of `frames` frames drawn by the renderer.
std::vector<double> timeFrames(eng::Director& director, eng::SoftwareRenderer& renderer, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        director.tick();
        director.drawScene(renderer);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else rest.push_back(argv[i]);
    }
    auto parsed = hosts::parseOptions(int(rest.size()), rest.data());
    if (!parsed) {
        std::fprintf(stderr, "tessaluna-frame-timer: %s\n", parsed.status().message().c_str());
        return 2;
    }
    hosts::Options o = *parsed;
    eng::Engine engine;
    const std::string data = (std::filesystem::temp_directory_path() / "tessaluna-frame-timer").string();
    std::filesystem::remove_all(data);
    if (eng::Status prepared = hosts::prepareEngine(engine, o, TESSALUNA_DEFAULT_ASSETS, data); !prepared) {
        std::fprintf(stderr, "tessaluna-frame-timer: %s\n", prepared.message().c_str());
        return 2;
    }
    eng::Director& director = engine.director();
    director.setDrawEveryFrame(false);
    auto link = hosts::makeGameLink(std::make_unique<RecordingHostBridge>());
    link->launch();
    hosts::ScriptRunner runner(*link, [&director] { director.tick(); }, nullptr, "frame-timer");
    eng::SoftwareRenderer kept(o.width, o.height), whole(o.width, o.height);
    kept.setIncremental(true);
    for (const Scene& scene : kScenes) {
        auto commands = hosts::parseScript(scene.script);
        if (!commands || runner.run(*commands) != 0) {
            std::fprintf(stderr, "tessaluna-frame-timer: the %s scene could not be reached\n", scene.name);
            return 1;
        }
        if (&scene == kScenes) {
            for (int i = 0; i < 4; ++i) timeFrames(director, i % 2 ? kept : whole, 60);  // warm-up
        }
        const double frameMs = median(timeFrames(director, kept, frames));
        const double wholeMs = median(timeFrames(director, whole, frames));
        std::printf("{\"scene\": \"%s\", \"width\": %d, \"height\": %d, \"frameMs\": %.3f, \"wholeMs\": %.3f}\n", scene.name,
                    o.width, o.height, frameMs, wholeMs);
        std::fflush(stdout);
    }
    return 0;
}
