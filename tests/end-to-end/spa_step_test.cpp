// The facial spa through the real program: spray the dirt off, foam a cheek, lay both cucumber
// slices, let the clock run, lift them, and see the face come back clean.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/media/image.h"
#include "tests/support/pictures.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::meanDifference;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Window 540 x 960: the spa's design canvas shows at 540 / 768, and so do the dragged tools.
constexpr double kScale = 540.0 / 768.0;
// A dragged tool works at its picture's upper-left corner, 20 design units in: the finger sits
// this far right of and below the point the tool works on.
constexpr double kReach = (150.0 / 2 - 20) * kScale;
// The girl stands 110 design units below the canvas's drawn place (clear of the top bar on a
// 3:4 screen).
constexpr double kDrop = 110 * kScale;
// The left cheek, where the cleanser foams (window points, y up).
constexpr double kCheekX = 218, kCheekY = 330 - kDrop;
// Between the brows, where the sprayer washes the dirt film off.
constexpr double kBrowX = 270, kBrowY = 457 - kDrop;
// The eyes, where the slices lie.
constexpr double kLeftEyeX = 214, kRightEyeX = 326, kEyeY = 401 - kDrop;

/// Picks a tool of the shown page up and pulls it out of the bar.
void pickUp(std::ostringstream& s, const std::string& path, double x) {
    s << "press-node " << path << "\nmove " << x << " 120\nmove " << x << " 160\nwait 0.5\n";
}

std::string spaScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << "wait 3.5\nexpect scene == 2\ngoto 4\nwait 2.5\nexpect scene == 4\n"
      << "expect node ren/hui1 opacity == 255\n";
    // Fifteen sprays take the dirt film off; a sixteenth finds nothing left.
    pickUp(s, "tool/tool1/pentou", 270);
    for (int i = 0; i < 16; ++i) s << "move " << kBrowX + kReach + i % 2 << " " << kBrowY - kReach << "\nwait 0.02\n";
    s << "release " << kBrowX + kReach << " " << kBrowY - kReach << "\nwait 0.5\n"
      << "expect node ren/hui1 opacity == 0\n"
      << folder.shot("clean");
    // The cleanser foams the cheek.
    pickUp(s, "tool/tool1/ximiannai", 135);
    for (int i = 0; i < 10; ++i) s << "move " << kCheekX + kReach + i - 4 << " " << kCheekY - kReach + i % 3 << "\nwait 0.02\n";
    s << "release " << kCheekX + kReach << " " << kCheekY - kReach << "\nwait 0.5\n"
      << folder.shot("foam");
    // Three swipes to the slices' page.
    for (int i = 0; i < 3; ++i) s << "drag 500 155 300 155 0.3\nwait 0.4\n";
    // The slices go on the eyes (they follow the finger itself).
    pickUp(s, "tool/tool4/shuiguo1", 135);
    s << "move " << kLeftEyeX << " " << kEyeY << "\nrelease " << kLeftEyeX << " " << kEyeY << "\nwait 0.2\n"
      << "expect node ren/shuiguo_left opacity == 255\n";
    pickUp(s, "tool/tool4/shuiguo2", 270);
    s << "move " << kRightEyeX << " " << kEyeY << "\nrelease " << kRightEyeX << " " << kEyeY << "\n"
      << "expect node ren/shuiguo_right opacity == 255\n"
      // Too early: the clock has just started.
      << "tap " << kLeftEyeX << " " << kEyeY << "\nwait 0.2\nexpect node ren/shuiguo_left opacity == 255\n"
      << "wait 1.8\nexpect node @effect/click_head exists == true\n"
      // Off they come; the second lift peels the mask.
      << "tap " << kLeftEyeX << " " << kEyeY << "\nwait 0.7\nexpect node ren/shuiguo_left opacity == 1\n"
      << "expect node ren/hufu/ximiannai texture != 1/2/lian0.png\n"
      << "tap " << kRightEyeX << " " << kEyeY << "\nwait 1\nexpect node ren/shuiguo_right opacity == 1\n"
      << "expect node ren/hufu/ximiannai texture == 1/2/lian0.png\nexpect node ren/hufu/ximiannai opacity == 255\n"
      << folder.shot("peeled");
    return s.str();
}

TEST(SpaStepTest, FoamComesOnTheDirtComesOffAndTheMaskPeelsAwayWithTheSlices) {
    const ScriptRun folder;
    RunResult r = folder.run(spaScript(folder), {}, "spa.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    const eng::Image clean = folder.picture("clean");
    const eng::Image foam = folder.picture("foam");
    const eng::Image peeled = folder.picture("peeled");
    ASSERT_EQ(clean.width, 540);
    ASSERT_EQ(foam.width, 540);
    ASSERT_EQ(peeled.width, 540);
    EXPECT_GT(meanDifference(clean, foam, kCheekX, kCheekY, 12), 15) << "no foam on the cheek";
    EXPECT_LT(meanDifference(clean, peeled, kCheekX, kCheekY, 12), 2) << "the cheek is not clean again";
}

}  // namespace
}  // namespace e2e
