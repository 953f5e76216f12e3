// The game itself through the real program: launch, the home screen, the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

RunResult runGame(const std::filesystem::path& dir, const std::string& script) {
    auto path = writeScript(dir, "script.txt", script);
    return runProgram({"--headless", "--assets", assetsDir(), "--data-dir", (dir / "data").string(), "--script",
                       path.string()});
}

TEST(GameLaunchTest, LaunchReachesHomeAndTheBackKeyAsksTheHost) {
    auto dir = freshDir("game-launch");
    RunResult r = runGame(dir,
                          "wait 2\n"
                          "expect scene == 2\n"
                          "key back\n"
                          "expect host showCommon == 1\n"
                          "expect host showExit == 0\n"
                          "key back\n"
                          "expect host showCommon == 1\n"
                          "expect host showExit == 1\n"
                          "wait 1\n"
                          "expect host showAdmobJNI >= 1\n"
                          "dump " + (dir / "state.json").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.output;
    auto state = nlohmann::json::parse(std::ifstream(dir / "state.json"));
    EXPECT_EQ(state["scene"], 2);
    EXPECT_EQ(state["music"]["path"].get<std::string>().find("bg.mp3") != std::string::npos, true) << state["music"];
    EXPECT_TRUE(state["layers"].contains("effect"));
    EXPECT_EQ(state["data"]["CoinNum"], "0");
}

TEST(GameLaunchTest, ARestartStartsAgainWithTheCommonDialog) {
    auto dir = freshDir("game-restart");
    const std::string script = "wait 2\nkey back\nexpect host showCommon == 1\nexpect host showExit == 0\n";
    ASSERT_EQ(runGame(dir, script).status, 0);
    RunResult again = runGame(dir, script);
    EXPECT_EQ(again.status, 0) << again.output;
}

TEST(GameLaunchTest, CoinsSetInTheRecordAreNotSavedUntilTheGameWrites) {
    auto dir = freshDir("game-coins");
    RunResult r = runGame(dir, "set data CoinNum 25\nexpect data CoinNum == 25\nexpect store coin == missing\n");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace e2e
