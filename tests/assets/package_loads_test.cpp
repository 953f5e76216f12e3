// The generated demo package reads cleanly with the engine's own readers, and the painting
// canvases match their targets in size and fade in and out without going grey.
#include <gtest/gtest.h>

#include "engine/media/bmfont.h"
#include "engine/media/image.h"
#include "engine/media/particle_config.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/scene_file.h"
#include "engine/skeleton/atlas_json.h"
#include "engine/skeleton/skeleton_json.h"
#include "painting/clear_blend.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the files of the generated package back through the engine's own parsers and image
// decoder, and checks what comes out. Four tests take their files from manifest.txt by extension,
// so a new scene, font, particle or JSON file is covered without touching this code; the two
// canvas tests name their pictures themselves. The fixture stops a test when there is no manifest,
// since an empty list would let the loops pass without checking anything. A failed decode is
// reported at once and gives an empty image, which the callers have to allow for.
const fs::path kAssetsDir = fs::path(TESSALUNA_BINARY_DIR) / "assets";

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so the failure shows up in the parser's result.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The extension is compared whole, dot included, so ".json" picks up both the "_ske.json" and the
// "_tex.json" files. The names stay relative to kAssetsDir, in manifest order.
std::vector<std::string> manifestWithExtension(const std::string& ext) {
    std::vector<std::string> files;
    std::ifstream in(kAssetsDir / "manifest.txt");
    for (std::string line; std::getline(in, line);) {
        if (fs::path(line).extension() == ext) files.push_back(line);
    }
    return files;
}

// EXPECT is used because an ASSERT can't return from a function that gives back a value. The test
// therefore goes on with an empty image after a failure.
eng::Image decode(const std::string& name) {
    std::ifstream in(kAssetsDir / name, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    eng::Result<eng::Image> image = eng::decodeImage(bytes);
    EXPECT_TRUE(image) << name << ": " << image.status().message();
    return image.valueOr({});
}

class GeneratedPackage : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(fs::is_regular_file(kAssetsDir / "manifest.txt"))
            << "no asset package in " << kAssetsDir << "; build the 'assets' target first";
        files_.setAssetRoot(kAssetsDir.string());
        for (const char* path : {"common", "sound", "particle"}) files_.addSearchPath(path);
    }
    // Used by the particle test alone; the other tests open paths under kAssetsDir directly.
    eng::FileUtils files_;
};

TEST_F(GeneratedPackage, EverySceneFileParses) {
    std::vector<std::string> scenes = manifestWithExtension(".csb");
    EXPECT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        auto scene = eng::parseSceneFile(readText(kAssetsDir / name));
        // The parsed scene isn't used further, so EXPECT is enough and one run reports every
        // broken file.
        EXPECT_TRUE(scene) << name << ": " << scene.status().message();
    }
}

TEST_F(GeneratedPackage, EveryFontParsesWithItsPageAndDigits) {
    for (const std::string& name : manifestWithExtension(".fnt")) {
        auto font = eng::parseBMFont(readText(kAssetsDir / name), name);
        // Fatal, because the lines below dereference the font. The fonts after a broken one are
        // then not checked.
        ASSERT_TRUE(font) << name << ": " << font.status().message();
        EXPECT_GT(font->lineHeight, 0) << name;
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_TRUE(font->glyphs.count(digit)) << name;
        // decode() joins the page name to kAssetsDir, so the parser has to return page paths
        // relative to the asset root, not to the font's folder.
        for (const auto& [id, page] : font->pages) EXPECT_FALSE(decode(page).empty()) << name << " page " << page;
    }
}

TEST_F(GeneratedPackage, EveryParticleFileParsesAndFindsItsPicture) {
    for (const std::string& name : manifestWithExtension(".plist")) {
        auto config = eng::parseParticleConfig(readText(kAssetsDir / name));
        ASSERT_TRUE(config) << name << ": " << config.status().message();
        EXPECT_GT(config->emissionRate(), 0) << name;
        // The config's own full path goes in as well as the search paths, so the picture is looked
        // up from where the particle file really lies.
        EXPECT_FALSE(eng::loadParticleTexture(*config, files_.fullPathForFilename(name), &files_).empty()) << name;
    }
}

TEST_F(GeneratedPackage, EveryHairSkeletonHasABoneTreeAndALoopingAnimation) {
    for (const std::string& name : manifestWithExtension(".json")) {
        const std::string text = readText(kAssetsDir / name);
        // A JSON file without this suffix is taken for a skeleton, so another kind of JSON in the
        // package would fail here until it gets a branch of its own.
        if (name.ends_with("_tex.json")) {
            auto atlas = eng::parseTextureAtlasData(text, name);
            ASSERT_TRUE(atlas) << atlas.status().message();
            EXPECT_FALSE(atlas->subTextures.empty()) << name;
            continue;
        }
        auto skeleton = eng::parseSkeletonData(text, name);
        ASSERT_TRUE(skeleton) << skeleton.status().message();
        // Together with the check above, this makes front() below valid.
        ASSERT_EQ(skeleton->armatures.size(), 1u) << name;
        const eng::Armature& armature = skeleton->armatures.front();
        // Hair has a back, a fringe and two locks at least; a dress or skirt one swaying part.
        const bool hair = name.find("toufa") != std::string::npos;
        EXPECT_GE(armature.slots.size(), hair ? 4u : 1u) << name;
        ASSERT_FALSE(armature.animations.empty()) << name;
        EXPECT_GT(armature.durationSeconds(armature.animations.front()), 0) << name;
    }
}

