// What the start-up and memory benchmarks rely on: --first-frame quits silently and at once
// after drawing one frame, and a script can write the program's memory figures.
#include <gtest/gtest.h>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

TEST(StartAndMemoryTest, FirstFrameQuitsSilentlyWithoutRunningAScriptOrFrames) {
    const ScriptRun folder;
    RunResult r = folder.run(folder.shot("never"), {.args = {"--first-frame"}}, "never.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "") << "nothing is reported";
    EXPECT_FALSE(std::filesystem::exists(folder.file("never.png"))) << "the script does not run";
}

TEST(StartAndMemoryTest, AScriptWritesTheResidentAndPeakMemory) {
    const ScriptRun folder;
    RunResult r = folder.run("wait 3\nmemory " + folder.file("memory.json").string() + "\n", {}, "memory.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto memory = folder.state("memory");
    EXPECT_GT(memory.at("residentKb").get<long>(), 1000);
    EXPECT_GE(memory.at("peakKb").get<long>(), memory.at("residentKb").get<long>());
    EXPECT_GT(memory.at("textureKb").get<long>(), 0) << "the logo shows";
    EXPECT_LE(memory.at("unusedTextureKb").get<long>(), memory.at("textureKb").get<long>());
    EXPECT_GT(memory.at("textureBudgetKb").get<long>(), 0);
}

}  // namespace
}  // namespace e2e
