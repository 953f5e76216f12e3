// The program shows one generated scene file headless and takes a picture of it.
#include <gtest/gtest.h>

#include "engine/media/image.h"
#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

TEST(SceneViewerTest, ShowsAGeneratedSceneFileAndTakesAPicture) {
    auto dir = freshDir("scene-viewer");
    auto shot = (dir / "frame.png").string();
    auto script = writeScript(dir, "show.txt",
                              "wait 0.2\n"
                              "expect count @scene/root >= 1\n"
                              "shot " + shot + "\n");
    RunResult r = runProgram({"--headless", "--assets", assetsDir(), "--data-dir", (dir / "data").string(), "--show",
                              "frame_list.csb", "--script", script.string()});
    ASSERT_EQ(r.status, 0) << r.output;
    eng::Image img = eng::loadImage(shot);
    ASSERT_FALSE(img.empty());
    // Something was drawn: not every pixel is the clear colour.
    bool drawn = false;
    for (size_t i = 0; i + 3 < img.pixels.size() && !drawn; i += 4)
        drawn = img.pixels[i] || img.pixels[i + 1] || img.pixels[i + 2];
    EXPECT_TRUE(drawn);
}

TEST(SceneViewerTest, AFileThatIsNotASceneShowsNothingAndSaysSo) {
    auto dir = freshDir("scene-viewer-bad");
    auto script = writeScript(dir, "show.txt", "wait 0.1\n");
    RunResult r = runProgram({"--headless", "--assets", assetsDir(), "--data-dir", (dir / "data").string(), "--show",
                              "logo.png", "--script", script.string()});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("logo.png"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace e2e
