// The bottle game's busiest frame: the bottle, spinning, comes down onto the top plank, so the
// frame steps the world with a new contact to solve, hears the landing (sound, the pending
// success) and moves every node to its body. Measured as a whole engine frame, and drawn by the
// software renderer.
#include <benchmark/benchmark.h>

#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "bench/bench_game.h"
#include "engine/core/director.h"
#include "engine/render/software_renderer.h"
#include "wiring/game.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_pieces.h"
#include "minigames/rong_ping_zi_view.h"

namespace {

/// Launches the game once, opens the map and a bottle game, and waits out its first scroll.
RongPingZiView* openBottleGame() {
    static eng::NodeRef<RongPingZiView> game;
    if (game) return game.get();
    const bool launchedNow = launchBenchGame();  // builds the engine, so it comes first
    eng::Director& d = *eng::Director::getInstance();
    if (launchedNow) {
        for (int i = 0; i < 5 * 60; ++i) d.tick();
    }
    MivoScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    RongPingZiView* view = RongPingZiView::create();
    MivoUiLayer::getInstance()->addHideBannerUI(view);
    for (int i = 0; i < 60; ++i) d.tick();
    view->addQiaoBody();  // the top plank is solid, as for a bottle coming down
    game = view;
    return view;
}

/// Puts the bottle onto the top plank as it comes down, spinning, in the middle of a jump.
void bottleAboutToLand(RongPingZiView* game) {
    RongPingZiData& data = *RongPingZiData::getInstance();
    QiaoView* top = data.getTopQiao();
    PingZiView* bottle = game->getPingZi();
    eng::PhysicsWorld& world = *game->getWorld();
    const eng::BodyId body = world.findBody(bottle);
    // Away from the plank for a moment, so the last round's contact ends; then just touching it.
    world.setTransform(body, {top->getPositionX(), top->getPositionY() + 300}, 0);
    world.step(1e-4f, 1, 1);
    const float y = top->getPositionY() + top->getScaledSize().height / 2 + bottle->getScaledSize().height / 2 - 1;
    bottle->setPosition(top->getPositionX(), y);
    bottle->setRotation(0);
    world.moveBodyToNode(body);
    world.setLinearVelocity(body, {20, -600});
    world.setAngularVelocity(body, 3.14159f);
    world.setAwake(body, true);
    game->stopAllActions();  // the landing of the previous round
    data.setIsStart(true);
    data.setIsFall(true);
    data.setIsEnd(false);
    data.setIsPause(false);
}

void Frame_bottleLanding(benchmark::State& state) {
    RongPingZiView* game = openBottleGame();
    eng::Director& d = *eng::Director::getInstance();
    int64_t landings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bottleAboutToLand(game);
        state.ResumeTiming();
        d.tick();
        game->update(1.0f / 60);  // the physics tick runs on most frames; here on every one
        state.PauseTiming();
        landings += game->getNumberOfRunningActions() > 0;  // the landing waits for its success
        state.ResumeTiming();
    }
    state.counters["bodies"] = double(game->getWorld()->getBodyCount());
    state.counters["landed"] = double(landings) / double(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Frame_bottleLanding)->Name("Frame/bottleLanding");

void Frame_bottleLandingDrawn(benchmark::State& state) {
    RongPingZiView* game = openBottleGame();
    eng::Director& d = *eng::Director::getInstance();
    eng::SoftwareRenderer renderer(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        bottleAboutToLand(game);
        state.ResumeTiming();
        d.tick();
        game->update(1.0f / 60);
        d.drawScene(renderer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Frame_bottleLandingDrawn)->Name("Frame/bottleLandingDrawn")->Unit(benchmark::kMillisecond);

}  // namespace
