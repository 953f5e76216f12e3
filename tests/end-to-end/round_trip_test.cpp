// A whole round through the real program: logo, title screen, start, the map, the spa station,
// the spa, its face cleaned (which wins the spa's trophy), its next button (the trophy shown, then
// the shelf) and back to the map with the bar's map button, where the spa wears its mark.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/media/image.h"
#include "tests/support/pictures.h"
#include "tests/support/script_run.h"
#include "tests/end-to-end/station_goals.h"

namespace e2e {
namespace {

using tessaluna::testing::pictureDifference;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// The next button at the top-right corner of the 540 x 960 window (window points, y up), and the
// bar's map button under the settings toggle.
constexpr int kNextX = 492, kNextY = 812;
constexpr int kMapX = 47, kMapY = 725;
const char* const kShots[] = {"home", "map", "spa", "back"};

std::string roundTripScript(const ScriptRun& folder) {
    std::ostringstream s;
    // The title screen is built behind the cover after the logo; its buttons grow in 2 s later.
    s << "wait 5\nexpect scene == 2\n" << folder.shot("home")
      << "tap-node start\nwait 0.1\nexpect scene == 2\nwait 0.2\nexpect scene == 3\n"
      << "wait 1.5\nexpect count step/step == 5\nexpect node jiangbei exists == true\n" << folder.shot("map")
      // The spa station opens the spa 0.7 s after the tap.
      << "tap-node step#1\nwait 0.6\nexpect scene == 3\nwait 0.2\nexpect scene == 4\n"
      << "wait 1.5\nexpect node ren exists == true\n" << folder.shot("spa") << cleanTheSpaFace()
      // Next ends the step; 3 s later the trophy it won is announced, and the shelf follows.
      << "tap " << kNextX << " " << kNextY << "\nwait 3.2\nexpect scene == 4\n"
      << "expect node @effect/TrophyOpenView exists == true\nwait 5.5\nexpect scene == 9\n"
      << "tap " << kMapX << " " << kMapY << "\nwait 2\nexpect scene == 3\n"
      << "expect node step#5 exists == true\n"
      << "expect node step#1/wancheng visible == true\nexpect node step#2/wancheng exists == false\n" << folder.shot("back");
    return s.str();
}

TEST(RoundTripTest, LogoHomeMapSpaAndBackToTheMap) {
    const ScriptRun folder;
    RunResult r = folder.run(roundTripScript(folder), {}, "round-trip.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    std::vector<eng::Image> shots;
    for (const char* name : kShots) {
        shots.push_back(folder.picture(name));
        ASSERT_EQ(shots.back().width, 540) << name;
        ASSERT_EQ(shots.back().height, 960) << name;
    }
    EXPECT_GT(pictureDifference(shots[0], shots[1]), 20) << "the map looks like the title screen";
    EXPECT_GT(pictureDifference(shots[1], shots[2]), 20) << "the spa looks like the map";
    EXPECT_LT(pictureDifference(shots[1], shots[3]), 8) << "the map after the spa is not the map";
}

}  // namespace
}  // namespace e2e
