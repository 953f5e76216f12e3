// A part the game looks up by name and the scene file lacks is a damaged package: one line names
// the file and the path, once per cause. Parts the file has (taken away by the game), nodes the
// game added itself and files that could not be read are not reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/scene/scene_reader.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

using testing::LogCapture;

constexpr const char* kPanelScene = R"({"format": "tessaluna-scene", "version": 1, "canvas": [768, 1024],
    "root": {"name": "root", "children": [
        {"name": "panel", "children": [{"name": "ok"}]},
        {"name": "panel", "children": [{"name": "cancel"}]}
    ]}})";

struct MissingPartCase {
    const char* label;
    const char* under;       ///< path of the parent from the root ("" = the root itself)
    const char* path;        ///< the part looked for
    bool gameTakesItAway;    ///< the game removes the part the file has before looking
    bool underGameNode;      ///< look under a node the game added to the tree
    const char* expected;    ///< text of the one line, or null for silence
    PartReach reach = PartReach::Path;
};

class MissingPartTest : public testing::AssetTest, public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(MissingPartTest, OneLineNamesFileAndPathOnlyWhenTheFileLacksThePart) {
    const MissingPartCase& c = GetParam();
    writeFile("ui.csb", kPanelScene);
    SceneReader& reader = Engine::current()->sceneReader();
    Node* root = reader.createNode("ui.csb");
    Node* parent = *c.under ? root->getChildByName(c.under) : root;
    ASSERT_NE(parent, nullptr);
    if (c.gameTakesItAway) parent->removeChildByName(c.path);
    if (c.underGameNode) {
        Node* added = Node::create();
        added->setName("extra");
        parent->addChild(added);
        parent = added;
    }

    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) reader.reportMissingPart(parent, c.path, c.reach);
    const std::vector<std::string> lines = log.errorLines();

    if (!c.expected) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        return;
    }
    ASSERT_EQ(lines.size(), 1u) << "once per cause, not once per look-up";
    EXPECT_NE(lines[0].find("'ui.csb'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("add it to the file"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingPartTest,
    ::testing::Values(
        MissingPartCase{"ChildOfTheRoot", "", "close", false, false, "no node 'close' under 'root'"},
        MissingPartCase{"DeepPath", "", "panel/back", false, false, "no node 'panel/back' under 'root'"},
        MissingPartCase{"UnderAPart", "panel", "back", false, false, "no node 'back' under 'root/panel'"},
        // "cancel" is in the second panel of that name: the file has the path.
        MissingPartCase{"InANamesake", "", "panel/cancel", false, false, nullptr},
        MissingPartCase{"TakenAwayByTheGame", "", "panel", true, false, nullptr},
        MissingPartCase{"UnderANodeTheGameAdded", "", "close", false, true, nullptr},
        // A name looked for at any depth: "cancel" lies two levels down in the file.
        MissingPartCase{"AtAnyDepthInTheFile", "", "cancel", false, false, nullptr, PartReach::AnyDepth},
        MissingPartCase{"AtNoDepth", "", "back", false, false, "no node 'back' under 'root'", PartReach::AnyDepth}),
    [](const ::testing::TestParamInfo<MissingPartCase>& row) { return row.param.label; });

using MissingPartOfFileTest = testing::AssetTest;

TEST_F(MissingPartOfFileTest, AnUnreadableFileIsReportedOnceAndItsPartsNotAtAll) {
    writeFile("broken.csb", "{ not json");
    SceneReader& reader = Engine::current()->sceneReader();
    LogCapture log;
    Node* root = reader.createNode("broken.csb");
    reader.reportMissingPart(root, "close");
    const std::vector<std::string> lines = log.errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'broken.csb'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("empty node"), std::string::npos) << lines[0];
}

TEST_F(MissingPartOfFileTest, ANodeOfNoFileIsNotJudged) {
    Node* loose = Node::create();
    LogCapture log;
    Engine::current()->sceneReader().reportMissingPart(loose, "close");
    EXPECT_TRUE(log.errorLines().empty());
}

}  // namespace
}  // namespace eng
