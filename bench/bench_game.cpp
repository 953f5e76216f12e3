/*
 * Builds the benchmarks' shared game on first use and launches it at most once.
 */
#include "bench/bench_game.h"

#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "wiring/game.h"

Game& benchGame() {
    static Game* game = [] {
        new eng::Engine();  // lives as long as the process, like the game on it
        eng::Director& d = *eng::Director::getInstance();
        // The window size, asset root and data directory are in place before the Game is
        // constructed.
        d.setWinSize({540, 960});
        d.getFileUtils().setAssetRoot(TESSALUNA_BENCH_ASSETS);
        const auto data = std::filesystem::temp_directory_path() / "tessaluna-bench-data";
        std::filesystem::create_directories(data);
        d.getFileUtils().setWritablePath(data.string());
        return new Game();
    }();
    return *game;
}

bool launchBenchGame() {
    static bool launched = false;
    if (launched) return false;
    // Set before the launch, so a call made during it returns false.
    launched = true;
    benchGame().launch();
    return true;
}
