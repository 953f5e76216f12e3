// Particle files: values and defaults, and the picture from a file or embedded in the list.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine-media/fixture_encoding.h"
#include "engine/media/particle_config.h"
#include "engine/platform/file_utils.h"

namespace eng {
namespace {
using testing::base64;
using testing::compress;
namespace fs = std::filesystem;

// The body goes inside the dict unescaped, so callers must pass well-formed key and value
// elements.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n" + body + "</dict></plist>\n";
}

/// Deflates with a gzip (windowBits 31) or zlib (15) wrapper.
Image dot(uint8_t red) {
    // The red value marks which source a picture came from, so tests can tell by the pixels which
    // one was loaded. Alpha 200 is not opaque, so losing it would show as well.
    Image image = Image::blank(3, 2);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = red;
        image.pixels[i + 3] = 200;
    }
    return image;
}

std::vector<uint8_t> pngOf(const Image& image) {
    std::vector<uint8_t> bytes;
    // A function that returns a value cannot use ASSERT_TRUE, so a failure is recorded and the
    // bytes are returned as they are.
    EXPECT_TRUE(encodePng(image, bytes));
    return bytes;
}

class ParticleConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests in this fixture do not see each other's
        // pictures.
        dir_ = fs::path(::testing::TempDir()) / "engine-media-particles" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files from an earlier run are removed first; a leftover picture could be found where a
        // test expects none.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "particle");
        files_.setAssetRoot(dir_.string());
        // Relative to the asset root, this makes dir_/particle the only search path added here.
        files_.addSearchPath("particle");
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    FileUtils files_;
};

TEST_F(ParticleConfigTest, ReadsEveryKindOfValueAndIgnoresUnknownKeys) {
    // Numbers arrive as integer, real, string and boolean elements. The unknown configName and
    // someArray must be skipped with their values, or the keys after them would be paired wrongly.
    auto c = parseParticleConfig(plist(R"(
        <key>emitterType</key><integer>1</integer>
        <key>maxParticles</key><integer>120</integer>
        <key>duration</key><real>2.5</real>
        <key>particleLifespan</key><real>1.5</real>
        <key>angle</key><real>-90</real>
        <key>sourcePositionVariancey</key><string>7</string>
        <key>finishParticleSize</key><real>12</real>
        <key>rotationEndVariance</key><real>45</real>
        <key>startColorGreen</key><real>0.25</real>
        <key>finishColorVarianceAlpha</key><real>0.5</real>
        <key>blendFuncSource</key><integer>1</integer>
        <key>blendFuncDestination</key><integer>774</integer>
        <key>gravityy</key><real>-300</real>
        <key>tangentialAccelVariance</key><real>3</real>
        <key>rotatePerSecondVariance</key><real>9</real>
        <key>maxRadius</key><true/>
        <key>minRadius</key><false/>
        <key>configName</key><string>sparkle</string>
        <key>someArray</key><array><integer>1</integer></array>
        <key>textureFileName</key><string>star.png</string>
    )"));
    ASSERT_TRUE(c) << c.status().message();
    EXPECT_EQ(c->emitterType, ParticleEmitterType::Radial);
    EXPECT_EQ(c->maxParticles, 120);
    EXPECT_FLOAT_EQ(c->duration, 2.5f);
    // The rate is maxParticles over the lifespan: 120 / 1.5 = 80 a second.
    EXPECT_FLOAT_EQ(c->emissionRate(), 80.0f);
    EXPECT_FLOAT_EQ(c->angle, -90);
    EXPECT_FLOAT_EQ(c->sourcePositionVariance.y, 7);
    EXPECT_FLOAT_EQ(c->finishSize, 12);
    EXPECT_FLOAT_EQ(c->rotationEndVariance, 45);
    EXPECT_FLOAT_EQ(c->startColor.g, 0.25f);
    EXPECT_FLOAT_EQ(c->finishColorVariance.a, 0.5f);
    EXPECT_EQ(c->blendFuncSource, 1);
    EXPECT_EQ(c->blendFuncDestination, 774);
    EXPECT_FLOAT_EQ(c->gravity.y, -300);
    EXPECT_FLOAT_EQ(c->tangentialAccelVariance, 3);
    EXPECT_FLOAT_EQ(c->rotatePerSecondVariance, 9);
    // A boolean given for a number reads as 1 for true and 0 for false.
    EXPECT_FLOAT_EQ(c->maxRadius, 1);
    EXPECT_FLOAT_EQ(c->minRadius, 0);
    EXPECT_EQ(c->textureFileName, "star.png");
}

TEST_F(ParticleConfigTest, MissingKeysKeepTheirDefaults) {
    auto c = parseParticleConfig(plist("<key>maxParticles</key><integer>10</integer>"));
    ASSERT_TRUE(c);
    const ParticleConfig d;
    EXPECT_EQ(c->emitterType, ParticleEmitterType::Gravity);
    EXPECT_FLOAT_EQ(c->duration, ParticleConfig::kForever);
    EXPECT_FLOAT_EQ(c->finishSize, ParticleConfig::kKeepStartSize);
    EXPECT_EQ(c->startColor, (ParticleColor{1, 1, 1, 1}));
    EXPECT_EQ(c->startColorVariance, (ParticleColor{0, 0, 0, 0}));
    EXPECT_EQ(c->blendFuncSource, 770);
    EXPECT_EQ(c->blendFuncDestination, 771);
    EXPECT_FLOAT_EQ(c->emissionRate(), 0) << "no lifespan, no emission (and no division by zero)";
    EXPECT_TRUE(c->textureFileName.empty());
    EXPECT_TRUE(c->textureImageData.empty());
}

TEST_F(ParticleConfigTest, BrokenFilesFailWithAReason) {
    // The cases fail at different depths: text that is no XML, XML that never closes, well-formed
    // XML without a dict, and a proper list whose value is not a number.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "hello"},
        {"unclosed element", "<plist><dict><key>angle</key><real>3</real>"},
        {"no dict", "<plist version=\"1.0\"><array/></plist>"},
        {"not a number", plist("<key>angle</key><real>north</real>")},
    };
    for (const auto& [name, text] : cases) {
        auto parsed = parseParticleConfig(text);
        EXPECT_FALSE(parsed) << name;
        EXPECT_FALSE(parsed.status().message().empty()) << name;
    }
}

