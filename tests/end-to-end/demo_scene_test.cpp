// The program's own machinery on the built-in demo scene: script commands, touches, pictures,
// expects and exit statuses.
#include <gtest/gtest.h>

#include "engine/media/image.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::runProgram;
using tessaluna::testing::ScriptRun;

// Runs short scripts against the built-in demo scene and judges each run from outside, by its exit
// status, its output and the pictures it saves. Status 0 means every expect held, 1 that an expect
// failed, and 2 that the script or the command line could not be used. The fixture's folder holds
// a test's script and pictures, so file checks look there.
class DemoSceneTest : public ::testing::Test {
protected:
    RunResult runDemo(const std::string& script) const { return folder.run(script, {.demo = true}); }
    const ScriptRun folder;
};

TEST_F(DemoSceneTest, TapsDragsPicturesAndExpectsThatHold) {
    // The lamp goes off, on, off: tap-node lights it and the tap by coordinates puts it out. A
    // failed expect would end the run with status 1.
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
        "wait 0.25\n" +
        folder.shot("demo"));
    ASSERT_EQ(r.status, 0) << r.output;
    const eng::Image img = folder.picture("demo");
    // The size is asserted before any pixel is read, since the points below are fixed for 540 by
    // 960.
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    auto rgb = [&](int x, int yUp) {
        // Scene y counts up from the bottom, image rows down from the top: y 376 is row 960 - 1 -
        // 376 = 583.
        const uint8_t* p = img.at(x, img.height - 1 - yUp);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The drag by (100, -200) took the square from (162, 576) to (262, 376).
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
    // The valid shot comes first, so its absent picture shows that the whole script is checked
    // before any command runs.
    RunResult r = runDemo(folder.shot("never") + "tap 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder.file("never.png")));
}

TEST_F(DemoSceneTest, BadFlagsAndUnreadableFilesExitWithTwo) {
    EXPECT_EQ(runProgram({"--size", "big"}).status, 2);
    EXPECT_EQ(runProgram({"--no-such-flag"}).status, 2);
    // Nothing creates these two paths in the test's folder, so they cannot exist.
    EXPECT_EQ(runProgram({"--headless", "--script", folder.file("missing.txt").string()}).status, 2);
    EXPECT_EQ(runProgram({"--headless", "--assets", folder.file("nowhere").string()}).status, 2);
    RunResult help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST_F(DemoSceneTest, TheWindowedProgramDrawsAndQuitsOnAScriptUnderXvfb) {
    if (!tessaluna::testing::haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    RunResult r = folder.run("wait 0.5\ntap-node button\nwait 0.1\nexpect node lamp visible == true\n" + folder.shot("window"),
                             {.windowed = true, .demo = true});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder.file("window.png")));
}

}  // namespace
}  // namespace e2e
