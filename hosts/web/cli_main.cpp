// The tessaluna program of the web build, for Node: the native program's options, played
// headless on the virtual clock over the real file system (NODERAWFS), with the same exit
// statuses. There is no window: without --headless it says so and exits with 2, as the native
// program does without a display.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bridge/recording_host_bridge.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/render/software_renderer.h"
#include "hosts/common/demo_link.h"
#include "hosts/common/game_app_link.h"
#include "hosts/common/monkey.h"
#include "hosts/common/options.h"
#include "hosts/common/program_start.h"
#include "hosts/common/recording_audio.h"
#include "hosts/common/script_runner.h"

namespace {

constexpr int kBadUsage = 2;

// The folders the launcher (cli_pre.js) worked out: 0 the asset package beside the program,
// 1 the user's data directory as SDL names it natively. Returned in memory the caller frees.
EM_JS(char*, tl_cli_default_dir, (int which), {
    const dirs = Module["tessalunaDefaults"] || {};
    const dir = (which === 0 ? dirs["assets"] : dirs["data"]) || "";
    const length = lengthBytesUTF8(dir) + 1;
    const out = _malloc(length);
    stringToUTF8(dir, out, length);
    return out;
});

std::string defaultDir(int which) {
    char* dir = tl_cli_default_dir(which);
    std::string text = dir;
    std::free(dir);
    return text;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "tessaluna: %s\n", message.c_str());
    return kBadUsage;
}

std::unique_ptr<hosts::GameLink> makeLink(eng::Engine& engine, const hosts::Options& o) {
    if (o.demo) return std::make_unique<hosts::DemoLink>(engine);
    if (!o.showScene.empty()) return std::make_unique<hosts::SceneViewerLink>(engine, o.showScene);
    return hosts::makeGameLink(std::make_unique<RecordingHostBridge>());
}

// One frame of the launched game drawn into a picture of the render size (start-up timing).
void drawFirstFrame(eng::Director& d) {
    d.tick();
    const eng::Size size = d.getWinSize();
    eng::SoftwareRenderer renderer(int(size.width), int(size.height));
    d.drawScene(renderer);
}

int play(eng::Engine& engine, const hosts::Options& o, const std::vector<hosts::Command>& script) {
    eng::Director& d = engine.director();
    d.setDrawEveryFrame(false);
    auto audio = std::make_unique<hosts::RecordingAudio>(nullptr);
    const eng::HeadlessAudio* sounds = &audio->record();
    d.setAudio(std::move(audio));
    auto link = makeLink(engine, o);
    link->launch();
    if (o.firstFrame) {
        drawFirstFrame(d);
        return 0;
    }
    auto tick = [&d] { d.tick(); };
    if (o.monkeyEvents > 0) return hosts::Monkey(*link, tick, o.seed).run(o.monkeyEvents);
    if (!o.scriptFile.empty()) return hosts::ScriptRunner(*link, tick, sounds, o.scriptFile).run(script);
    const int frames = o.frames >= 0 ? o.frames : 60;
    for (int i = 0; i < frames; ++i) tick();
    std::printf("frames: %llu\n", static_cast<unsigned long long>(d.getTotalFrames()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = hosts::parseOptions(argc, argv);
    if (!parsed) return usageError(parsed.status().message());
    const hosts::Options& o = *parsed;
    if (o.help) {
        std::fputs(hosts::usageText(), stdout);
        return 0;
    }
    if (!o.headless) return usageError("there is no window under Node: pass --headless (or open index.html in a browser)");
    eng::setLogLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Error);

    auto loaded = hosts::loadScript(o);
    if (!loaded) return usageError(loaded.status().message());
    const std::vector<hosts::Command> script = std::move(loaded.value());
    // The engine outlives everything below; the game (in the link) goes first.
    eng::Engine engine;
    const std::string data = o.dataDir.empty() ? defaultDir(1) : std::string();
    if (eng::Status prepared = hosts::prepareEngine(engine, o, defaultDir(0), data); !prepared)
        return usageError(prepared.message());
    return play(engine, o, script);
}
