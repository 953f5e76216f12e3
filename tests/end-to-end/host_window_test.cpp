// The desktop window as the game's host: under Xvfb the banner shows in its own strip under the
// map, which keeps its bottom row in sight; the salon opens behind an interstitial that closes
// by itself, a locked lipstick tapped once the host's video is ready plays the video overlay
// with its countdown, after which the lipstick is open; a kept photo says where it went for two
// seconds; the first back key shows the host's common sheet, which a click closes, and the
// second asks whether to quit: no plays on, yes quits. The window looks the same through SDL's
// video as through X11 itself. Without a display the windowed program says so
// in one line and exits with 2; --help names the keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/media/image.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::runProgram;
using tessaluna::testing::ScriptRun;

/// Whether a picture's pixel at (x, y) from the top-left is within `tolerance` of a colour.
bool near(const eng::Image& image, int x, int y, int r, int g, int b, int tolerance) {
    const uint8_t* p = image.at(x, y);
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

// The exit question's buttons in the game's points (y up) of the 540 x 960 frame, which the
// window shows above its 64-point strip; the bar's menu toggle and its save button.
constexpr int kYesX = 190, kNoX = 350, kButtonY = 400;
constexpr int kMenuX = 48, kMenuY = 810, kSaveY = 633;
// The window's picture: the 540 x 960 game over the strip.
constexpr int kWindowHeight = 1024, kGameHeight = 960;

/// The script line that keeps a picture of the whole window: the game and the host's strip.
std::string window(const ScriptRun& folder, const std::string& name) {
    return "shot-window " + folder.file(name + ".png").string() + "\n";
}

/// Each test plays the windowed program under Xvfb.
class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tessaluna::testing::haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    }
    /// Writes a stand-in for xdg-open, the given shell script, on a PATH of the test's own.
    std::string browser(const std::string& script) const {
        const auto bin = folder.file("bin");
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << script;
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        return "PATH=" + bin.string() + ":$PATH";
    }
    const ScriptRun folder;
};

std::string windowScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << "wait 3.5\ngoto 3\nwait 2.5\nexpect data BannerVisible == true\n"
      << window(folder, "banner")
      // The salon opens with an interstitial of the second network, gone by itself 3 s later.
      << "goto 5\nwait 1.5\nexpect host showAdmobInterstitialAdJNI == 1\n"
      << window(folder, "interstitial")
      // A click closes it sooner; the game never sees that click.
      << "tap 20 600\nwait 0.1\n" << window(folder, "closed")
      << "wait 1\ndrag 500 155 300 155 0.3\nwait 0.4\ndrag 500 155 300 155 0.3\nwait 0.4\n"
      << "tap-node tool/tool3/kouhong\nwait 1\n"
      // The host reported a video ready a few seconds after the launch.
      << "expect data RewardVideoSuccess == true\n"
      << "expect node kouhong_icon#4/lock_ad_buy/lock texture == lock_ad.png\n"
      << "tap-node kouhong_icon#4\nwait 1.5\nexpect host showRewardVideoJNI == 1\n"
      << window(folder, "video")
      // The video ends after its countdown; the host reports it closed and the lipstick opens.
      << "wait 4.5\nexpect node @ui/video_loading exists == false\n"
      << "expect node kouhong_icon#4/lock_ad_buy exists == false\n"
      << window(folder, "after")
      // A photo kept says where it went, for two seconds.
      << "tap " << kMenuX << " " << kMenuY << "\nwait 0.5\ntap " << kMenuX << " " << kSaveY << "\nwait 0.6\n"
      << "tap-node photo\nwait 0.5\nexpect host savePrintScreen == 1\n"
      << window(folder, "saved") << "wait 2\n"
      << window(folder, "saved-later") << "tap-node close\nwait 0.5\n"
      // The first back key asks for the common dialog, which a click closes; the second for the
      // exit question.
      << "key back\nwait 0.2\nexpect host showCommon == 1\n"
      << window(folder, "common")
      << "tap 270 700\nwait 0.2\n" << window(folder, "common-closed")
      << "key back\nwait 0.2\nexpect host showExit == 1\n"
      << window(folder, "exit")
      // No keeps playing; asked again, yes quits.
      << "tap " << kNoX << " " << kButtonY << "\nwait 0.2\n" << window(folder, "stay")
      << "key back\nwait 0.2\nexpect host showExit == 2\ntap " << kYesX << " " << kButtonY << "\n";
    return s.str();
}

