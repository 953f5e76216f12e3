// Whole frames of the game on the virtual clock, in the spa with the demo package: an idle
// frame (scheduler, actions, blinking, hair) should allocate nothing; a drawn frame shows what
// a software-rendered screenshot costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "allocation_counter.h"
#include "app/mivo_screen_manager.h"
#include "app/tessaluna_app.h"
#include "engine/core/director.h"
#include "engine/render/software_renderer.h"
#include "game/game_wiring.h"

namespace {

// Launches the game once and walks it to the spa (logo, home, then the spa behind its cover).
void enterSpa() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    eng::Director& d = *eng::Director::getInstance();
    d.setWinSize({540, 960});
    d.getFileUtils().setAssetRoot(TESSALUNA_BENCH_ASSETS);
    auto data = std::filesystem::temp_directory_path() / "tessaluna-bench-data";
    std::filesystem::create_directories(data);
    d.getFileUtils().setWritablePath(data.string());
    wireGame();
    TessalunaApp::nativeInit()->applicationDidFinishLaunching();
    for (int i = 0; i < 5 * 60; ++i) d.tick();
    MivoScreenManager::getInstance()->changeScene(SCENE_MASK, true);
    for (int i = 0; i < 3 * 60; ++i) d.tick();
}

void Frame_spaIdle(benchmark::State& state) {
    enterSpa();
    eng::Director& d = *eng::Director::getInstance();
    for (int i = 0; i < 600; ++i) d.tick();  // warm every buffer up
    const uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        d.tick();
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(bench::allocationCount() - before) / double(frames);
    state.SetItemsProcessed(frames);
}
BENCHMARK(Frame_spaIdle)->Name("Frame/spaIdle");

void Frame_spaDrawn(benchmark::State& state) {
    enterSpa();
    eng::Director& d = *eng::Director::getInstance();
    eng::SoftwareRenderer renderer(540, 960);
    for (auto _ : state) {
        d.tick();
        d.drawScene(renderer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Frame_spaDrawn)->Name("Frame/spaDrawn")->Unit(benchmark::kMillisecond);

}  // namespace
