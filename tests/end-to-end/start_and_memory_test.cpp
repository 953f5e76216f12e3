// What the start-up and memory benchmarks rely on: --first-frame quits silently and at once
// after drawing one frame, and a script can write the program's memory figures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

TEST(StartAndMemoryTest, FirstFrameQuitsSilentlyWithoutRunningAScriptOrFrames) {
    auto dir = freshDir("first-frame");
    const auto script = writeScript(dir, "never.txt", "shot " + (dir / "never.png").string() + "\n");
    RunResult r = runProgram({"--headless", "--first-frame", "--data-dir", (dir / "data").string(), "--script",
                              script.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "") << "nothing is reported";
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png")) << "the script does not run";
}

TEST(StartAndMemoryTest, AScriptWritesTheResidentAndPeakMemory) {
    auto dir = freshDir("memory");
    const auto out = dir / "memory.json";
    const auto script = writeScript(dir, "memory.txt", "wait 3\nmemory " + out.string() + "\n");
    RunResult r = runProgram({"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()});
    ASSERT_EQ(r.status, 0) << r.output;
    const auto memory = nlohmann::json::parse(std::ifstream(out));
    EXPECT_GT(memory.at("residentKb").get<long>(), 1000);
    EXPECT_GE(memory.at("peakKb").get<long>(), memory.at("residentKb").get<long>());
}

}  // namespace
}  // namespace e2e
