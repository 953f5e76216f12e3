/*
 * Checks how scene files in JSON become node trees. Each test writes a file under the asset root,
 * builds it through the engine's SceneReader and compares the nodes with what the file says, or
 * the log with the errors it should cause. The reader parses a file once and keeps the result,
 * failures included, while each createNode call builds new nodes from it. Tests that rewrite a
 * file therefore depend on whether the cache was cleared or the engine restarted in between. A log
 * capture has to start before the call whose errors it counts.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/label.h"
#include "engine/media/texture_cache.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/loading_bar.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

using testing::LogCapture;

class SceneReaderTest : public testing::AssetTest {
protected:
    // Looked up on each call and not stored, because the reader belongs to the current engine and
    // is replaced with it.
    static SceneReader& reader() { return Engine::current()->sceneReader(); }
    /// A scene file around a root node given as JSON.
    static std::string scene(const std::string& root, int duration = 0) {
        // Wraps the root in the header that the reader asks for, so a test that wants a wrong
        // format or version has to write its JSON in full.
        return R"({"format": "tessaluna-scene", "version": 1, "canvas": [768, 1024], "duration": )" +
               std::to_string(duration) + R"(, "root": )" + root + "}";
    }
    // Measures as in the label test but with a line height of 10: "AA A" is 9 + 9 + 5 + 9 = 32
    // wide and 10 high.
    void writeFont() {
        writePicture("fonts/digits.png", 64, 64);
        writeFile("fonts/digits.fnt",
                  "info face=\"T\" size=10\n"
                  "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n"
                  "page id=0 file=\"digits.png\"\n"
                  "chars count=2\n"
                  "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n");
    }
};

TEST_F(SceneReaderTest, BuildsEveryNodeTypeWithTheFileProperties) {
    writePicture("a.png", 20, 10);
    writeFont();
    // Properties are left out on purpose in several parts, so that the checks below cover defaults
    // as well as values from the file.
    writeFile("ui.csb", scene(R"({"name": "root", "size": [768, 1024], "children": [
        {"type": "sprite", "name": "pic", "tag": 7, "picture": "a.png", "position": [10, 20], "scale": 2,
         "rotation": 30, "skew": [5, 6], "opacity": 100, "color": [255, 0, 10], "visible": false},
        {"type": "sprite", "name": "sized", "picture": "a.png", "size": [50, 40], "anchor": [0, 1]},
        {"type": "label", "name": "num", "font": "fonts/digits.fnt", "text": "AA A"},
        {"type": "layer", "name": "panel"},
        {"type": "node", "name": "box", "size": [30, 40], "scale": [1, 3]},
        {"type": "particle", "name": "sparks", "particle": "missing.plist"},
        {"type": "loadingbar", "name": "progress", "picture": "a.png", "percent": 40}
    ]})"));
    LogCapture quiet;  // the particle file is missing on purpose
    Node* root = reader().createNode("ui.csb");
    // Ends the capture and drops its lines. Google Test allows one stderr capture at a time, so a
    // capture left open would block the next one.
    quiet.errorLines();

    ASSERT_EQ(root->getChildrenCount(), 7u);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(768, 1024));
    // The root names no type and no anchor: it becomes a plain node anchored at its lower left
    // corner, unlike the sprites and labels below.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));

    auto* pic = dynamic_cast<Sprite*>(root->getChildByName("pic"));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getTag(), 7);
    EXPECT_EQ(pic->getPosition(), Vec2(10, 20));
    // A single number for scale sets both axes; the box further down gives them separately as [1,
    // 3].
    EXPECT_EQ(pic->getScaleX(), 2);
    EXPECT_EQ(pic->getScaleY(), 2);
    EXPECT_EQ(pic->getRotation(), 30);
    EXPECT_EQ(pic->getSkewX(), 5);
    EXPECT_EQ(pic->getSkewY(), 6);
    EXPECT_EQ(pic->getOpacity(), 100);
    EXPECT_EQ(pic->getColor(), (Color3B{255, 0, 10}));
    EXPECT_FALSE(pic->isVisible());
    // Neither anchor nor size is in the file, so the sprite keeps its centre anchor and takes its
    // size from the 20 x 10 picture.
    EXPECT_EQ(pic->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(pic->getContentSize(), Size(20, 10));
    EXPECT_NE(pic->getTexture(), nullptr);

    Node* sized = root->getChildByName("sized");
    // A size in the file wins over the size of the picture.
    EXPECT_EQ(sized->getContentSize(), Size(50, 40));
    EXPECT_EQ(sized->getAnchorPoint(), Vec2(0, 1));

    auto* label = dynamic_cast<Label*>(root->getChildByName("num"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "AA A");
    EXPECT_EQ(label->getContentSize(), Size(32, 10));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    Node* panel = root->getChildByName("panel");
    EXPECT_STREQ(panel->getTypeName(), "layer");
    EXPECT_TRUE(panel->isIgnoreAnchorPointForPosition());
    // A layer without a size covers the window, and its position ignores the anchor.
    EXPECT_EQ(panel->getContentSize(), director().getWinSize());

    Node* box = root->getChildByName("box");
    EXPECT_STREQ(box->getTypeName(), "node");
    EXPECT_EQ(box->getContentSize(), Size(30, 40));
    EXPECT_EQ(box->getScaleY(), 3);
    // A part without a tag gets the invalid tag and not 0, so a search by tag 0 cannot find it by
    // accident.
    EXPECT_EQ(box->getTag(), Node::kInvalidTag);

    // The node is made although its particle file is missing, so game code that looks it up by
    // name still finds it.
    EXPECT_STREQ(root->getChildByName("sparks")->getTypeName(), "particle");

    auto* bar = dynamic_cast<LoadingBar*>(root->getChildByName("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40);
    // Without a size of its own the bar is as large as its whole picture; the 40 percent does not
    // shrink it.
    EXPECT_EQ(bar->getContentSize(), Size(20, 10));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SceneReaderTest, SiblingsAreOrderedByZThenFileOrder) {
    writeFile("z.csb", scene(R"({"children": [{"name": "top", "z": 5}, {"name": "first"}, {"name": "under", "z": -1},
                                              {"name": "second"}]})"));
    Node* root = reader().createNode("z.csb");
    std::vector<std::string> names;
    // The children are read straight after the build, without a visit, so they must already be in
    // drawing order here.
    for (Node* child : root->getChildren()) names.push_back(child->getName());
    // By z the order is -1, 0, 0, 5. "first" and "second" share the default 0 and keep their order
    // in the file.
    EXPECT_EQ(names, (std::vector<std::string>{"under", "first", "second", "top"}));
    EXPECT_EQ(root->getChildByName("top")->getLocalZOrder(), 5);
}

TEST_F(SceneReaderTest, AFilterLeavesOutTheTopLevelPartsItTurnsDownWithTheirPictures) {
    for (const char* picture : {"one.png", "two.png", "inner.png", "plain.png"}) writePicture(picture, 8, 8);
    writeFile("sets.csb", scene(R"({"children": [
        {"type": "sprite", "name": "set1", "tag": 1, "picture": "one.png"},
        {"type": "sprite", "name": "set2", "tag": 2, "picture": "two.png",
         "children": [{"type": "sprite", "name": "inner", "tag": 1, "picture": "inner.png"}]},
        {"type": "sprite", "name": "plain", "picture": "plain.png"}]})"));
    // The filter returns true for parts to keep. "plain" has no tag, which does not count as 1, so
    // it stays.
    Node* root = reader().createNode("sets.csb", [](const SceneNodeDef& part) { return part.tag != 1; });
    EXPECT_EQ(root->getChildByName("set1"), nullptr);
    ASSERT_NE(root->getChildByName("set2"), nullptr);
    EXPECT_NE(root->getChildByName("set2")->getChildByName("inner"), nullptr) << "only the root's children are judged";
    EXPECT_NE(root->getChildByName("plain"), nullptr);
    TextureCache& textures = Engine::current()->textures();
    // getTextureForKey only looks in the cache and loads nothing, so null proves that the build
    // never asked for the picture.
    EXPECT_EQ(textures.getTextureForKey("one.png"), nullptr) << "a part left out loads no picture";
    EXPECT_NE(textures.getTextureForKey("two.png"), nullptr);
    // The parsed file is whole: an unfiltered build has every part.
    EXPECT_NE(reader().createNode("sets.csb")->getChildByName("set1"), nullptr);
}

TEST_F(SceneReaderTest, AMissingPictureLeavesAnEmptySpriteAndIsReportedOnce) {
    // Two sprites share the missing picture, to show that the error is counted per file and not
    // per sprite.
    writeFile("holes.csb", scene(R"({"children": [{"type": "sprite", "name": "a", "picture": "gone.png"},
                                                  {"type": "sprite", "name": "b", "picture": "gone.png"}]})"));
    LogCapture log;
    Node* root = reader().createNode("holes.csb");
    const auto errors = log.errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gone.png"), std::string::npos);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildByName("a"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // With no picture and no size in the file there is nothing to measure, so the size is zero.
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

TEST_F(SceneReaderTest, AFileThatCannotBeReadGivesAnEmptyNodeAndOneErrorNamingIt) {
    struct Case {
        const char* file;
        std::string bytes;  // empty: the file is not written
        const char* expected;
    };
    // Each case fails at a different stage: not JSON, no format mark, a version too new, a
    // property of the wrong type, keys out of order, no file at all. The binary case passes its
    // length of 10 because it starts with a null byte, where a plain C string would end. The key
    // frames 5 and 2 both lie within the duration of 10, so only their order is wrong.
    const Case cases[] = {
        {"binary.csb", std::string("\0\1\2\3CSB\xff\xfe\x80", 10), "not a scene file"},
        {"other.json", R"({"hello": [1, 2]})", "\"format\": \"tessaluna-scene\""},
        {"future.csb", R"({"format": "tessaluna-scene", "version": 2, "root": {}})", "version 2"},
        {"typo.csb", scene(R"({"name": "root", "children": [{"name": "star", "position": "left"}]})"),
         "node 'root/star': 'position'"},
        {"keys.csb", scene(R"({"timeline": {"opacity": [{"frame": 5, "value": 1}, {"frame": 2, "value": 0}]}})", 10),
         "increasing frame order"},
        {"absent.csb", "", "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.bytes.empty()) writeFile(c.file, c.bytes);
        // A new capture for each case, closed by errorLines() before the next turn starts another.
        LogCapture log;
        Node* node = reader().createNode(c.file);
        // No timeline comes from a file that failed, and asking for one adds no second error.
        EXPECT_EQ(reader().createTimeline(c.file, false), nullptr);
        Node* again = reader().createNode(c.file);
        const auto errors = log.errorLines();
        ASSERT_EQ(errors.size(), 1u) << "reported once, however often it is asked for";
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        // Callers get a usable empty node and never null, on the first call as well as on the
        // later one that finds the failure already known.
        for (Node* n : {node, again}) {
            ASSERT_NE(n, nullptr);
            EXPECT_STREQ(n->getTypeName(), "node");
            EXPECT_EQ(n->getChildrenCount(), 0u);
        }
    }
}

TEST_F(SceneReaderTest, AFileIsParsedOnceAndEveryCallBuildsAFreshTree) {
    writeFile("once.csb", scene(R"({"children": [{"name": "first", "position": [1, 2]}]})"));
    Node* a = reader().createNode("once.csb");
    const auto parsed = reader().load("once.csb");
    // Changes the file behind the reader's back: reading it again would give "rewritten" and no
    // "first".
    writeFile("once.csb", scene(R"({"children": [{"name": "rewritten"}]})"));
    Node* b = reader().createNode("once.csb");

    // The same parsed object comes back, not merely an equal one.
    EXPECT_EQ(reader().load("once.csb"), parsed);
    ASSERT_NE(b->getChildByName("first"), nullptr) << "the cached parse is used";
    EXPECT_NE(a, b);
    EXPECT_NE(a->getChildByName("first"), b->getChildByName("first"));
    // Moving a node in one tree must leave the other tree, and the parse both were built from,
    // untouched.
    a->getChildByName("first")->setPosition(50, 50);
    EXPECT_EQ(b->getChildByName("first")->getPosition(), Vec2(1, 2));

    // From here on the file is read again, so the new content shows.
    reader().clearCache();
    EXPECT_NE(reader().createNode("once.csb")->getChildByName("rewritten"), nullptr);
}

TEST_F(SceneReaderTest, TheReaderGoesWithTheDirector) {
    writeFile("a.csb", scene(R"({"name": "a"})"));
    const auto parsed = Engine::current()->sceneReader().load("a.csb");
    tessaluna::testing::restartEngine();
    // The new engine knows nothing of the test's folder, so the asset root is set again; the
    // folder itself is still on disk until TearDown.
    director().getFileUtils().setAssetRoot(root_.string());
    EXPECT_NE(Engine::current()->sceneReader().load("a.csb"), parsed) << "a new director starts with a new cache";
}

}  // namespace
}  // namespace eng