TEST_F(GeneratedPackage, PaintingCanvasesMatchTheirTargetsInSize) {
    const std::pair<const char*, const char*> pairs[] = {
        {"1/2/lian0.png", "1/2/ximiannai2.png"}, {"1/2/lian0.png", "1/2/mianmo4.png"},
        {"1/2/lian0.png", "1/2/hufu5.png"},      {"1/2/yanshuang0.png", "1/2/yanshuang1.png"},
        {"1/2/lian0.png", "2/2/bai0.png"},       {"1/2/lian0.png", "1/2/zhexia0.png"},
    };
    for (const auto& [canvas, target] : pairs) {
        eng::Image a = decode(canvas), b = decode(target);
        // Two failed decodes would give two equal empty images, so the size comparison alone would
        // pass.
        EXPECT_FALSE(a.empty()) << canvas;
        EXPECT_EQ(a.width, b.width) << canvas << " vs " << target;
        EXPECT_EQ(a.height, b.height) << canvas << " vs " << target;
    }
}

/// Brightness of a straight-alpha pixel laid over an opaque one.
double lumaOver(const uint8_t* top, const uint8_t* under) {
    // The lower pixel's alpha is not looked at, so callers must pass an opaque one. A top pixel
    // with alpha 0 gives the lower pixel's brightness whatever colour it holds; white at alpha 128
    // over black gives 128.
    const double a = top[3] / 255.0;
    double luma = 0;
    const double weight[] = {0.299, 0.587, 0.114};
    for (int c = 0; c < 3; ++c) luma += weight[c] * (top[c] * a + under[c] * (1 - a));
    return luma;
}

// The face canvas lies clear over the bare face, and its paint comes and goes by the clear rule,
// which blends every byte, colour and alpha alike: clear pixels that held black would grey the
// edge of every stroke. One pass between any two of its pictures must look no darker than both
// ends, but for a few faint outline pixels (a straight-alpha blend darkens those a little).
TEST_F(GeneratedPackage, FaceCanvasPaintFadesInAndOutWithoutGoingGrey) {
    const eng::Image bare = decode("1/2/lian.png");
    const std::pair<const char*, const char*> strokes[] = {
        {"1/2/lian0.png", "1/2/ximiannai2.png"}, {"1/2/lian0.png", "1/2/mianmo4.png"},
        {"1/2/lian0.png", "1/2/hufu5.png"},      {"1/2/ximiannai2.png", "1/2/lian0.png"},
        {"1/2/mianmo4.png", "1/2/lian0.png"},    {"1/2/ximiannai2.png", "1/2/mianmo4.png"},
        {"1/2/mianmo4.png", "1/2/hufu5.png"},
    };
    for (const auto& [from, to] : strokes) {
        const eng::Image start = decode(from), end = decode(to);
        // clearBytes runs over the full byte count of both buffers, and the loops below index all
        // the pictures with the bare face's width and height.
        ASSERT_EQ(start.pixels.size(), bare.pixels.size()) << from;
        ASSERT_EQ(end.pixels.size(), bare.pixels.size()) << to;
        // A copy, because the blend writes into its first buffer and the untouched start is still
        // needed for the comparison.
        eng::Image mid = start;
        painting::clearBytes(mid.pixels.data(), end.pixels.data(), mid.pixels.size());
        int facePixels = 0, greyed = 0;
        for (int y = 0; y < bare.height; ++y) {
            for (int x = 0; x < bare.width; ++x) {
                const uint8_t* under = bare.at(x, y);
                if (under[3] != 255) continue;  // only where the face is
                const double ends = std::min(lumaOver(start.at(x, y), under), lumaOver(end.at(x, y), under));
                ++facePixels;
                // The allowance is 8 brightness levels of 255: with ends of 180 and 200, a
                // midpoint below 172 counts as greyed.
                if (lumaOver(mid.at(x, y), under) < ends - 8) ++greyed;
            }
        }
        // Integer division: 200000 face pixels allow at most 199 greyed ones. Below 1000 face
        // pixels the limit is 0 and the check fails even with none greyed, so a bare face that
        // didn't decode can't pass.
        EXPECT_LT(greyed, facePixels / 1000) << from << " -> " << to << ": " << greyed << " of " << facePixels
                                             << " face pixels go grey halfway";
    }
    EXPECT_EQ(decode("1/2/lian0.png").at(bare.width / 2, bare.height / 2)[3], 0)
        << "the unpainted canvas hides the face";
}

}  // namespace
