// Reading skeleton and atlas files: what the fixture rig holds, the defaults, and broken files.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/skeleton/atlas_json.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_json.h"
#include "tests/engine-skeleton/skeleton_fixture.h"

namespace eng {
namespace {

TEST(SkeletonFiles, ReadsBonesSlotsAndDefaultSkin) {
    Result<SkeletonData> data = loadSkeletonData(fixtureFiles(), "rig_ske.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "rig");
    // Sizes are asserted before elements are read, here and below, because indexing past the end
    // of a vector is undefined.
    ASSERT_EQ(data->armatures.size(), 2u);
    const Armature& rig = data->armatures[0];

    ASSERT_EQ(rig.bones.size(), 3u);
    // Parents are stored as indexes into the same bone list, with -1 for a bone that has none.
    EXPECT_EQ(rig.bones[0].parent, -1);
    EXPECT_EQ(rig.bones[1].parent, 0);
    EXPECT_EQ(rig.bones[2].parent, 1);
    // The file's y-down value is kept as read; evaluatePose does the flip, so flipping here too
    // would undo it.
    EXPECT_FLOAT_EQ(rig.bones[0].transform.y, 50);
    EXPECT_FLOAT_EQ(rig.bones[2].transform.scX, 2);
    EXPECT_FLOAT_EQ(rig.bones[2].transform.scY, 1);  // absent scale is 1

    ASSERT_EQ(rig.slots.size(), 3u);
    EXPECT_EQ(rig.slots[2].bone, 2);
    // Alpha comes first: the display shows this slot at opacity 128 with the tint (255, 128, 0).
    EXPECT_EQ(rig.slots[0].color, (SlotColor{0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(rig.slots[1].color, SlotColor{});

    // The skin named "" wins over the first one.
    ASSERT_EQ(rig.slots[0].displays.size(), 1u);
    EXPECT_EQ(rig.slots[0].displays[0].name, "body");
    // In y-down terms 1.0 is the bottom edge, so this is the bottom centre; posing turns it into
    // the anchor (0.5, 0).
    EXPECT_EQ(rig.slots[0].displays[0].pivot, Vec2(0.5f, 1.0f));
    ASSERT_EQ(rig.slots[1].displays.size(), 2u);
    EXPECT_EQ(rig.slots[1].displays[0].pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(rig.slots[1].displays[1].name, "parts/arm2");  // "path" names the picture
}

TEST(SkeletonFiles, ReadsAnimationsWithFrameStartsAndTweenFlags) {
    Result<SkeletonData> data = loadSkeletonData(fixtureFiles(), "rig_ske.json");
    ASSERT_TRUE(data);
    const Armature& rig = data->armatures[0];
    ASSERT_EQ(rig.animations.size(), 3u);
    EXPECT_EQ(rig.findAnimation("spin"), 1);
    // A stored 0 means looping for ever, so it must not be taken for a missing count.
    EXPECT_EQ(rig.animations[1].playTimes, 0);
    EXPECT_EQ(rig.animations[2].playTimes, 3);

    const Timeline<Vec2>& move = rig.animations[0].bones[0].translate;
    ASSERT_EQ(move.size(), 3u);
    // Starts are counted in frames, not seconds, and each is the sum of the durations before it:
    // 4, then 4 + 6 = 10.
    EXPECT_FLOAT_EQ(move[1].start, 4);
    EXPECT_FLOAT_EQ(move[2].start, 10);
    EXPECT_FALSE(move[0].tweened);  // no tweenEasing: hold
    // The flag describes the span that begins at its key, so frames 4 to 10 tween while 0 to 4
    // hold. An easing of 0 has to be told apart from an absent or null one, which a plain test for
    // non-zero would not do.
    EXPECT_TRUE(move[1].tweened);   // 0: linear
    EXPECT_TRUE(rig.animations[0].bones[2].scale[0].tweened);  // other easings play linear
    EXPECT_FALSE(rig.animations[2].bones[0].translate[0].tweened);  // null: hold
}

TEST(SkeletonFiles, FrameRateComesFromArmatureThenSkeletonThenDefault) {
    Result<SkeletonData> data = loadSkeletonData(fixtureFiles(), "rig_ske.json");
    ASSERT_TRUE(data);
    // The rate belongs to each armature, since two in one file can differ. Playback needs it to
    // turn seconds into frames: 0.4 s at 10 a second is frame 4.
    EXPECT_FLOAT_EQ(data->armatures[0].frameRate, 10);
    EXPECT_FLOAT_EQ(data->armatures[1].frameRate, 20);

    // Neither the skeleton nor the armature gives a rate here, which leaves the default of 24.
    Result<SkeletonData> bare =
        parseSkeletonData(R"({"armature":[{"name":"a","bone":[{"name":"b"}]}]})", "bare_ske.json");
    ASSERT_TRUE(bare);
    EXPECT_FLOAT_EQ(bare->armatures[0].frameRate, 24);
}

TEST(SkeletonFiles, BrokenSkeletonsFailWithAStatusNamingTheFile) {
    struct Case {
        const char* what;
        const char* json;
        const char* hint;
    };
    // Each hint is a piece of text the message must contain. A parent has to be listed before its
    // child, so "b" naming a later "a" fails even though "a" exists. 1e400 does not fit a double
    // and fails as JSON, whereas 1e300 fits and is clamped instead.
    const Case cases[] = {
        {"not JSON", R"({"armature": [)", "not valid JSON"},
        {"not an object", R"([1, 2])", "top level"},
        {"no armature", R"({"armature": []})", "armature"},
        {"no bones", R"({"armature": [{"name": "a"}]})", "bone"},
        {"unknown parent", R"({"armature": [{"bone": [{"name": "a"}, {"name": "b", "parent": "ghost"}]}]})",
         "ghost"},
        {"parent after child", R"({"armature": [{"bone": [{"name": "b", "parent": "a"}, {"name": "a"}]}]})",
         "before"},
        {"slot on unknown bone", R"({"armature": [{"bone": [{"name": "a"}], "slot": [{"name": "s", "parent": "x"}]}]})",
         "\"x\""},
        {"number beyond double", R"({"armature": [{"bone": [{"name": "a", "length": 1e400}]}]})", "not valid JSON"},
        {"deep nesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1e999", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        Result<SkeletonData> data = parseSkeletonData(c.json, "broken_ske.json");
        // Captured text is taken back before the checks, as GoogleTest allows only one stderr
        // capture at a time and the next round starts another.
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(data);
        EXPECT_EQ(data.status().code(), StatusCode::Malformed);
        EXPECT_EQ(countErrorLines(log), 0) << "the reader leaves the logging to its caller: " << log;
        const std::string& message = data.status().message();
        // Searching backwards from position 0 can match only at the very start, so this asks for
        // the file name as a prefix.
        EXPECT_EQ(message.rfind("broken_ske.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.hint), std::string::npos) << message;
    }
}

TEST(SkeletonFiles, MissingFilesAreNotFoundAndNamed) {
    for (const char* name : {"nowhere_ske.json", "nowhere_tex.json"}) {
        SCOPED_TRACE(name);
        // Held by value, because the Result it comes from is a temporary that is gone after this
        // statement.
        const Status status = std::string(name).ends_with("_ske.json")
                                  ? loadSkeletonData(fixtureFiles(), name).status()
                                  : loadTextureAtlasData(fixtureFiles(), name).status();
        // A file that cannot be found has its own code, so callers can tell it from one that was
        // read but is Malformed.
        EXPECT_EQ(status.code(), StatusCode::NotFound);
        EXPECT_NE(status.message().find(name), std::string::npos) << status.message();
        EXPECT_NE(status.message().find("search paths"), std::string::npos) << status.message();
    }
}

TEST(SkeletonFiles, HugeNumbersAreClampedToTheFieldsRange) {
    Result<SkeletonData> data = parseSkeletonData(
        R"({"armature": [{"bone": [{"name": "a", "length": 1e300, "transform": {"x": -1e300}}],
                          "slot": [{"name": "s", "parent": "a", "displayIndex": 1e300}]}]})",
        "huge_ske.json");
    ASSERT_TRUE(data);
    const Armature& armature = data->armatures[0];
    // 1e300 is a valid double but far above the largest float, about 3.4e38. The limit has to be
    // applied before the conversion, since converting an out-of-range double to float or int is
    // undefined in C++.
    EXPECT_EQ(armature.bones[0].length, std::numeric_limits<float>::max());
    EXPECT_EQ(armature.bones[0].transform.x, -std::numeric_limits<float>::max());
    // This slot lists no displays, so a stored index is no proof that such a display exists.
    EXPECT_EQ(armature.slots[0].displayIndex, std::numeric_limits<int>::max());
}

TEST(SkeletonFiles, HugeAnglesAreHeldToASaneRangeSoEveryPoseStaysFinite) {
    // 1e300 degrees would clamp to the float range, and turning that to radians overflows.
    Result<SkeletonData> data = parseSkeletonData(
        R"({"armature": [{"bone": [{"name": "a", "transform": {"skX": 1e300, "skY": -1e300}}],
                          "animation": [{"name": "spin", "duration": 2,
                                         "bone": [{"name": "a", "rotateFrame": [{"duration": 1, "tweenEasing": 0,
                                                                                 "rotate": 1e300},
                                                                                {"duration": 1, "rotate": -1e300}]}]}]}]})",
        "spin_ske.json");
    ASSERT_TRUE(data);
    const Armature& armature = data->armatures[0];
    // Angles stop at a limit of their own, below the largest float that lengths and positions may
    // reach, and keep their sign.
    EXPECT_EQ(armature.bones[0].transform.skX, float(kMaxAngleDegrees));
    EXPECT_EQ(armature.bones[0].transform.skY, -float(kMaxAngleDegrees));
    ASSERT_EQ(armature.animations.size(), 1u);
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f}) {
        const Pose pose = evaluatePose(armature, &armature.animations[0], t, 0);
        ASSERT_EQ(pose.bones.size(), 1u);
        const AffineTransform& m = pose.bones[0];
        // The sine or cosine of an infinite angle is not a number, and a child bone would inherit
        // it through its parent's matrix, so all six entries are checked.
        EXPECT_TRUE(std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
                    std::isfinite(m.tx) && std::isfinite(m.ty))
            << "at " << t << " s";
    }
}

