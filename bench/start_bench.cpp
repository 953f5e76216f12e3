// Start-up and memory of the real program, each run as a fresh process:
//   Start/firstFrame       process start to the first frame shown in a window (SDL's dummy
//                          video and dummy audio drivers, so no display is needed): the program
//                          closes its output once the frame's present returned, and the time
//                          ends there, not with the process taken down; goal 25 ms
//   Start/firstFrameX11    the same in a real X window, on an Xvfb display the benchmark starts
//                          (no graphics processor there: the window is X11's own, and the
//                          present returns once the server has the picture); goal 25 ms
//   Memory/playThrough     peak resident memory of one headless play-through of every scene,
//                          as the program itself reads it (the kernel's figure for a spawned
//                          child would include the benchmark program's own), each scene's
//                          resident memory and texture pixels after it; goal 40 MB
//   Memory/roundTrips      resident memory over 21 play-throughs, the last rounds against the
//                          first ones: what stays behind round after round; goal 0
#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bench/program_run.h"
#include "tests/support/xvfb_display.h"

namespace {

const std::vector<std::string> kOffscreenWindow = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

/// Times `--first-frame` runs with these environment entries up to the frame shown, with the
/// mean to the process gone as the counter exit_ms; skipped with `failure` when a run fails.
void timeFirstFrames(benchmark::State& state, const std::vector<std::string>& env, const char* failure) {
    double toExit = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::runTessaluna({"--first-frame"}, env, bench::TimedUntil::OutputClosed);
        if (run.status != 0) return state.SkipWithError(failure);
        state.SetIterationTime(run.seconds);
        toExit += run.exitSeconds;
    }
    state.counters["exit_ms"] = 1000 * toExit / double(state.iterations());
    state.counters["goal_ms"] = 25;
}

void Start_firstFrame(benchmark::State& state) {
    timeFirstFrames(state, kOffscreenWindow, "tessaluna --first-frame failed");
}
BENCHMARK(Start_firstFrame)->Name("Start/firstFrame")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void Start_firstFrameX11(benchmark::State& state) {
    const tessaluna::testing::XvfbDisplay display;
    if (display.environment().empty()) return state.SkipWithError("Xvfb could not be started (is it installed?)");
    timeFirstFrames(state, {display.environment(), "SDL_AUDIODRIVER=dummy"},
                    "tessaluna --first-frame failed in the X window");
}
BENCHMARK(Start_firstFrameX11)->Name("Start/firstFrameX11")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One round through every scene with something done in each: the spa's cleanser rubbed on, a
// lipstick chosen, the gift offered, each mini-game played for a while, and home again; a
// picture of each scene is drawn, so what drawing holds counts too.
// The scenes of a play-through in order, each named for the figures written after it.
const std::vector<std::pair<std::string, std::string>> kScenes = {
    {"spa", "goto 4\nwait 2.5\ndrag-node ximiannai 120 230 1\n"},
    {"makeup", "goto 5\nwait 2.5\ntap-node tool/tool3/kouhong\nwait 1\ntap-node kouhong_icon#3\nwait 0.5\n"},
    {"dress", "goto 6\nwait 2.5\n"},
    {"gift", "goto 7\nwait 2.5\ntap-node tishi\nwait 1\n"},
    {"show", "goto 8\nwait 2.5\n"},
    {"moles", "goto 3\nwait 2.5\ntap-node minigame\nwait 0.5\ntap-node dadishu\nwait 3\n"},
    {"fruit", "goto 3\nwait 2.5\ntap-node minigame\nwait 0.5\ntap-node jieshuiguo\nwait 3\n"},
    {"bottle", "goto 3\nwait 2.5\ntap-node minigame\nwait 0.5\ntap-node rongpingzi\nwait 3\n"},
};

/// One play-through; after each scene its picture is drawn and the memory written to
/// `memoryFile(scene)`.
std::string playThrough(const std::string& shot, const std::function<std::string(const std::string&)>& memoryFile) {
    std::ostringstream s;
    for (const auto& [scene, steps] : kScenes) s << steps << shot << "memory " << memoryFile(scene) << "\n";
    s << "goto 2\nwait 2.5\n";
    return s.str();
}

