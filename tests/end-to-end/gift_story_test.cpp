// The gift story through the real program, the way a player goes: the boy kneels, the gift
// goes to the girl, the scissors cut the four ribbons, the lid flies off, the letter is swiped
// out and slit, the heart card goes to the girl, and a tap on her heart ends in the kiss.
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

// Window 540 x 960: the story's 768 x 1024 canvas shows at 540 / 768 from the bottom-left corner.
constexpr double kScale = 540.0 / 768.0;
// The scissors cut with their blade tips, 65 design units left of and above the finger.
constexpr double kBladeReach = 65;

struct Point {
    double x, y;
};
/// A point of the canvas in window points.
std::string at(Point p) {
    std::ostringstream s;
    s << p.x * kScale << " " << p.y * kScale;
    return s.str();
}
std::string by(double dx, double dy) { return at({dx, dy}); }

std::string storyScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << "wait 3.5\ngoto 7\nwait 2.5\nexpect scene == 7\n"
      << "tap-node tishi\nwait 0.6\nexpect node nan_zuo visible == true\n"
      << folder.shot("offer")
      << "drag-node nan_zuo/liwu " << by(243, 130) << " 0.4\nwait 0.2\nexpect node ren2 visible == true\n"
      << "tap-node ren2/liwu6\nwait 1.2\n";
    // One drag of the scissors over the four cut lines.
    s << "press-node jiandao\n";
    const Point lines[] = {{474, 460}, {384, 520}, {384, 400}, {294, 460}};
    for (const Point& line : lines) s << "move " << at({line.x + kBladeReach, line.y - kBladeReach}) << "\nwait 0.3\n";
    for (const char* ribbon : {"sidai1_", "sidai2_", "sidai9_", "sidai10_"}) {
        s << "expect node liwukuang/liwu/" << ribbon << " visible == false\n";
    }
    s << folder.shot("ribbons")
      << "release " << at({294 + kBladeReach, 460 - kBladeReach}) << "\nwait 0.6\n";
    // Up with the lid, the letter out to the right as its hint hand shows (from the anchor
    // "tishi3" to "tishi4"), the knife to its seal.
    s << "press " << at({384, 650}) << "\nmove " << at({384, 730}) << "\nrelease " << at({384, 730}) << "\nwait 0.6\n"
      << "expect node liwukuang/liwu/xin2 visible == true\n"
      << "press-node root/tishi3\nmove " << at({640, 426}) << "\nrelease " << at({640, 426}) << "\nwait 2.4\n"
      << "expect node xin visible == true\n"
      << "drag-node dao " << by(574 - 654.6, 672 - 457.74) << " 0.4\nwait 5.5\n"
      << "expect node xin_ui visible == true\n"
      // The heart card to the girl, then a tap on her beating heart.
      << "drag-node xin_ " << by(170, -360) << " 0.4\nwait 1.7\n"
      << "expect node x_ visible == true\n"
      << "tap-node x_\nwait 1.2\n"
      << "expect node qinwen visible == true\nexpect node Particle visible == true\n"
      << "expect sound lingling.mp3 == 2\n"
      << folder.shot("kiss");
    return s.str();
}

TEST(GiftStoryTest, TheStoryPlaysFromTheBoysOfferThroughTheCutRibbonsToTheKiss) {
    const ScriptRun folder;
    RunResult r = folder.run(storyScript(folder), {}, "gift.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    const eng::Image offer = folder.picture("offer");
    const eng::Image ribbons = folder.picture("ribbons");
    const eng::Image kiss = folder.picture("kiss");
    ASSERT_EQ(offer.width, 540);
    ASSERT_EQ(ribbons.width, 540);
    ASSERT_EQ(kiss.width, 540);
    // Between the two of them, where the kiss now is; and the close-up covers the middle.
    EXPECT_GT(meanDifference(offer, kiss, 384 * kScale, 560 * kScale, 20), 15) << "no kiss between them";
    EXPECT_GT(meanDifference(offer, ribbons, 384 * kScale, 300 * kScale, 20), 15) << "no close-up of the box";
}

}  // namespace
}  // namespace e2e
