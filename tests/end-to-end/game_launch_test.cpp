// The game itself through the real program: launch, the home screen, the back key.
#include <gtest/gtest.h>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Plays short scripts against the package that demoPackage() names, each in a ScriptRun folder of
// its own. The expect lines inside a script do most of the checking and reach the test through the
// exit status, with the program's output attached for a failure. Only the launch test also reads
// back a state dump.
RunResult runGame(const ScriptRun& folder, const std::string& script) {
    return folder.run(script, {.assets = tessaluna::testing::demoPackage()});
}

TEST(GameLaunchTest, LaunchReachesHomeAndTheBackKeyAsksTheHost) {
    const ScriptRun folder;
    // Both counters are checked after each press: the first back key gives showCommon 1 and
    // showExit 0, the second leaves showCommon at 1 and raises showExit to 1.
    RunResult r = runGame(folder,
                          "wait 2\n"
                          "expect scene == 2\n"
                          "key back\n"
                          "expect host showCommon == 1\n"
                          "expect host showExit == 0\n"
                          "key back\n"
                          "expect host showCommon == 1\n"
                          "expect host showExit == 1\n"
                          "wait 1\n"
                          "expect host showAdmobJNI >= 1\n" +
                          folder.dump("state"));
    ASSERT_EQ(r.status, 0) << r.output;
    // The dump is the script's last line, so this state is the one after both back keys.
    auto state = folder.state("state");
    EXPECT_EQ(state["scene"], 2);
    EXPECT_EQ(state["music"]["path"].get<std::string>().find("bg.mp3") != std::string::npos, true) << state["music"];
    EXPECT_TRUE(state["layers"].contains("effect"));
    EXPECT_EQ(state["data"]["CoinNum"], "0");
}

TEST(GameLaunchTest, ARestartStartsAgainWithTheCommonDialog) {
    const ScriptRun folder;
    const std::string script = "wait 2\nkey back\nexpect host showCommon == 1\nexpect host showExit == 0\n";
    ASSERT_EQ(runGame(folder, script).status, 0);
    // The same folder serves both runs, so this would fail if the first run's back key were
    // remembered on disk.
    RunResult again = runGame(folder, script);
    EXPECT_EQ(again.status, 0) << again.output;
}

TEST(GameLaunchTest, CoinsSetInTheRecordAreNotSavedUntilTheGameWrites) {
    const ScriptRun folder;
    RunResult r = runGame(folder, "set data CoinNum 25\nexpect data CoinNum == 25\nexpect store coin == missing\n");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace e2e
