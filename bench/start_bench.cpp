// Start-up and memory of the real program, each run as a fresh process:
//   Start/firstFrame       process start to the first drawn frame in a window (SDL's dummy
//                          video and dummy audio drivers, so no display is needed); goal 25 ms
//   Memory/playThrough     peak resident memory of one play-through of every scene with a
//                          window drawing each frame; goal 60 MB
//   Memory/roundTrips      how much more the peak is after 21 play-throughs (headless) than
//                          after one: memory that stays behind per round trip; goal 0
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "program_run.h"

namespace {

const std::vector<std::string> kOffscreenWindow = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

void Start_firstFrame(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::runTessaluna({"--first-frame"}, kOffscreenWindow);
        if (run.status != 0) {
            state.SkipWithError("tessaluna --first-frame failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peakMb;
    }
    state.counters["peak_MB"] = peak;
    state.counters["goal_ms"] = 25;
}
BENCHMARK(Start_firstFrame)->Name("Start/firstFrame")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One round through every scene with something done in each: the spa's cleanser rubbed on, a
// lipstick chosen, the gift offered, each mini-game played for a while, and home again.
std::string playThrough() {
    std::ostringstream s;
    s << "goto 4\nwait 2.5\ndrag-node ximiannai 120 230 1\n"
      << "goto 5\nwait 2.5\ntap-node tool/tool3/kouhong\nwait 1\ntap-node kouhong_icon#3\nwait 0.5\n"
      << "goto 6\nwait 2.5\n"
      << "goto 7\nwait 2.5\ntap-node tishi\nwait 1\n"
      << "goto 8\nwait 2.5\n";
    for (const char* game : {"dadishu", "jieshuiguo", "rongpingzi"})
        s << "goto 3\nwait 2.5\ntap-node minigame\nwait 0.5\ntap-node " << game << "\nwait 3\n";
    s << "goto 2\nwait 2.5\n";
    return s.str();
}

// A script of `rounds` play-throughs after the logo; its path.
std::string writeRounds(int rounds) {
    std::string text = "wait 3.5\n";
    for (int i = 0; i < rounds; ++i) text += playThrough();
    const std::string path = bench::scratchDir("memory-" + std::to_string(rounds)) + "/rounds.txt";
    std::ofstream(path) << text;
    return path;
}

bool runRounds(benchmark::State& state, int rounds, bool window, bench::ProgramRun& run) {
    std::vector<std::string> args = {"--script", writeRounds(rounds)};
    if (!window) args.insert(args.begin(), "--headless");
    run = bench::runTessaluna(args, window ? kOffscreenWindow : std::vector<std::string>{});
    if (run.status == 0) return true;
    state.SkipWithError("the play-through script failed");
    return false;
}

void Memory_playThrough(benchmark::State& state) {
    bench::ProgramRun run;
    for (auto _ : state) {
        if (!runRounds(state, 1, true, run)) return;
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = run.peakMb;
    state.counters["goal_MB"] = 60;
}
BENCHMARK(Memory_playThrough)->Name("Memory/playThrough")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void Memory_roundTrips(benchmark::State& state) {
    bench::ProgramRun one, many;
    for (auto _ : state) {
        if (!runRounds(state, 1, false, one) || !runRounds(state, 21, false, many)) return;
        state.SetIterationTime(many.seconds);
    }
    state.counters["peak_MB"] = many.peakMb;
    state.counters["growth_MB"] = many.peakMb - one.peakMb;
}
BENCHMARK(Memory_roundTrips)->Name("Memory/roundTrips")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