TEST(AtlasFiles, ReadsRectanglesAndUntrimmedFrames) {
    Result<TextureAtlasData> atlas = loadTextureAtlasData(fixtureFiles(), "rig_tex.json");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "rig");
    EXPECT_EQ(atlas->imagePath, "rig_tex.png");
    EXPECT_FLOAT_EQ(atlas->width, 64);
    ASSERT_EQ(atlas->subTextures.size(), 4u);

    const SubTexture* arm = atlas->find("arm");
    ASSERT_TRUE(arm);
    // The rectangle is the trimmed picture's place in the atlas image. The negative offsets put it
    // 1 in from the left and 2 down inside the 20 x 10 frame, leaving 20 - 1 - 16 = 3 empty on the
    // right and none below.
    EXPECT_EQ(arm->rect(), Rect(40, 0, 16, 8));
    EXPECT_FLOAT_EQ(arm->frameX, -1);
    EXPECT_FLOAT_EQ(arm->frameY, -2);
    EXPECT_EQ(arm->frameSize(), Size(20, 10));

    const SubTexture* body = atlas->find("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->frameSize(), Size(40, 20));  // untrimmed: the frame is the rectangle
    EXPECT_FLOAT_EQ(body->frameX, 0);
    EXPECT_FALSE(body->rotated);
    // The name is matched whole, slash included, and is the same text the skeleton's display
    // carries.
    EXPECT_TRUE(atlas->find("parts/arm2"));
    EXPECT_FALSE(atlas->find("ghost"));
}

