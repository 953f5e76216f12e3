// A whole round through the real program: logo, title screen, start, the map, the spa station,
// the spa, its next button (the first finish wins the spa's trophy, shown on the shelf) and back
// to the map with the bar's map button.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/media/image.h"
#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

// The next button at the top-right corner of the 540 x 960 window (window points, y up), and the
// bar's map button under the settings toggle.
constexpr int kNextX = 492, kNextY = 812;
constexpr int kMapX = 47, kMapY = 725;
const char* const kShots[] = {"home", "map", "spa", "back"};

/// Mean difference per colour channel of two same-sized pictures, over every fourth pixel.
double meanDifference(const eng::Image& a, const eng::Image& b) {
    double sum = 0;
    long n = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = 0; x < a.width; x += 4) {
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
            n += 3;
        }
    }
    return n ? sum / n : 0;
}

std::string roundTripScript(const std::filesystem::path& dir) {
    auto shot = [&](const char* name) { return "shot " + (dir / (std::string(name) + ".png")).string() + "\n"; };
    std::ostringstream s;
    // The title screen is built behind the cover after the logo; its buttons grow in 2 s later.
    s << "wait 5\nexpect scene == 2\n" << shot("home")
      << "tap-node start\nwait 0.1\nexpect scene == 2\nwait 0.2\nexpect scene == 3\n"
      << "wait 1.5\nexpect count step/step == 5\nexpect node jiangbei exists == true\n" << shot("map")
      // The spa station opens the spa 0.7 s after the tap.
      << "tap-node step#1\nwait 0.6\nexpect scene == 3\nwait 0.2\nexpect scene == 4\n"
      << "wait 1.5\nexpect node ren exists == true\n" << shot("spa")
      // Next ends the step; 3 s later the trophy it won is announced, and the shelf follows.
      << "tap " << kNextX << " " << kNextY << "\nwait 3.2\nexpect scene == 4\n"
      << "expect node @effect/TrophyOpenView exists == true\nwait 5.5\nexpect scene == 9\n"
      << "tap " << kMapX << " " << kMapY << "\nwait 2\nexpect scene == 3\n"
      << "expect node step#5 exists == true\n" << shot("back");
    return s.str();
}

TEST(RoundTripTest, LogoHomeMapSpaAndBackToTheMap) {
    const auto dir = freshDir("RoundTripTest");
    const auto script = writeScript(dir, "round-trip.txt", roundTripScript(dir));
    RunResult r = runProgram({"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()});
    ASSERT_EQ(r.status, 0) << r.output;

    std::vector<eng::Image> shots;
    for (const char* name : kShots) {
        shots.push_back(eng::loadImage((dir / (std::string(name) + ".png")).string()));
        ASSERT_EQ(shots.back().width, 540) << name;
        ASSERT_EQ(shots.back().height, 960) << name;
    }
    EXPECT_GT(meanDifference(shots[0], shots[1]), 20) << "the map looks like the title screen";
    EXPECT_GT(meanDifference(shots[1], shots[2]), 20) << "the spa looks like the map";
    EXPECT_LT(meanDifference(shots[1], shots[3]), 8) << "the map after the spa is not the map";
}

}  // namespace
}  // namespace e2e