TEST_F(ParticleConfigTest, TexturePrefersTheFileBesideTheListThenTheSearchPaths) {
    // SetUp creates only the particle folder, so the folder for the list has to be made here.
    fs::create_directories(dir_ / "fx");
    ASSERT_TRUE(savePng(dot(10), path("fx/star.png")));
    ASSERT_TRUE(savePng(dot(20), path("particle/star.png")));
    ASSERT_TRUE(savePng(dot(30), path("particle/only_here.png")));
    ParticleConfig c;
    c.textureFileName = "star.png";
    // The embedded picture is present in both loads, so they also show that a file, wherever it is
    // found, wins over embedded data.
    c.textureImageData = base64(compress(pngOf(dot(99)), 31));

    // The list itself is never written; its path only supplies the folder to look in. Both folders
    // hold star.png, and red 10 rather than 20 shows that the one in fx was taken.
    EXPECT_EQ(loadParticleTexture(c, path("fx/burst.plist"), &files_).pixels, dot(10).pixels) << "beside the list";
    c.textureFileName = "only_here.png";
    EXPECT_EQ(loadParticleTexture(c, path("fx/burst.plist"), &files_).pixels, dot(30).pixels) << "search paths";
    // only_here.png is not in fx, so without search paths nothing is found and the result is an
    // empty string.
    EXPECT_EQ(findParticleTextureFile(c, path("fx/burst.plist"), nullptr), "") << "no search paths given";
}

TEST_F(ParticleConfigTest, EmbeddedPictureIsUsedWhenTheFileIsMissing) {
    // All three forms hold the same PNG. The plain one is longer than 57 bytes, so its base64
    // contains a line break that has to pass through the XML and the decoder.
    const std::pair<const char*, std::string> forms[] = {
        {"gzip", base64(compress(pngOf(dot(40)), 31))},
        {"zlib", base64(compress(pngOf(dot(40)), 15))},
        {"plain", base64(pngOf(dot(40)))},
    };
    for (const auto& [name, data] : forms) {
        // The whole path through the parser, as a real file carries it.
        auto c = parseParticleConfig(plist("<key>textureFileName</key><string>gone.png</string>\n"
                                           "<key>textureImageData</key><string>" + data + "</string>"));
        ASSERT_TRUE(c) << c.status().message();
        // gone.png exists neither beside the list nor in the search path, so the loader has to
        // fall back to the embedded data.
        const Image image = loadParticleTexture(*c, path("burst.plist"), &files_);
        EXPECT_EQ(image.pixels, dot(40).pixels) << name;
    }

    ParticleConfig broken;
    broken.textureFileName = "gone.png";
    // An exclamation mark is outside the base64 alphabet, so this text fails before there is
    // anything to inflate.
    broken.textureImageData = "!!not base64!!";
    EXPECT_TRUE(loadParticleTexture(broken, path("burst.plist"), &files_).empty());
    std::vector<uint8_t> cut = compress(pngOf(dot(40)), 31);
    // The cut is made before encoding, so the base64 itself is valid and the failure comes from
    // the incomplete gzip stream.
    cut.resize(cut.size() / 2);
    broken.textureImageData = base64(cut);
    EXPECT_TRUE(loadParticleTexture(broken, path("burst.plist"), &files_).empty()) << "truncated gzip";
    // A default config names no file and embeds no data; this too gives an empty picture.
    EXPECT_TRUE(loadParticleTexture(ParticleConfig{}, path("burst.plist"), &files_).empty());
}

}  // namespace
}  // namespace eng
