// Earning a trophy in the real program: the spa's face cleaned opens trophy 1 and the makeup
// station's map flag, the next button ends the step, the map switch is held back by the
// new-trophy pop-up, the shelf comes 4 s later, trophy 1 dragged, and after a
// restart on the same data directory the trophy is still open and where it was left.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/script_run.h"
#include "tests/end-to-end/station_goals.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// The next button at the top-right corner of the 540 x 960 window (window points, y up).
constexpr int kNextX = 492, kNextY = 812;

TEST(TrophyShelfTest, CleaningTheSpaFaceEarnsTrophyOneWhichStaysWhereItWasDraggedAcrossARestart) {
    const ScriptRun folder;
    std::ostringstream first;
    first << "wait 5\ntap-node start\nwait 2\nexpect scene == 3\n"
          << "tap-node step#1\nwait 2.5\nexpect scene == 4\nexpect store trophy1_open != true\n"
          << cleanTheSpaFace() << "expect store map2_open == true\n"
          << "tap " << kNextX << " " << kNextY << "\n"
          // 3 s later the map is asked for: the pop-up shows over the spa instead.
          << "wait 3.2\nexpect scene == 4\nexpect node @effect/TrophyOpenView exists == true\n"
          << folder.shot("popup")
          << "wait 4.5\nexpect scene == 9\nwait 1.5\nexpect node @main/jiangbei#1 visible == true\n"
          << "expect node @main/jiangbei#2 visible == false\n"
          << "drag-node @main/jiangbei#1 -100 -150 0.5\nwait 0.5\n"
          << folder.shot("shelf") << folder.dump("first");
    RunResult r = folder.run(first.str(), {}, "first.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    auto state = folder.state("first");
    const int x = state["store"]["trophy1_x"], y = state["store"]["trophy1_y"];
    std::ostringstream again;
    again << "wait 5\ntap-node start\nwait 2\nexpect scene == 3\n"
          << "tap-node jiangbei\nwait 3\nexpect scene == 9\n"
          << "expect node @main/jiangbei#1 visible == true\n"
          << "expect node @main/jiangbei#1 x == " << x << "\nexpect node @main/jiangbei#1 y == " << y << "\n"
          << "expect count @effect/move_head == 0\n";
    r = folder.run(again.str(), {}, "again.txt");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace e2e
