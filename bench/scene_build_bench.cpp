// The frame that builds a scene's view, Scene/build/<scene> (goal 20 ms). A scene switch shows
// its loading cover for 1.2 s and builds the view under it; the cover's frames are paced to
// 60 per second of real time, as a window shows them, so work the switch does off the frame
// has the time it would have, and only the frame that adds the view to the main layer is
// timed. A mini-game is built at once when its button in the chooser is let go, half a second
// after the chooser opened here: its frame is that build, the chooser closing and the tick after. A new scene is one line of kScenes or kMiniGames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "bench/bench_game.h"
#include "engine/core/director.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/rong_ping_zi_view.h"
#include "minigames/select_game_view.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr int kCoverFrames = 80;  // the cover lasts 72 frames; a build later than this failed

eng::Director& director() { return *eng::Director::getInstance(); }

void launched() {
    if (launchBenchGame())
        for (int i = 0; i < 5 * 60; ++i) director().tick();
}

// Switches to the scene and returns how long its building frame took, in seconds (0: no view
// came); *otherWorst, when given, gets the longest of the cover's other frames.
double timeSwitch(int scene, double* otherWorst = nullptr) {
    MivoScreenManager::getInstance()->changeScene(scene, true);
    eng::Node* main = MivoMainLayer::getInstance();
    bool cleared = false;
    for (int i = 0; i < kCoverFrames; ++i) {
        const auto start = Clock::now();
        director().tick();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        if (cleared && !main->getChildren().empty()) return spent;
        if (otherWorst) *otherWorst = std::max(*otherWorst, spent);
        cleared = cleared || main->getChildren().empty();
        std::this_thread::sleep_until(start + kFrame);
    }
    return 0;
}

// The first build of a run (nothing of the view seen before) and the slowest, as counters.
void reportBuilds(benchmark::State& state, double firstSeconds, double worstSeconds) {
    state.counters["first_ms"] = firstSeconds * 1e3;
    state.counters["worst_ms"] = worstSeconds * 1e3;
    state.counters["goal_ms"] = 20;
}

void sceneBuild(benchmark::State& state, int scene) {
    launched();
    double first = 0, worst = 0, cover = 0;
    for (auto _ : state) {
        const double seconds = timeSwitch(scene, &cover);
        if (seconds <= 0) {
            state.SkipWithError("the scene's view was not built under its cover");
            return;
        }
        state.SetIterationTime(seconds);
        if (first == 0) first = seconds;
        worst = std::max(worst, seconds);
    }
    reportBuilds(state, first, worst);
    state.counters["cover_worst_ms"] = cover * 1e3;  // the other frames of the switch
}

// Opens the chooser on the map and leaves it up for half a second of paced frames.
eng::NodeRef<SelectGameView> openChooser() {
    SelectGameView* chooser = SelectGameView::create();
    if (chooser) MivoUiLayer::getInstance()->addChild(chooser);
    for (int i = 0; i < 30; ++i) {
        const auto start = Clock::now();
        director().tick();
        std::this_thread::sleep_until(start + kFrame);
    }
    return eng::NodeRef<SelectGameView>(chooser);
}

void miniGameBuild(benchmark::State& state, const std::function<MivoBaseView*()>& create) {
    launched();
    if (MivoScreenManager::getInstance()->getCurrentScene() != SCENE_MAP) timeSwitch(SCENE_MAP);
    double first = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::NodeRef<SelectGameView> chooser = openChooser();
        state.ResumeTiming();
        // What letting go of a game's button does: the game is built, the chooser closes.
        const auto start = Clock::now();
        MivoBaseView* game = create();
        if (game) MivoUiLayer::getInstance()->addHideBannerUI(game);
        if (chooser) chooser->removeFromParent();
        director().tick();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (first == 0) first = seconds;
        worst = std::max(worst, seconds);
        if (!game) {
            state.SkipWithError("the mini-game could not be built");
            return;
        }
        state.PauseTiming();
        MivoUiLayer::getInstance()->removeHideBannerUI(game);
        director().tick();
        state.ResumeTiming();
    }
    reportBuilds(state, first, worst);
}

struct SceneCase {
    const char* name;
    int scene;
};
const SceneCase kScenes[] = {
    {"home", SCENE_HOME}, {"map", SCENE_MAP}, {"spa", SCENE_MASK}, {"makeup", SCENE_MAKEUP},
    {"dress", SCENE_DRESS}, {"gift", SCENE_IOVE}, {"show", SCENE_SHOW},
};

struct MiniGameCase {
    const char* name;
    MivoBaseView* (*create)();
};
const MiniGameCase kMiniGames[] = {
    {"moles", [] { return static_cast<MivoBaseView*>(DaDiShuView::create()); }},
    {"fruit", [] { return static_cast<MivoBaseView*>(JieShuiGuoView::create()); }},
    {"bottle", [] { return static_cast<MivoBaseView*>(RongPingZiView::create()); }},
};

const bool kRegistered = [] {
    for (const SceneCase& c : kScenes)
        benchmark::RegisterBenchmark((std::string("Scene/build/") + c.name).c_str(),
                                     [scene = c.scene](benchmark::State& s) { sceneBuild(s, scene); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    for (const MiniGameCase& c : kMiniGames)
        benchmark::RegisterBenchmark((std::string("Scene/build/") + c.name).c_str(),
                                     [create = c.create](benchmark::State& s) { miniGameBuild(s, create); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    return true;
}();

}  // namespace
