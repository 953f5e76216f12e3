// The desktop window as the game's host: under Xvfb the banner shows in its own strip under the
// map, which keeps its bottom row in sight; the salon opens behind an interstitial that closes
// by itself, a locked lipstick tapped once the host's video is ready plays the video overlay
// with its countdown, after which the lipstick is open; a kept photo says where it went for two
// seconds; the first back key shows the host's common sheet, which a click closes, and the
// second asks whether to quit: no plays on, yes quits. Without a display the windowed program says so
// in one line and exits with 2; --help names the keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/media/image.h"
#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

/// The colour of a picture's pixel at (x, y) from the top-left.
const uint8_t* at(const eng::Image& image, int x, int y) { return image.at(x, y); }
bool near(const uint8_t* p, int r, int g, int b, int tolerance) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

// The exit question's buttons in the game's points (y up) of the 540 x 960 frame, which the
// window shows above its 64-point strip; the bar's menu toggle and its save button.
constexpr int kYesX = 190, kNoX = 350, kButtonY = 400;
constexpr int kMenuX = 48, kMenuY = 810, kSaveY = 633;
// The window's picture: the 540 x 960 game over the strip.
constexpr int kWindowHeight = 1024, kGameHeight = 960;

std::string windowScript(const std::filesystem::path& dir) {
    std::ostringstream s;
    s << "wait 3.5\ngoto 3\nwait 2.5\nexpect data BannerVisible == true\n"
      << "shot-window " << (dir / "banner.png").string() << "\n"
      // The salon opens with an interstitial of the second network, gone by itself 3 s later.
      << "goto 5\nwait 1.5\nexpect host showAdmobInterstitialAdJNI == 1\n"
      << "shot-window " << (dir / "interstitial.png").string() << "\n"
      // A click closes it sooner; the game never sees that click.
      << "tap 20 600\nwait 0.1\nshot-window " << (dir / "closed.png").string() << "\n"
      << "wait 1\ndrag 500 155 300 155 0.3\nwait 0.4\ndrag 500 155 300 155 0.3\nwait 0.4\n"
      << "tap-node tool/tool3/kouhong\nwait 1\n"
      // The host reported a video ready a few seconds after the launch.
      << "expect data RewardVideoSuccess == true\n"
      << "expect node kouhong_icon#4/lock_ad_buy/lock texture == lock_ad.png\n"
      << "tap-node kouhong_icon#4\nwait 1.5\nexpect host showRewardVideoJNI == 1\n"
      << "shot-window " << (dir / "video.png").string() << "\n"
      // The video ends after its countdown; the host reports it closed and the lipstick opens.
      << "wait 4.5\nexpect node @ui/video_loading exists == false\n"
      << "expect node kouhong_icon#4/lock_ad_buy exists == false\n"
      << "shot-window " << (dir / "after.png").string() << "\n"
      // A photo kept says where it went, for two seconds.
      << "tap " << kMenuX << " " << kMenuY << "\nwait 0.5\ntap " << kMenuX << " " << kSaveY << "\nwait 0.6\n"
      << "tap-node photo\nwait 0.5\nexpect host savePrintScreen == 1\n"
      << "shot-window " << (dir / "saved.png").string() << "\nwait 2\n"
      << "shot-window " << (dir / "saved-later.png").string() << "\ntap-node close\nwait 0.5\n"
      // The first back key asks for the common dialog, which a click closes; the second for the
      // exit question.
      << "key back\nwait 0.2\nexpect host showCommon == 1\n"
      << "shot-window " << (dir / "common.png").string() << "\n"
      << "tap 270 700\nwait 0.2\nshot-window " << (dir / "common-closed.png").string() << "\n"
      << "key back\nwait 0.2\nexpect host showExit == 1\n"
      << "shot-window " << (dir / "exit.png").string() << "\n"
      // No keeps playing; asked again, yes quits.
      << "tap " << kNoX << " " << kButtonY << "\nwait 0.2\nshot-window " << (dir / "stay.png").string() << "\n"
      << "key back\nwait 0.2\nexpect host showExit == 2\ntap " << kYesX << " " << kButtonY << "\n";
    return s.str();
}

