// The program shows one generated scene file headless and takes a picture of it.
#include <gtest/gtest.h>

#include "engine/media/image.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::demoPackage;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

TEST(SceneViewerTest, ShowsAGeneratedSceneFileAndTakesAPicture) {
    const ScriptRun folder;
    RunResult r = folder.run("wait 0.2\nexpect count @scene/root >= 1\n" + folder.shot("frame"),
                             {.assets = demoPackage(), .args = {"--show", "frame_list.csb"}}, "show.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    const eng::Image img = folder.picture("frame");
    ASSERT_FALSE(img.empty());
    // Something was drawn: not every pixel is the clear colour.
    bool drawn = false;
    for (size_t i = 0; i + 3 < img.pixels.size() && !drawn; i += 4)
        drawn = img.pixels[i] || img.pixels[i + 1] || img.pixels[i + 2];
    EXPECT_TRUE(drawn);
}

TEST(SceneViewerTest, AFileThatIsNotASceneShowsNothingAndSaysSo) {
    const ScriptRun folder;
    RunResult r = folder.run("wait 0.1\n", {.assets = demoPackage(), .args = {"--show", "logo.png"}}, "show.txt");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("logo.png"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace e2e
