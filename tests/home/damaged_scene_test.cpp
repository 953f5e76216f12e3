// A package scene file that lacks a part its screen looks up by name: one error line names the
// file and the part, however often the screen looks, and the rest of the screen still works.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine-scene/scene_fixture.h"
#include "tests/home/home_fixture.h"

namespace home::testing {
namespace {

struct DamagedScene {
    const char* label;
    const char* file;     ///< the package's scene file, rewritten without `removed`
    const char* removed;  ///< a child of the file's root
    int scene;            ///< the screen built from the file
    double settle;        ///< how long it takes to come up
    const char* button;   ///< a part still there that a player taps...
    double wait;          ///< ...and, this long after,
    int next;             ///< ...the screen it leads to
};

class DamagedSceneTest : public HomeTest, public ::testing::WithParamInterface<DamagedScene> {
protected:
    // Not HomeTest's start: the game plays on a copy of the demo package (links to its files)
    // with the one file edited.
    void SetUp() override {
        GameTest::SetUp();  // NOLINT(bugprone-parent-virtual-call): see above
        ASSERT_NO_FATAL_FAILURE(expectDemoPackage(GetParam().file));
        const std::filesystem::path copy = dataDir().parent_path() / "package";
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(packageDir()))
            if (entry.path().filename() != GetParam().file)
                std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
        writeWithout(GetParam().file, GetParam().removed, copy);
        director().getFileUtils().setAssetRoot(copy.string());
        launch();
        frames(1);
    }
    static void writeWithout(const std::string& file, const std::string& removed, const std::filesystem::path& into) {
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(packageDir() + "/" + file));
        auto& children = scene["root"]["children"];
        const auto before = children.size();
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [&](const nlohmann::json& child) { return child.value("name", "") == removed; }),
                       children.end());
        ASSERT_LT(children.size(), before) << file << " has no '" << removed << "' to take away";
        std::ofstream(into / file) << scene.dump();
    }
    /// The screen's foreground, built from the file.
    static eng::Node* foreground() {
        MivoBaseView* view = shown<MivoBaseView>();
        return view ? view->getUINode() : nullptr;
    }
};

TEST_P(DamagedSceneTest, OneLineNamesFileAndPartAndTheScreenGoesOn) {
    const DamagedScene& c = GetParam();
    eng::testing::LogCapture log;
    open(c.scene);
    advance(c.settle);
    // Taps on nothing: each makes the screen look its parts up again.
    for (int i = 0; i < 3; ++i) tap(eng::Vec2{384, 2});
    ASSERT_EQ(scene(), c.scene);
    ASSERT_NE(foreground(), nullptr);
    eng::Node* button = foreground()->getChildByName(c.button);
    ASSERT_NE(button, nullptr);
    tap(button);
    advance(c.wait);
    EXPECT_EQ(scene(), c.next);

    const std::vector<std::string> lines = log.errorLines();
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[0] + "\n... and more");
    EXPECT_NE(lines[0].find(std::string("'") + c.file + "'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string("no node '") + c.removed + "'"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DamagedSceneTest,
    ::testing::Values(DamagedScene{"TitleWithoutMoreGames", "kaichang.csb", "moregame", SCENE_HOME, 3.5, "start", 0.3, SCENE_MAP},
                      DamagedScene{"TitleWithoutCommon", "kaichang.csb", "common", SCENE_HOME, 3.5, "start", 0.3, SCENE_MAP},
                      DamagedScene{"MapWithoutStations", "ditu.csb", "step", SCENE_MAP, 0.5, "jiangbei", 1, SCENE_TROPHY}),
    [](const ::testing::TestParamInfo<DamagedScene>& row) { return row.param.label; });

}  // namespace
}  // namespace home::testing
