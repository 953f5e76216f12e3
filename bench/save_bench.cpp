// Saving the game's whole durable state (41 keys) as the game does after a payment or an
// unlock: one atomic, durable file write on the engine thread, which should stay within
// 10 ms so a save never costs more than a frame or so.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_game.h"
#include "engine/core/director.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"

namespace {

void Save_whole(benchmark::State& state) {
    benchGame();  // the managers the save reads
    eng::Director& d = *eng::Director::getInstance();
    const auto dir = std::filesystem::temp_directory_path() / "tessaluna-bench-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    d.getStore().open((dir / "tessaluna.store").string());
    MivoLocalManager::getInstance()->onReadLocal();
    int coins = 0;
    for (auto _ : state) {
        MivoData::getInstance()->setCoinNum(++coins);  // a change, so the save writes
        MivoLocalManager::getInstance()->onWriteLocal();
    }
    state.counters["goal_ms"] = 10;
    d.getStore().openInMemory();
    std::filesystem::remove_all(dir);
}
BENCHMARK(Save_whole)->Name("Save/whole")->Unit(benchmark::kMillisecond);

}  // namespace
