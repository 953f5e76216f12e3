// Hostile scene files: nesting, sibling counts and numbers beyond what the reader accepts are
// refused with a message, and the sibling bookkeeping stays linear in the file.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_file.h"

namespace eng {
namespace {

// Pastes `root` in unchecked, so a test can give the parser a root node with any content.
std::string sceneAround(const std::string& root) {
    return R"({"format": "tessaluna-scene", "version": 1, "root": )" + root + "}";
}

// Wraps a leaf in `depth` parents, so nested(60) is a chain of 61 nodes. The text is built in a
// loop, so 20000 levels cost this helper no stack.
std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "n", "children": [)";
        close += "]}";
    }
    return open + R"({"name": "leaf"})" + close;
}

// EXPECT_FALSE does not stop the test, so in the table below one case that parses after all does
// not hide the cases behind it.
std::string refusal(const std::string& text) {
    auto parsed = parseSceneFile(text);
    EXPECT_FALSE(parsed);
    return parsed.status().message();
}

TEST(SceneLimitsTest, DeepNestingIsRefusedWithoutRecursingThroughIt) {
    auto parsed = parseSceneFile(sceneAround(nested(60)));
    EXPECT_TRUE(parsed) << parsed.status().message();
    EXPECT_NE(refusal(sceneAround(nested(65))).find("nested more than 64 deep"), std::string::npos);
    // At this depth the refusal has to come from counting levels, with the same message as just
    // past the limit, and not from running out of stack.
    EXPECT_NE(refusal(sceneAround(nested(20000))).find("nested more than 64 deep"), std::string::npos);
}

TEST(SceneLimitsTest, OutOfRangeNumbersAreRefusedNotCast) {
    const struct {
        const char* node;
        const char* message;
    } cases[] = {
        {R"({"z": 1e10})", "'z' must be a whole number"},
        {R"({"children": [{"z": 1e10}]})", "'z' must be a whole number"},
        {R"({"children": [{"z": -1e300}, {"z": 1}]})", "'z' must be a whole number"},
        {R"({"position": [1e30, 0]})", "'position' must lie within"},
        {R"({"scale": 1e300})", "'scale' must lie within"},
        {R"({"rotation": -1e12})", "'rotation' must lie within"},
        {R"({"timeline": {"rotation": [{"frame": 0, "value": 1e39}]}})", "'value' must lie within"},
        {R"({"tag": 3e9})", "'tag' must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_NE(refusal(sceneAround(c.node)).find(c.message), std::string::npos);
    }
    // 1e400 does not fit a double, so the text is refused as a whole, before 'duration' could get
    // a range message of its own.
    EXPECT_NE(refusal(R"({"format": "tessaluna-scene", "version": 1, "duration": 1e400, "root": {}})").find("not a scene file"),
              std::string::npos);
}

TEST(SceneLimitsTest, ManySiblingsKeepTheirNameRanks) {
    // Only nodes with a timeline appear in `animated`, so every sibling gets one track to make its
    // path visible to the checks.
    const std::string blink = R"("timeline": {"visible": [{"frame": 0, "value": true}]})";
    std::string children;
    const int count = 30000;
    for (int i = 0; i < count; ++i)
        children += std::string(i ? "," : "") + (i % 2 ? R"({"name": "b", )" : R"({"name": "a", "z": 1, )") + blink + "}";
    auto data = parseSceneFile(sceneAround(R"({"children": [)" + children + "]}"));
    ASSERT_TRUE(data) << data.status().message();
    ASSERT_EQ(data->animated.size(), size_t(count));
    // Every "b" (z 0) is drawn before every "a" (z 1); ranks count within each name.
    for (const AnimatedNode& node : data->animated) {
        const NodePathStep& step = node.path.at(0);
        // The 15000 "b" nodes take indices 0 to 14999, so their rank is the index itself. The "a"
        // nodes follow from 15000, so the one at 15002 has rank 2.
        const int rank = step.name == "b" ? step.index : step.index - count / 2;
        ASSERT_EQ(step.sameNameBefore, rank) << step.name << " at " << step.index;
        ASSERT_EQ(step.sameNameCount, count / 2);
    }

    std::string tooMany;
    // The children alone are one over the limit, and the root adds another node.
    for (int i = 0; i < 100001; ++i) tooMany += i ? ",{}" : "{}";
    EXPECT_NE(refusal(sceneAround(R"({"children": [)" + tooMany + "]}")).find("more than 100000 nodes"),
              std::string::npos);
}

}  // namespace
}  // namespace eng
