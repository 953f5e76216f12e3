// The makeup salon through the real program: from the map to the salon, lipstick colour 3 from
// its list, a stroke across the lips, and back to the map with the bar's map button, which stores
// the made-up face.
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

// Window 540 x 960: the salon's design canvas shows at 540 / 768.
constexpr double kScale = 540.0 / 768.0;
// The lips, in window points (y up); the girl stands 110 design units below the canvas's drawn
// place (clear of the top bar on a 3:4 screen).
constexpr double kLipsX = 270, kLipsY = 302 - 110 * kScale;
// The lipstick paints at its top: the finger sits this far right of and below the point painted.
constexpr double kReach = 0.55 * 240 * kScale * 0.6657737;
// The map button of the top bar.
constexpr double kMapX = 47, kMapY = 725;

/// How red a pixel of a picture is (red minus the mean of green and blue).
int redness(const eng::Image& image, double x, double yUp) {
    const uint8_t* p = image.at(int(x), image.height - 1 - int(yUp));
    return int(p[0]) - (int(p[1]) + int(p[2])) / 2;
}

std::string makeupScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << "wait 3.5\ngoto 3\nwait 2.5\nexpect scene == 3\n"
      << "tap-node step#2\nwait 2\nexpect scene == 5\nexpect node ren/face/zui texture == 2/1/zui1.png\n"
      // Two swipes to the lipstick's page; a tap opens the lipstick list.
      << "drag 500 155 300 155 0.3\nwait 0.4\ndrag 500 155 300 155 0.3\nwait 0.4\n"
      << "tap-node tool/tool3/kouhong\nwait 1\nexpect node kouhong_icon#3 exists == true\n"
      << "tap-node kouhong_icon#3\nwait 0.3\nexpect data KouHong == 3\n" << folder.shot("before")
      // The lipstick comes out of the bar and strokes across the lips.
      << "press-node tool/tool3/kouhong\nmove 405 120\nmove 405 170\nwait 0.5\n";
    for (int dx = -45; dx <= 45; dx += 5) {
        s << "move " << kLipsX + dx + kReach << " " << kLipsY - kReach << "\nwait 0.02\n";
    }
    s << "release " << kLipsX + kReach << " " << kLipsY - kReach << "\nwait 0.5\n"
      << "expect node ren/face/zui texture != 2/1/zui1.png\n" << folder.shot("after")
      // The map button leaves the salon, which stores the face.
      << "tap " << kMapX << " " << kMapY << "\nwait 2\nexpect scene == 3\nexpect data KouHong == 3\n"
      << "save data SaveFace " << folder.file("capture.png").string() << "\n";
    return s.str();
}

TEST(MakeUpStepTest, LipstickThreeColoursTheLipsAndTheStoredFaceKeepsThem) {
    const ScriptRun folder;
    RunResult r = folder.run(makeupScript(folder), {}, "makeup.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    const eng::Image before = folder.picture("before");
    const eng::Image after = folder.picture("after");
    const eng::Image capture = folder.picture("capture");
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(after.width, 540);
    ASSERT_EQ(capture.width, 540) << "the capture is the size of the window";
    EXPECT_GT(meanDifference(before, after, kLipsX, kLipsY, 6), 25) << "the lips did not change colour";
    EXPECT_GT(redness(after, kLipsX, kLipsY - 4), redness(before, kLipsX, kLipsY - 4) + 30) << "no lipstick 3 on the lips";
    // The stored face shows the painted lips where they were on screen.
    EXPECT_LT(meanDifference(after, capture, kLipsX, kLipsY - 4, 3), 12) << "the stored face lacks the lipstick";
    EXPECT_EQ(capture.at(5, 5)[3], 0) << "the capture holds the face only";
}

}  // namespace
}  // namespace e2e
