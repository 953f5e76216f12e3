// What the program does with input a hostile or careless user gives it: numbers in scripts
// that are not finite or out of range, a directory named as the script, an asset directory
// that is not the package, a wrong option. Each is refused with status 2 and a line saying why,
// before anything runs. A well-formed line that cannot run (a bad node path, a field the run
// does not have) stops the script with status 1 and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

class HostileInputTest : public ::testing::Test {
protected:
    // One folder per test: ctest runs them side by side, and a fresh folder empties itself.
    std::filesystem::path dir =
        freshDir(std::string("hostile-input-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(HostileInputTest, ScriptNumbersMustBeFiniteAndInRangeBeforeAnythingRuns) {
    const char* lines[] = {
        "wait inf",          "wait nan",          "wait 1e300",      "wait -1",
        "goto 1e300",        "goto 2.5",          "goto nan",        "set data CoinNum nan",
        "set data CoinNum 1e10", "tap 3e38 10",   "press 10 -inf",   "drag 0 0 10 10 1e9",
        "drag-node button 3e38 0 1", "move 1e7 0",   "goto 100",        "goto 0",
        "goto 10",           "goto -1",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const auto marker = dir / "ran.png";
        const auto script = writeScript(dir, "bad.txt", "shot " + marker.string() + "\n" + line + "\n");
        RunResult r = runProgram({"--headless", "--demo", "--data-dir", (dir / "data").string(), "--script", script.string()});
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(":2: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing may run";
    }
}

TEST_F(HostileInputTest, LinesThatCannotRunStopWithStatus1AndSayWhy) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"expect count @ghost/lamp == 0", "unknown root layer '@ghost'"},
        {"expect node lamp//x exists == true", "empty name in node path 'lamp//x'"},
        {"tap-node lamp#one", "bad tag in node path 'lamp#one'"},
        {"tap-node nothing-here", "no node matches 'nothing-here'"},
        {"set data CoinNum 5", "not available"},  // the demo has no game record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto script = writeScript(dir, "cannot-run.txt", std::string(c.line) + "\n");
        RunResult r = runProgram({"--headless", "--demo", "--data-dir", (dir / "data").string(), "--script", script.string()});
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
}

TEST_F(HostileInputTest, AWrongOptionIsRefusedWithStatus2) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--size", "10x10"}, "--size needs WxH"},
        {{"--seed", "-3"}, "--seed needs a non-negative integer"},
        {{"--script"}, "--script needs a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = runProgram(args);
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("(try --help)"), std::string::npos) << r.output;
    }
}

TEST_F(HostileInputTest, ADirectoryAsTheScriptIsRefused) {
    RunResult r = runProgram({"--headless", "--demo", "--data-dir", (dir / "data").string(), "--script", dir.string()});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("is a directory, not a file"), std::string::npos) << r.output;
}

TEST_F(HostileInputTest, AnAssetDirectoryWithoutThePackageIsRefusedNamingWhatIsMissing) {
    const auto empty = dir / "not-a-package";
    std::filesystem::create_directories(empty / "sound");
    RunResult r = runProgram({"--headless", "--assets", empty.string(), "--data-dir", (dir / "data").string(),
                              "--frames", "10"});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no common/, particle/"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace e2e
