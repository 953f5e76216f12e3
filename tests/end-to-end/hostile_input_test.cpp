// What the program does with input a hostile or careless user gives it: numbers in scripts
// that are not finite or out of range, a directory named as the script, an asset directory
// that is not the package, a wrong option. Each is refused with status 2 and a line saying why,
// before anything runs. A well-formed line that cannot run (a bad node path, a field the run
// does not have) stops the script with status 1 and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/row_names.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::runProgram;
using tessaluna::testing::ScriptRun;

// Feeds the program bad scripts, options and directories and checks two things each time: the exit
// status, and a fragment of the output that names the reason. Three parameterized suites take
// their rows from tables, so a new case is usually just a new row; the two directory cases need
// files set up and use a fixture. Status 2 stands for input refused up front, status 1 for a
// script that stopped at a line it could not carry out.
class ScriptNumberTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptNumberTest, MustBeFiniteAndInRangeBeforeAnythingRuns) {
    const std::string line = GetParam();
    const ScriptRun folder;
    RunResult r = folder.run(folder.shot("ran") + line + "\n", {.demo = true}, "bad.txt");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(":2: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder.file("ran.png"))) << "nothing may run";
}

// The rows mix values that are not finite, finite ones out of range such as 1e300, and a fraction
// where a whole number is needed (goto 2.5). goto 0 and goto 10 lie on either side of the accepted
// scene numbers. Row names become test names, which gtest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptNumberTest,
                         ::testing::Values("wait inf", "wait nan", "wait 1e300", "wait -1", "goto 1e300", "goto 2.5",
                                           "goto nan", "set data CoinNum nan", "set data CoinNum 1e10", "tap 3e38 10",
                                           "press 10 -inf", "drag 0 0 10 10 1e9", "drag-node button 3e38 0 1",
                                           "move 1e7 0", "goto 100", "goto 0", "goto 10", "goto -1"),
                         [](const auto& row) { return tessaluna::testing::rowNameOf(row.param); });

struct UnrunnableLine {
    const char* line;
    // A fragment searched for in the output, not the whole message.
    const char* reason;
};

class UnrunnableLineTest : public ::testing::TestWithParam<UnrunnableLine> {};

TEST_P(UnrunnableLineTest, StopsWithStatus1AndSaysWhy) {
    const ScriptRun folder;
    RunResult r = folder.run(std::string(GetParam().line) + "\n", {.demo = true}, "cannot-run.txt");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(GetParam().reason), std::string::npos) << r.output;
}

// The first row expects a count of 0, which would hold if an unknown layer simply had no matches;
// it must be an error instead, so that a mistyped layer cannot pass.
INSTANTIATE_TEST_SUITE_P(Lines, UnrunnableLineTest,
                         ::testing::Values(UnrunnableLine{"expect count @ghost/lamp == 0", "unknown root layer '@ghost'"},
                                           UnrunnableLine{"expect node lamp//x exists == true",
                                                          "empty name in node path 'lamp//x'"},
                                           UnrunnableLine{"tap-node lamp#one", "bad tag in node path 'lamp#one'"},
                                           UnrunnableLine{"tap-node nothing-here", "no node matches 'nothing-here'"},
                                           // The demo has no game record.
                                           UnrunnableLine{"set data CoinNum 5", "not available"}),
                         [](const auto& row) { return tessaluna::testing::rowNameOf(row.param.line); });

struct WrongOption {
    // One element for each command line word, so an option and its value are separate entries.
    std::vector<std::string> args;
    const char* reason;
};

class WrongOptionTest : public ::testing::TestWithParam<WrongOption> {};

TEST_P(WrongOptionTest, IsRefusedWithStatus2) {
    // A windowed start without a display also exits with 2, so --headless keeps that from passing
    // for a refusal. The row's words go last, which leaves a bare --script with no value after it.
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    RunResult r = runProgram(args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(GetParam().reason), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(try --help)"), std::string::npos) << r.output;
}

// 10x10 has the WxH shape and is still refused with the same reason. Rows are named by their first
// word alone, so two rows for one option would clash.
INSTANTIATE_TEST_SUITE_P(Options, WrongOptionTest,
                         ::testing::Values(WrongOption{{"--bogus"}, "unknown option '--bogus'"},
                                           WrongOption{{"--size", "10x10"}, "--size needs WxH"},
                                           WrongOption{{"--seed", "-3"}, "--seed needs a non-negative integer"},
                                           WrongOption{{"--script"}, "--script needs a file"}),
                         [](const auto& row) { return tessaluna::testing::rowNameOf(row.param.args[0]); });

class HostileInputTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each starts with its own folder.
    const ScriptRun folder;
};

TEST_F(HostileInputTest, ADirectoryAsTheScriptIsRefused) {
    // Calls runProgram directly because the script path here is the folder itself, not a script
    // text to be written to a file.
    RunResult r = runProgram({"--headless", "--demo", "--data-dir", folder.dataDir().string(), "--script",
                              folder.dir().string()});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("is a directory, not a file"), std::string::npos) << r.output;
}

TEST_F(HostileInputTest, AnAssetDirectoryWithoutThePackageIsRefusedNamingWhatIsMissing) {
    const auto empty = folder.file("not-a-package");
    // With sound/ present the directory is only partly a package, and the message has to name what
    // is absent, beginning with common/ and particle/.
    std::filesystem::create_directories(empty / "sound");
    RunResult r = folder.start({.assets = empty.string(), .args = {"--frames", "10"}});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no common/, particle/"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace e2e