struct Memory {
    double residentMb = 0, peakMb = 0;
    double textureMb = 0, unusedTextureMb = 0;  // the texture cache's pixels, and those no node shows
};

Memory readMemory(const std::string& file) {
    Memory m;
    try {
        const nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
        m.residentMb = j.at("residentKb").get<double>() / 1024;
        m.peakMb = j.at("peakKb").get<double>() / 1024;
        m.textureMb = j.at("textureKb").get<double>() / 1024;
        m.unusedTextureMb = j.at("unusedTextureKb").get<double>() / 1024;
    } catch (const std::exception&) {
        m = {};
    }
    return m;
}

// Plays `rounds` play-throughs headless after the logo, noting the memory after each (and after
// each scene of the first in `firstRound`, when given); false (the benchmark skipped) when the
// script failed.
bool playRounds(benchmark::State& state, int rounds, std::vector<Memory>& after, double& seconds,
                std::vector<Memory>* firstRound = nullptr) {
    const std::string dir = bench::scratchDir("memory");
    const std::string shot = "shot " + dir + "/scene.png\n";
    std::string text = "wait 3.5\n";
    for (int i = 1; i <= rounds; ++i) {
        const std::string round = dir + "/round" + std::to_string(i);
        text += playThrough(shot, [&](const std::string& scene) { return round + "-" + scene + ".json"; });
        text += "memory " + round + ".json\n";
    }
    std::ofstream(dir + "/rounds.txt") << text;
    const bench::ProgramRun run = bench::runTessaluna({"--headless", "--script", dir + "/rounds.txt"});
    seconds = run.seconds;
    after.clear();
    for (int i = 1; i <= rounds; ++i) after.push_back(readMemory(dir + "/round" + std::to_string(i) + ".json"));
    if (firstRound) {
        firstRound->clear();
        for (const auto& [scene, steps] : kScenes) firstRound->push_back(readMemory(dir + "/round1-" + scene + ".json"));
    }
    if (run.status == 0 && after.back().peakMb > 0) return true;
    state.SkipWithError("the play-through script failed");
    return false;
}

// The median resident memory after rounds [from, to).
double medianResident(const std::vector<Memory>& after, size_t from, size_t to) {
    std::vector<double> mb;
    for (size_t i = from; i < to && i < after.size(); ++i) mb.push_back(after[i].residentMb);
    if (mb.empty()) return 0;
    std::nth_element(mb.begin(), mb.begin() + ptrdiff_t(mb.size() / 2), mb.end());
    return mb[mb.size() / 2];
}

void Memory_playThrough(benchmark::State& state) {
    std::vector<Memory> after, scenes;
    for (auto _ : state) {
        double seconds = 0;
        if (!playRounds(state, 1, after, seconds, &scenes)) return;
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MB"] = after.back().peakMb;
    state.counters["goal_MB"] = 40;
    // Each scene's resident memory and the texture cache's pixels (shown, and unused within
    // the budget) once it has been played.
    double textureMb = 0, unusedMb = 0;
    for (size_t i = 0; i < kScenes.size() && i < scenes.size(); ++i) {
        const Memory& m = scenes[i];
        state.counters[kScenes[i].first + "_MB"] = m.residentMb;
        textureMb = std::max(textureMb, m.textureMb);
        unusedMb = std::max(unusedMb, m.unusedTextureMb);
    }
    state.counters["textures_max_MB"] = textureMb;
    state.counters["unused_max_MB"] = unusedMb;
}
BENCHMARK(Memory_playThrough)->Name("Memory/playThrough")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory wanders by a few megabytes from round to round (what the allocator keeps of
// each scene), so growth is the median of the last five rounds against that of rounds 2 to 6
// (the first round still meets every scene for the first time).
void Memory_roundTrips(benchmark::State& state) {
    std::vector<Memory> after;
    for (auto _ : state) {
        double seconds = 0;
        if (!playRounds(state, 21, after, seconds)) return;
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MB"] = after.back().peakMb;
    state.counters["growth_MB"] = medianResident(after, 16, 21) - medianResident(after, 1, 6);
}
BENCHMARK(Memory_roundTrips)->Name("Memory/roundTrips")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