TEST_F(HostWindowTest, TheBannerStripAndTheVideoOverlayShowOverTheGameUnderXvfb) {
    RunResult r = folder.run(windowScript(folder), {.windowed = true, .atHome = true}, "window.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("quitting, as the player asked"), std::string::npos) << r.output;

    const eng::Image banner = folder.picture("banner");
    ASSERT_EQ(banner.width, 540);
    ASSERT_EQ(banner.height, kWindowHeight);
    EXPECT_TRUE(near(banner, 8, kWindowHeight - 4, 110, 79, 115, 24)) << "no banner strip at the bottom";
    EXPECT_FALSE(near(banner, 8, kGameHeight - 4, 110, 79, 115, 24)) << "the banner covers the game's bottom";
    EXPECT_FALSE(near(banner, 8, 700, 110, 79, 115, 24)) << "the strip covers more than the bottom";

    const eng::Image video = folder.picture("video");
    ASSERT_EQ(video.width, 540);
    EXPECT_TRUE(near(video, 60, 480, 233, 135, 159, 24)) << "no video card in the middle";
    EXPECT_LT(video.at(10, 10)[0] + video.at(10, 10)[1], 120) << "the video does not cover the game";

    const eng::Image interstitial = folder.picture("interstitial");
    ASSERT_EQ(interstitial.width, 540);
    EXPECT_TRUE(near(interstitial, 20, 300, 166, 214, 242, 16)) << "no interstitial over the salon";
    const eng::Image closed = folder.picture("closed");
    ASSERT_EQ(closed.width, 540);
    EXPECT_FALSE(near(closed, 20, 300, 166, 214, 242, 16)) << "a click did not close the interstitial";
    const eng::Image after = folder.picture("after");
    ASSERT_EQ(after.width, 540);
    EXPECT_FALSE(near(after, 20, 300, 166, 214, 242, 16)) << "the interstitial did not close by itself";
    EXPECT_GT(after.at(10, 10)[0] + after.at(10, 10)[1], 200) << "the video overlay stayed after its end";

    // The notice sits over the game's bottom, above the strip.
    const eng::Image saved = folder.picture("saved");
    ASSERT_EQ(saved.height, kWindowHeight);
    EXPECT_TRUE(near(saved, 32, 870, 62, 44, 70, 30)) << "no notice of the kept picture";
    const eng::Image savedLater = folder.picture("saved-later");
    EXPECT_FALSE(near(savedLater, 32, 870, 62, 44, 70, 30)) << "the notice stayed past two seconds";

    const eng::Image common = folder.picture("common");
    ASSERT_EQ(common.height, kWindowHeight);
    EXPECT_TRUE(near(common, 270, 780, 255, 246, 233, 8)) << "no common sheet at the bottom";
    const eng::Image commonClosed = folder.picture("common-closed");
    EXPECT_FALSE(near(commonClosed, 270, 780, 255, 246, 233, 8)) << "a click did not close the common sheet";

    const eng::Image exit = folder.picture("exit");
    ASSERT_EQ(exit.width, 540);
    EXPECT_TRUE(near(exit, 270, 430, 255, 246, 233, 8)) << "no exit question in the middle";
    const eng::Image stay = folder.picture("stay");
    ASSERT_EQ(stay.width, 540);
    EXPECT_FALSE(near(stay, 270, 430, 255, 246, 233, 8)) << "no did not close the question";
}

// Without a graphics processor the window is X11's own; an SDL video driver named on purpose
// opens it through SDL. Both show the same window, pixel for pixel, overlay and strip included.
TEST_F(HostWindowTest, TheWindowLooksTheSameThroughSdlAsThroughX11Itself) {
    const std::string script = "wait 3.5\ngoto 3\nwait 2.5\n" + window(folder, "map") + "key back\nwait 0.2\n" +
                               window(folder, "common");
    RunResult own = folder.run(script, {.windowed = true}, "own.txt");
    ASSERT_EQ(own.status, 0) << own.output;
    const eng::Image map = folder.picture("map"), common = folder.picture("common");
    RunResult sdl = folder.run(script, {.windowed = true, .env = "SDL_VIDEODRIVER=x11"}, "sdl.txt");
    ASSERT_EQ(sdl.status, 0) << sdl.output;
    ASSERT_EQ(map.width, 540);
    ASSERT_EQ(map.height, kWindowHeight);
    EXPECT_TRUE(map.pixels == folder.picture("map").pixels) << "the map differs between the two windows";
    EXPECT_TRUE(common.pixels == folder.picture("common").pixels) << "the common sheet differs between the two windows";
}

TEST_F(HostWindowTest, TheTwoPagesOpenInTheBrowserAsOneWordEach) {
    // A stand-in browser that writes down each argument it gets, one a line.
    const auto opened = folder.file("opened.txt");
    const std::string path = browser("for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + opened.string() + "'; done\n");
    const std::string privacy = "https://example.org/privacy?a=1&b=$(touch " + folder.file("pwned").string() + ")";
    RunResult r = folder.run("wait 5\nexpect scene == 2\ntap-node yinsi#2\nwait 0.2\ntap-node moregames\nwait 0.5\n",
                             {.windowed = true,
                              .args = {"--more-games-page", "https://example.org/more", "--privacy-page", privacy},
                              .env = path},
                             "pages.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(opened);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, privacy);
    EXPECT_EQ(second, "https://example.org/more");
    EXPECT_FALSE(std::filesystem::exists(folder.file("pwned"))) << "the address reached a shell";
}

TEST_F(HostWindowTest, AScriptEndsWhereThePlayerQuitsAndItsStatusSaysSo) {
    std::ostringstream s;
    s << "wait 5\nkey back\nwait 0.2\ntap 270 700\nwait 0.2\nkey back\nwait 0.2\nexpect host showExit == 1\n"
      << "tap " << kYesX << " " << kButtonY << "\nwait 0.2\n"
      << folder.shot("after-quit") << "expect scene == 99\n";
    RunResult r = folder.run(s.str(), {.windowed = true}, "quit.txt");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("quitting, as the player asked"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(":9: tap " + std::to_string(kYesX) + " " + std::to_string(kButtonY) +
                            ": the game ended here (the player quit or closed the window); the 3 lines after it did not run"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder.file("after-quit.png"))) << "a line ran against the ended game";
}

TEST_F(HostWindowTest, ABrowserThatFailsToOpenThePageIsToldInTheWindow) {
    const std::string path = browser("echo 'xdg-open: no method available for opening it' >&2\nexit 4\n");
    RunResult r = folder.run("wait 5\nexpect scene == 2\ntap-node moregames\nwait 0.5\n" + window(folder, "failed"),
                             {.windowed = true, .args = {"--more-games-page", "https://example.org/more"}, .env = path},
                             "more.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("could not open the more games page: xdg-open exited with status 4"), std::string::npos)
        << r.output;
    const eng::Image failed = folder.picture("failed");
    ASSERT_EQ(failed.width, 540);
    EXPECT_TRUE(near(failed, 32, 870, 62, 44, 70, 30)) << "no notice in the window";
}

TEST(NoDisplayTest, TheWindowedProgramSaysSoAndExitsWithTwo) {
    const ScriptRun folder;
    RunResult r = runProgram({"--data-dir", folder.dataDir().string()},
                             "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("xvfb-run"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;

    RunResult help = runProgram({"--help"});
    EXPECT_NE(help.output.find("Escape or Backspace = back"), std::string::npos) << help.output;
}

}  // namespace
}  // namespace e2e
