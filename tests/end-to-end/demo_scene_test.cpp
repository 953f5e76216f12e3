// The program's own machinery on the built-in demo scene: script commands, touches, pictures,
// expects and exit statuses.
#include <gtest/gtest.h>

#include "engine/media/image.h"
#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    RunResult runDemo(const std::string& script) {
        auto path = writeScript(dir, "script.txt", script);
        return runProgram({"--headless", "--demo", "--data-dir", (dir / "data").string(), "--script", path.string()});
    }
    std::filesystem::path dir = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DemoSceneTest, TapsDragsPicturesAndExpectsThatHold) {
    auto shot = (dir / "demo.png").string();
    RunResult r = runDemo(
        "# tap the button: the lamp lights\n"
        "expect node lamp visible == false\n"
        "tap-node button\n"
        "expect node lamp visible == true\n"
        "expect node counter#1 exists == true\n"
        "tap 270 240\n"
        "expect node lamp visible == false\n"
        "expect count board/square >= 2\n"
        "drag-node square#1 100 -200 0.5\n"
        "expect node square#1 x == 262\n"
        "expect node square#1 y == 376\n"
        "wait 0.25\n"
        "shot " + shot + "\n");
    ASSERT_EQ(r.status, 0) << r.output;
    eng::Image img = eng::loadImage(shot);
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    auto rgb = [&](int x, int yUp) {
        const uint8_t* p = img.at(x, img.height - 1 - yUp);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgb(262, 376), (std::array<int, 3>{120, 180, 230}));  // the dragged square
    EXPECT_EQ(rgb(162, 576), (std::array<int, 3>{250, 232, 240}));  // where it was: the board
    EXPECT_EQ(rgb(378, 576), (std::array<int, 3>{250, 170, 120}));  // the other square
}

TEST_F(DemoSceneTest, AFailedExpectStopsWithStatusOneAndSaysWhy) {
    RunResult r = runDemo("tap-node button\nexpect node lamp visible == false\nexpect node lamp visible == true\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script.txt:2:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("actual true"), std::string::npos) << r.output;
}

TEST_F(DemoSceneTest, AMalformedLineRunsNothingAndExitsWithTwo) {
    auto marker = dir / "never.png";
    RunResult r = runDemo("shot " + marker.string() + "\ntap 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DemoSceneTest, BadFlagsAndUnreadableFilesExitWithTwo) {
    EXPECT_EQ(runProgram({"--size", "big"}).status, 2);
    EXPECT_EQ(runProgram({"--no-such-flag"}).status, 2);
    EXPECT_EQ(runProgram({"--headless", "--script", (dir / "missing.txt").string()}).status, 2);
    EXPECT_EQ(runProgram({"--headless", "--assets", (dir / "nowhere").string()}).status, 2);
    RunResult help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST_F(DemoSceneTest, TheWindowedProgramDrawsAndQuitsOnAScriptUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto shot = (dir / "window.png").string();
    auto path = writeScript(dir, "window.txt", "wait 0.5\ntap-node button\nwait 0.1\nexpect node lamp visible == true\nshot " + shot + "\n");
    RunResult r = runProgram({"--demo", "--data-dir", (dir / "data").string(), "--script", path.string()},
                             // The X11 and D-Bus client libraries keep allocations until exit.
                             "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x1024x24' ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace e2e