TEST(HostWindowTest, TheBannerStripAndTheVideoOverlayShowOverTheGameUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = freshDir("HostWindowTest");
    const auto script = writeScript(dir, "window.txt", windowScript(dir));
    std::filesystem::create_directories(dir / "home");
    RunResult r = runProgram({"--data-dir", (dir / "data").string(), "--script", script.string()},
                             "HOME='" + (dir / "home").string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() +
                                 // The X11 and D-Bus client libraries keep allocations until exit.
                                 "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x1100x24' ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("quitting, as the player asked"), std::string::npos) << r.output;

    const eng::Image banner = eng::loadImage((dir / "banner.png").string());
    ASSERT_EQ(banner.width, 540);
    ASSERT_EQ(banner.height, kWindowHeight);
    EXPECT_TRUE(near(at(banner, 8, kWindowHeight - 4), 110, 79, 115, 24)) << "no banner strip at the bottom";
    EXPECT_FALSE(near(at(banner, 8, kGameHeight - 4), 110, 79, 115, 24)) << "the banner covers the game's bottom";
    EXPECT_FALSE(near(at(banner, 8, 700), 110, 79, 115, 24)) << "the strip covers more than the bottom";

    const eng::Image video = eng::loadImage((dir / "video.png").string());
    ASSERT_EQ(video.width, 540);
    EXPECT_TRUE(near(at(video, 60, 480), 233, 135, 159, 24)) << "no video card in the middle";
    EXPECT_LT(at(video, 10, 10)[0] + at(video, 10, 10)[1], 120) << "the video does not cover the game";

    const eng::Image interstitial = eng::loadImage((dir / "interstitial.png").string());
    ASSERT_EQ(interstitial.width, 540);
    EXPECT_TRUE(near(at(interstitial, 20, 300), 166, 214, 242, 16)) << "no interstitial over the salon";
    const eng::Image closed = eng::loadImage((dir / "closed.png").string());
    ASSERT_EQ(closed.width, 540);
    EXPECT_FALSE(near(at(closed, 20, 300), 166, 214, 242, 16)) << "a click did not close the interstitial";
    const eng::Image after = eng::loadImage((dir / "after.png").string());
    ASSERT_EQ(after.width, 540);
    EXPECT_FALSE(near(at(after, 20, 300), 166, 214, 242, 16)) << "the interstitial did not close by itself";
    EXPECT_GT(at(after, 10, 10)[0] + at(after, 10, 10)[1], 200) << "the video overlay stayed after its end";

    // The notice sits over the game's bottom, above the strip.
    const eng::Image saved = eng::loadImage((dir / "saved.png").string());
    ASSERT_EQ(saved.height, kWindowHeight);
    EXPECT_TRUE(near(at(saved, 32, 870), 62, 44, 70, 30)) << "no notice of the kept picture";
    const eng::Image savedLater = eng::loadImage((dir / "saved-later.png").string());
    EXPECT_FALSE(near(at(savedLater, 32, 870), 62, 44, 70, 30)) << "the notice stayed past two seconds";

    const eng::Image common = eng::loadImage((dir / "common.png").string());
    ASSERT_EQ(common.height, kWindowHeight);
    EXPECT_TRUE(near(at(common, 270, 780), 255, 246, 233, 8)) << "no common sheet at the bottom";
    const eng::Image commonClosed = eng::loadImage((dir / "common-closed.png").string());
    EXPECT_FALSE(near(at(commonClosed, 270, 780), 255, 246, 233, 8)) << "a click did not close the common sheet";

    const eng::Image exit = eng::loadImage((dir / "exit.png").string());
    ASSERT_EQ(exit.width, 540);
    EXPECT_TRUE(near(at(exit, 270, 430), 255, 246, 233, 8)) << "no exit question in the middle";
    const eng::Image stay = eng::loadImage((dir / "stay.png").string());
    ASSERT_EQ(stay.width, 540);
    EXPECT_FALSE(near(at(stay, 270, 430), 255, 246, 233, 8)) << "no did not close the question";
}

TEST(HostWindowTest, TheTwoPagesOpenInTheBrowserAsOneWordEach) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = freshDir("HostWindowPages");
    // A stand-in browser that writes down each argument it gets, one a line.
    const auto bin = dir / "bin";
    std::filesystem::create_directories(bin);
    const auto opened = dir / "opened.txt";
    writeScript(bin, "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + opened.string() + "'; done\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string privacy = "https://example.org/privacy?a=1&b=$(touch " + (dir / "pwned").string() + ")";
    const auto script = writeScript(dir, "pages.txt", "wait 5\nexpect scene == 2\ntap-node yinsi#2\nwait 0.2\n"
                                                      "tap-node moregames\nwait 0.5\n");
    RunResult r = runProgram({"--data-dir", (dir / "data").string(), "--more-games-page", "https://example.org/more",
                              "--privacy-page", privacy, "--script", script.string()},
                             "PATH=" + bin.string() + ":$PATH SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                             "xvfb-run -a -s '-screen 0 640x1100x24' ");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(opened);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, privacy);
    EXPECT_EQ(second, "https://example.org/more");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned")) << "the address reached a shell";
}

TEST(HostWindowTest, AScriptEndsWhereThePlayerQuitsAndItsStatusSaysSo) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = freshDir("HostWindowQuit");
    std::ostringstream s;
    s << "wait 5\nkey back\nwait 0.2\ntap 270 700\nwait 0.2\nkey back\nwait 0.2\nexpect host showExit == 1\n"
      << "tap " << kYesX << " " << kButtonY << "\nwait 0.2\n"
      << "shot " << (dir / "after-quit.png").string() << "\nexpect scene == 99\n";
    const auto script = writeScript(dir, "quit.txt", s.str());
    RunResult r = runProgram({"--data-dir", (dir / "data").string(), "--script", script.string()},
                             "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x1100x24' ");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("quitting, as the player asked"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(":9: tap " + std::to_string(kYesX) + " " + std::to_string(kButtonY) +
                            ": the game ended here (the player quit or closed the window); the 3 lines after it did not run"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "after-quit.png")) << "a line ran against the ended game";
}

TEST(HostWindowTest, ABrowserThatFailsToOpenThePageIsToldInTheWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = freshDir("HostWindowBrowserFails");
    const auto bin = dir / "bin";
    std::filesystem::create_directories(bin);
    writeScript(bin, "xdg-open", "#!/bin/sh\necho 'xdg-open: no method available for opening it' >&2\nexit 4\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const auto script = writeScript(dir, "more.txt", "wait 5\nexpect scene == 2\ntap-node moregames\nwait 0.5\nshot-window " +
                                                         (dir / "failed.png").string() + "\n");
    RunResult r = runProgram({"--data-dir", (dir / "data").string(), "--more-games-page", "https://example.org/more",
                              "--script", script.string()},
                             "PATH=" + bin.string() + ":$PATH SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                             "xvfb-run -a -s '-screen 0 640x1100x24' ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("could not open the more games page: xdg-open exited with status 4"), std::string::npos)
        << r.output;
    const eng::Image failed = eng::loadImage((dir / "failed.png").string());
    ASSERT_EQ(failed.width, 540);
    EXPECT_TRUE(near(at(failed, 32, 870), 62, 44, 70, 30)) << "no notice in the window";
}

TEST(HostWindowTest, WithoutADisplayTheWindowedProgramSaysSoAndExitsWithTwo) {
    const auto dir = freshDir("HostWindowNoDisplay");
    RunResult r = runProgram({"--data-dir", (dir / "data").string()},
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
