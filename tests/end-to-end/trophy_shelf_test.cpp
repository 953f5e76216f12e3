// Earning a trophy in the real program: the spa finished with the next button, the map switch
// held back by the new-trophy pop-up, the shelf 4 s later, trophy 1 dragged, and after a
// restart on the same data directory the trophy is still open and where it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

// The next button at the top-right corner of the 540 x 960 window (window points, y up).
constexpr int kNextX = 492, kNextY = 812;

TEST(TrophyShelfTest, FinishingTheSpaEarnsTrophyOneWhichStaysWhereItWasDraggedAcrossARestart) {
    const auto dir = freshDir("TrophyShelfTest");
    const std::string data = (dir / "data").string();
    std::ostringstream first;
    first << "wait 5\ntap-node start\nwait 2\nexpect scene == 3\n"
          << "tap-node step#1\nwait 2.5\nexpect scene == 4\n"
          << "tap " << kNextX << " " << kNextY << "\nexpect store trophy1_open == true\n"
          // 3 s later the map is asked for: the pop-up shows over the spa instead.
          << "wait 3.2\nexpect scene == 4\nexpect node @effect/TrophyOpenView exists == true\n"
          << "shot " << (dir / "popup.png").string() << "\n"
          << "wait 4.5\nexpect scene == 9\nwait 1.5\nexpect node @main/jiangbei#1 visible == true\n"
          << "expect node @main/jiangbei#2 visible == false\n"
          << "drag-node @main/jiangbei#1 -100 -150 0.5\nwait 0.5\n"
          << "shot " << (dir / "shelf.png").string() << "\n"
          << "dump " << (dir / "first.json").string() << "\n";
    RunResult r = runProgram({"--headless", "--data-dir", data, "--script",
                              writeScript(dir, "first.txt", first.str()).string()});
    ASSERT_EQ(r.status, 0) << r.output;

    const auto state = nlohmann::json::parse(std::ifstream(dir / "first.json"));
    const int x = state["store"]["trophy1_x"], y = state["store"]["trophy1_y"];
    std::ostringstream again;
    again << "wait 5\ntap-node start\nwait 2\nexpect scene == 3\n"
          << "tap-node jiangbei\nwait 3\nexpect scene == 9\n"
          << "expect node @main/jiangbei#1 visible == true\n"
          << "expect node @main/jiangbei#1 x == " << x << "\nexpect node @main/jiangbei#1 y == " << y << "\n"
          << "expect count @effect/move_head == 0\n";
    r = runProgram({"--headless", "--data-dir", data, "--script", writeScript(dir, "again.txt", again.str()).string()});
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace e2e