TEST(AtlasFiles, BrokenAtlasFailsAndABadEntryIsSkipped) {
    const struct {
        const char* json;
        const char* hint;
    } broken[] = {
        {"{", "not valid JSON"},
        {R"([])", "top level"},
        {R"({"SubTexture": []})", "imagePath"},
        {R"({"imagePath": "a.png"})", "SubTexture"},
        {R"({"imagePath": "a.png", "width": 1e400, "SubTexture": []})", "not valid JSON"},
    };
    // Faults that concern the whole file fail the parse, even when the list of pictures is merely
    // absent; an empty name list is not among those errors.
    for (const auto& c : broken) {
        SCOPED_TRACE(c.json);
        testing::internal::CaptureStderr();
        Result<TextureAtlasData> atlas = parseTextureAtlasData(c.json, "broken_tex.json");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(atlas);
        EXPECT_EQ(atlas.status().code(), StatusCode::Malformed);
        EXPECT_EQ(countErrorLines(log), 0) << "the reader leaves the logging to its caller: " << log;
        EXPECT_EQ(atlas.status().message().rfind("broken_tex.json: ", 0), 0u) << atlas.status().message();
        EXPECT_NE(atlas.status().message().find(c.hint), std::string::npos) << atlas.status().message();
    }

    testing::internal::CaptureStderr();
    // "flat" has a width but no height, so it covers no area and is left out while "ok" is kept.
    Result<TextureAtlasData> atlas = parseTextureAtlasData(
        R"({"imagePath": "a.png", "SubTexture": [{"name": "flat", "width": 4}, {"name": "ok", "width": 2, "height": 2}]})",
        "partly_tex.json");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->subTextures.size(), 1u);
    EXPECT_TRUE(atlas->find("ok"));
    // The parse succeeds, so no status can carry the news of the skipped entry; the reader logs it
    // itself, unlike the failures above.
    EXPECT_EQ(countErrorLines(log), 1) << log;
    EXPECT_NE(log.find("flat"), std::string::npos);
}

}  // namespace
}  // namespace eng
