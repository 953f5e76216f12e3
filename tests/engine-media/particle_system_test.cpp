// Particle systems on the stage, driven by the virtual clock: the emission rate, the end of a
// finite system, where particles live when the emitter moves, how they move and look, both
// forms of the particle picture, unusable files, replaying a run from the same seed, and the
// engine's pool of kept systems.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/engine-media/fixture_encoding.h"
#include "engine/media/image.h"
#include "engine/core/engine.h"
#include "engine/media/particle_pool.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {
using testing::base64;
using testing::compress;

namespace fs = std::filesystem;

/// Remembers the last batch of triangles drawn.
class RecordingRenderer final : public Renderer {
public:
    // Zeroes only the count. The arrays keep the last frame's batch, so a frame that draws nothing
    // would leave old quads behind; drawnCentres swaps in a fresh renderer for that reason.
    void beginFrame(Size, Color4B, bool) override { calls = 0; }
    // Copies the vertices and indices so that a test can read them after drawScene has returned,
    // but keeps just a plain pointer to the texture. Each call replaces the batch before it: with
    // two batches in a frame, centres() sees the second one alone, and calls tells that there were
    // two.
    void drawTriangles(const Texture2D* t, const Vertex* v, size_t vertexCount, const uint16_t* i, size_t indexCount,
                       BlendFunc b) override {
        ++calls;
        texture = t;
        vertices.assign(v, v + vertexCount);
        indices.assign(i, i + indexCount);
        blend = b;
    }
    void endFrame() override {}

    /// The centre of each drawn quad.
    std::vector<Vec2> centres() const {
        std::vector<Vec2> out;
        // Four vertices make one quad. The bound q + 3 < size leaves out an incomplete group at
        // the end and also copes with an empty batch.
        for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
            // The mean of the four corners is the centre whatever the quad's size or spin, so
            // tests of position need not care about either.
            Vec2 sum = vertices[q].position + vertices[q + 1].position + vertices[q + 2].position + vertices[q + 3].position;
            out.push_back(sum / 4);
        }
        return out;
    }

    int calls = 0;
    const Texture2D* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    BlendFunc blend;
};

// Counts the marker wherever it stands, not lines as such: two markers in one line count as two.
// Searching on from at + 1 keeps the loop moving past the match just found.
int countErrorLines(const std::string& log) {
    int n = 0;
    for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) ++n;
    return n;
}

/// A 4 x 2 picture, every pixel of one colour.
Image solidPicture(uint8_t r, uint8_t g, uint8_t b) {
    // Width and height differ, so a test that checks the size also notices the two being swapped.
    Image image = Image::blank(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* px = image.at(x, y);
            px[0] = r, px[1] = g, px[2] = b, px[3] = 255;
        }
    return image;
}

using Keys = std::map<std::string, std::string>;

/// A quiet emitter at the origin: 1 particle a second that sits still for 10 s, 8 points wide.
Keys stillEmitter() {
    // 10 particles over a life of 10 s make the rate 10 / 10 = 1 a second, and a duration of -1
    // means without end. No speed is given, so particles stay where they were born. Tests copy
    // this map and change just the keys they are about.
    return {{"maxParticles", "10"}, {"particleLifespan", "10"}, {"duration", "-1"},
            {"startParticleSize", "8"}, {"textureFileName", "dot.png"}};
}

// Gives each test its own asset directory with dot.png in it, a running engine whose clock the
// test moves, and a renderer that keeps what was drawn. A usual test goes through show(), then
// advance() or frames(), then drawnCentres().
class ParticleSystemTest : public eng::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's files.
        dir = fs::temp_directory_path() /
              ("particles-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a directory under the same name, whose files would be
        // found as assets.
        fs::remove_all(dir);
        fs::create_directories(dir);
        director().getFileUtils().setAssetRoot(dir.string());
        // stillEmitter names this picture, so it has to exist before any test creates a system;
        // without it the systems would draw nothing.
        ASSERT_TRUE(savePng(solidPicture(255, 255, 255), (dir / "dot.png").string()));
    }
    void TearDown() override {
        // The base class finishes first, while the asset files are still there; the directory goes
        // last.
        EngineTest::TearDown();
        fs::remove_all(dir);
    }

    /// Writes a particle file of these keys (numbers as <real>, the rest as <string>).
    void writePlist(const std::string& name, const Keys& keys) {
        // The stream closes when the function returns, so the file is complete before anyone loads
        // it. Values are written as they are, without XML escaping, so they must not contain & or
        // <.
        std::ofstream out(dir / name);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const auto& [key, value] : keys) {
            // These two keys hold text; a new text key has to be added here, or it would be
            // written as a number.
            const bool text = key == "textureFileName" || key == "textureImageData";
            out << "  <key>" << key << "</key><" << (text ? "string" : "real") << ">" << value << "</"
                << (text ? "string" : "real") << ">\n";
        }
        out << "</dict></plist>\n";
    }

    /// A system of these keys on the stage at `position`.
    RefPtr<ParticleSystem> show(const Keys& keys, Vec2 position = {}, Node* parent = nullptr) {
        // Every call overwrites the same fx.plist. Two systems with different keys need files of
        // their own through writePlist.
        writePlist("fx.plist", keys);
        // The returned reference keeps the system alive after it has removed itself from the
        // stage, which lets tests ask it for its parent and particle count afterwards.
        RefPtr<ParticleSystem> system = ParticleSystem::create("fx.plist");
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one. Hence the separate null check below.
        EXPECT_TRUE(system);
        if (system) {
            system->setPosition(position);
            (parent ? parent : stage())->addChild(system.get());
        }
        return system;
    }

    /// The particle centres of a fresh drawing.
    std::vector<Vec2> drawnCentres() {
        // Starts from an empty recording, so a scene without particles gives no centres and zero
        // calls instead of those of an earlier drawing.
        renderer = {};
        director().drawScene(renderer);
        return renderer.centres();
    }

    fs::path dir;
    RecordingRenderer renderer;
};

// The rate is maxParticles / lifespan, and the count after a time is the whole part of rate times
// seconds. Each case stops before the first particle reaches its lifespan, so the number alive
// equals the number emitted.
TEST_F(ParticleSystemTest, EmitsMaxParticlesOverLifespanEachSecondCountingFractions) {
    struct Case {
        int maxParticles;
        float lifespan;
        double seconds;
        size_t expected;
    };
    // 10 over 3 s is 3.33 a second: 3 after one second and 6 (from 6.67) after two. Dropping the
    // fraction every frame would emit nothing at all, since 3.33 / 60 is far below 1. The last
    // case gives 2.5, so 2.
    for (Case c : {Case{100, 2, 1, 50}, Case{100, 2, 0.5, 25}, Case{10, 3, 1, 3}, Case{10, 3, 2, 6}, Case{7, 7, 2.5, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.maxParticles << " over " << c.lifespan << " s, after " << c.seconds);
        // Each case needs a stage without the previous case's system. The asset root is set again
        // after every restart, before the file is loaded.
        tessaluna::testing::restartEngine();
        director().getFileUtils().setAssetRoot(dir.string());
        Keys keys = stillEmitter();
        keys["maxParticles"] = std::to_string(c.maxParticles);
        keys["particleLifespan"] = std::to_string(c.lifespan);
        RefPtr<ParticleSystem> system = show(keys);
        advance(c.seconds);
        EXPECT_EQ(system->getParticleCount(), c.expected);
    }

    // Frame by frame, 50 a second is 5 particles every 6 frames, never a burst.
    tessaluna::testing::restartEngine();
    director().getFileUtils().setAssetRoot(dir.string());
    Keys keys = stillEmitter();
    keys["maxParticles"] = "100";
    keys["particleLifespan"] = "2";
    RefPtr<ParticleSystem> system = show(keys);
    // 120 frames are 2 s, the whole lifespan. The first particle appears in frame 2, so it has not
    // died by the last check, where all 100 are alive.
    for (int frame = 1; frame <= 120; ++frame) {
        frames(1);
        // The integer division is the expected rounding down: frame 1 gives 50 / 60 = 0, frame 2
        // gives 100 / 60 = 1, frame 6 gives 5. ASSERT stops at the first wrong frame instead of
        // reporting every later one too.
        ASSERT_EQ(system->getParticleCount(), size_t(frame * 50 / 60)) << "frame " << frame;
    }
}

// Follows one system through its whole life: emitting, then stopped with particles left, then
// empty and off the stage. The times come from a duration of 0.5 s and lives of 0.4 ± 0.2 s.
TEST_F(ParticleSystemTest, FiniteSystemRemovesItselfOnceItsLastParticleDied) {
    Keys keys = stillEmitter();
    keys["duration"] = "0.5";
    keys["maxParticles"] = "50";
    keys["particleLifespan"] = "0.4";
    keys["particleLifespanVariance"] = "0.2";  // the longest lives 0.6 s
    RefPtr<ParticleSystem> system = show(keys);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    ASSERT_TRUE(system->isActive());

    advance(0.5);
    EXPECT_FALSE(system->isActive()) << "the emitter stops when its duration has passed";
    const size_t emitted = system->getParticleCount();
    EXPECT_GT(emitted, 0u);
    // The clock is now at 0.65 s. A particle born just before 0.5 s cannot die before about 0.7 s,
    // so the system must still be on the stage although it emits no more.
    advance(0.15);  // every particle lives at least 0.2 s: the last ones are still there
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), stage());

    // This makes 1.25 s in all. The last possible death is at 0.5 + 0.6 = 1.1 s, so by now the
    // system must have emptied and left.
    advance(0.6);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr) << "a finished system leaves its parent";

    // One nobody holds any more goes away cleanly; one told to stay keeps its place.
    show(keys);
    // The system created just before was not kept in a variable, so the stage is what holds it.
    // This one differs by its reference and by the automatic removal being switched off.
    RefPtr<ParticleSystem> kept = show(keys);
    kept->setAutoRemoveOnFinish(false);
    // Longer than the 1.1 s either system can last, so both have finished; the single child left
    // shows that one went and the other stayed.
    advance(1.3);
    ASSERT_EQ(stage()->getChildrenCount(), 1u);
    EXPECT_EQ(stage()->getChildren()[0], kept.get());
    EXPECT_FALSE(kept->isActive());

    kept->resetSystem();  // starts again from the beginning of its duration
    EXPECT_TRUE(kept->isActive());
    // 0.25 s lies within the restarted duration of 0.5 s, so the emitter is still working.
    advance(0.25);
    EXPECT_GT(kept->getParticleCount(), 0u);
}

// 30 particles over 1.5 s is 20 a second, and at that rate about 30 are alive once the first ones
// begin to die.
TEST_F(ParticleSystemTest, EndlessSystemKeepsEmittingUntilStopped) {
    Keys keys = stillEmitter();
    keys["maxParticles"] = "30";
    keys["particleLifespan"] = "1.5";
    RefPtr<ParticleSystem> system = show(keys);
    EXPECT_FLOAT_EQ(system->getDuration(), -1.0f);
    // More than 13 lifespans, enough to show that deaths make room for new particles.
    advance(20);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), stage());
    // One fewer than the maximum is allowed, for the moment between a death and the next birth.
    EXPECT_GE(system->getParticleCount(), 29u);
    EXPECT_LE(system->getParticleCount(), system->getTotalParticles());

    system->stopSystem();  // live particles play out, then the system goes
    // One second is less than the 1.5 s life, so particles born in the last half second before the
    // stop remain. The 0.6 s that follow bring it to 1.6 s, past the life of every one.
    advance(1);
    EXPECT_GT(system->getParticleCount(), 0u);
    advance(0.6);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
}

// Moves the emitter's parent between two births. A free particle keeps the world position it was
// born at, while the other two types carry the older particle along to the new place.
TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldRelativeOnesFollowTheEmitter) {
    for (PositionType type : {PositionType::Free, PositionType::Relative, PositionType::Grouped}) {
        SCOPED_TRACE(int(type));
        tessaluna::testing::restartEngine();
        director().getFileUtils().setAssetRoot(dir.string());
        Node* holder = Node::create();
        holder->setPosition(50, 0);
        stage()->addChild(holder);
        writePlist("fx.plist", stillEmitter());
        RefPtr<ParticleSystem> system = ParticleSystem::create("fx.plist");
        // The type is set before the system joins the stage, so the first particle is already born
        // under it. That is why the system is built here and not by show().
        system->setPositionType(type);
        system->setPosition(50, 100);  // (100, 100) in the world
        holder->addChild(system.get());

        advance(1);  // one particle, emitted at (100, 100)
        ASSERT_EQ(system->getParticleCount(), 1u);
        // The holder moves, not the system itself: the emitter's world position has to be worked
        // out through its parents, 250 + 50 = 300.
        holder->setPosition(250, 0);  // the emitter is now at (300, 100)
        advance(1);                   // and a second particle starts there

        std::vector<Vec2> centres = drawnCentres();
        ASSERT_EQ(centres.size(), 2u);
        const float firstX = type == PositionType::Free ? 100 : 300;
        // The order of the quads is not part of the test, so either of the two may be the older
        // particle.
        EXPECT_TRUE(std::abs(centres[0].x - firstX) < 1e-3f || std::abs(centres[1].x - firstX) < 1e-3f)
            << centres[0].x << ", " << centres[1].x;
        EXPECT_TRUE(std::abs(centres[0].x - 300) < 1e-3f || std::abs(centres[1].x - 300) < 1e-3f);
        EXPECT_NEAR(centres[0].y, 100, 1e-3f);
        EXPECT_NEAR(centres[1].y, 100, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, DrawsEachParticleAsAQuadOfItsSizeSpinAndColourWithTheFileBlend) {
    Keys keys = stillEmitter();
    keys["startParticleSize"] = "10";
    // From 10 to 30 points over the 10 s life.
    keys["finishParticleSize"] = "30";  // 10 s of growing 2 points a second
    keys["rotationStart"] = "90";
    keys["rotationEnd"] = "90";
    keys["startColorRed"] = "1";
    keys["startColorGreen"] = "0.5";
    keys["startColorBlue"] = "0";
    keys["startColorAlpha"] = "1";
    keys["finishColorRed"] = "1";
    keys["finishColorGreen"] = "0.5";
    keys["finishColorBlue"] = "0";
    keys["finishColorAlpha"] = "0";
    keys["blendFuncSource"] = "770";
    keys["blendFuncDestination"] = "1";
    RefPtr<ParticleSystem> system = show(keys, {200, 300});
    // Must not touch the colour: the drawn red stays 255 below, and just the alpha is scaled.
    system->setOpacity(128);

    advance(1);
    // The particle is born in the 60th frame and ages in that same frame, so 29 more make 30
    // frames, or 0.5 s.
    frames(29);  // the particle is half a second old
    std::vector<Vec2> centres = drawnCentres();
    ASSERT_EQ(renderer.calls, 1);
    ASSERT_EQ(centres.size(), 1u);
    // The file gives the blend as the numbers 770 and 1, which must arrive as the additive blend.
    EXPECT_EQ(renderer.blend, BlendFunc::additive());
    EXPECT_EQ(renderer.texture, system->getTexture());
    // Two triangles, 0-1-2 and 2-1-3, share the edge between corners 1 and 2 and together cover
    // the quad.
    EXPECT_EQ(renderer.indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_NEAR(centres[0].x, 200, 1e-3f);
    EXPECT_NEAR(centres[0].y, 300, 1e-3f);

    // Turned a quarter clockwise: the picture's bottom-left corner is now at the top-left.
    const Vertex& bottomLeft = renderer.vertices[0];
    // Size 10 + 2 x 0.5 = 11, so each corner is 5.5 from the centre on both axes. A clockwise
    // quarter turn takes (-5.5, -5.5) to (-5.5, 5.5).
    EXPECT_NEAR(bottomLeft.position.x - 200, -5.5f, 0.05f);  // 11 points wide after 0.5 s
    EXPECT_NEAR(bottomLeft.position.y - 300, 5.5f, 0.05f);
    // The picture's v runs downwards, so its bottom edge has v = 1. The corner keeps this value
    // however the quad is turned.
    EXPECT_EQ(bottomLeft.uv, Vec2(0, 1));
    EXPECT_EQ(bottomLeft.color.r, 255);
    // 0.5 x 255 = 127.5, rounded up.
    EXPECT_EQ(bottomLeft.color.g, 128);
    EXPECT_EQ(bottomLeft.color.b, 0);
    // 0.95 x 128 = 121.6; the tolerance leaves room for rounding at each step.
    EXPECT_NEAR(bottomLeft.color.a, 0.95 * 128, 1.5) << "fading 10 % a second, times the node's opacity";
}

TEST_F(ParticleSystemTest, GravityAndRadialModesMoveParticlesAsDescribed) {
    // Gravity mode: thrown along +x at 120 points a second, falling at 60 points a second squared.
    Keys thrown = stillEmitter();
    thrown["speed"] = "120";
    thrown["gravityy"] = "-60";
    RefPtr<ParticleSystem> system = show(thrown, {100, 500});
    advance(1);  // emitted
    advance(1);  // one second in flight (plus the frame it was born in)
    std::vector<Vec2> centres = drawnCentres();
    // The second particle was born in the frame that ended the second second, so it is still close
    // to the emitter.
    ASSERT_EQ(centres.size(), 2u);
    // The older particle has flown farther along +x, which tells the two apart without relying on
    // their order.
    const Vec2 flown = centres[0].x > centres[1].x ? centres[0] : centres[1];
    const float t = 1 + 1 / 60.0f;
    // With t = 1.0167 this is x = 222 and y about 469. The wider tolerance in y allows for gravity
    // being added up frame by frame and not by the exact formula.
    EXPECT_NEAR(flown.x, 100 + 120 * t, 0.5f);
    EXPECT_NEAR(flown.y, 500 - 30 * t * t, 1.0f);

    // Radial mode: from 60 points away at 0° to the centre in 2 s, turning 90° a second.
    tessaluna::testing::restartEngine();
    director().getFileUtils().setAssetRoot(dir.string());
    Keys spiral = stillEmitter();
    spiral["emitterType"] = "1";
    // 2 particles over 2 s keep the rate at 1 a second, so exactly one is alive when the scene is
    // drawn.
    spiral["maxParticles"] = "2";
    spiral["particleLifespan"] = "2";
    spiral["maxRadius"] = "60";
    spiral["minRadius"] = "0";
    spiral["rotatePerSecond"] = "90";
    system = show(spiral, {100, 100});
    advance(1);  // emitted at 60 points along +x, then aged one frame
    frames(29);  // half a second old
    centres = drawnCentres();
    ASSERT_EQ(centres.size(), 1u);
    const Vec2 offset = centres[0] - Vec2(100, 100);
    // The radius shrinks by 60 / 2 = 30 points a second: 60 - 30 x 0.5 = 45. The angle is 90 x 0.5
    // = 45°, and with y pointing up a positive angle is counter-clockwise.
    EXPECT_NEAR(offset.length(), 45, 0.1f);
    EXPECT_NEAR(std::atan2(offset.y, offset.x) * 180 / kPi, 45, 0.1f) << "counter-clockwise";
}

TEST_F(ParticleSystemTest, LoadsThePictureBesideTheFileOrEmbeddedInIt) {
    // spark.png exists in this subfolder alone, so it is found only if its name is looked up
    // beside the particle file.
    fs::create_directories(dir / "fx");
    ASSERT_TRUE(savePng(solidPicture(10, 20, 30), (dir / "fx" / "spark.png").string()));
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(solidPicture(40, 50, 60), png));
    Keys beside = stillEmitter(), embedded = stillEmitter(), plain = stillEmitter();
    beside["textureFileName"] = "spark.png";
    // The named picture is not on disk, so the embedded data has to serve, and without an error.
    embedded["textureFileName"] = "not_shipped.png";
    // This data is compressed before base64, while plain.plist holds the PNG bytes in base64
    // directly; the loader has to accept both forms.
    embedded["textureImageData"] = base64(compress(png, 31));
    plain["textureFileName"] = "";
    plain["textureImageData"] = base64(png);
    writePlist("fx/beside.plist", beside);
    writePlist("embedded.plist", embedded);
    writePlist("plain.plist", plain);

    struct Case {
        const char* file;
        uint8_t red;
    };
    // The red value shows which picture was used: 10 is the file beside the plist, 40 the embedded
    // one.
    for (Case c : {Case{"fx/beside.plist", 10}, Case{"embedded.plist", 40}, Case{"plain.plist", 40}}) {
        SCOPED_TRACE(c.file);
        ::testing::internal::CaptureStderr();
        RefPtr<ParticleSystem> system = ParticleSystem::create(c.file);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(countErrorLines(log), 0) << log;
        // ASSERT, because the lines below read through the texture.
        ASSERT_TRUE(system && system->getTexture());
        EXPECT_EQ(system->getTexture()->getContentSize(), Size(4, 2));
        // The last pixel of the 4 x 2 picture, so the whole of it must have been decoded.
        EXPECT_EQ(system->getTexture()->getImage().at(3, 1)[0], c.red);
        EXPECT_TRUE(system->isActive());
        RefPtr<ParticleSystem> again = ParticleSystem::create(c.file);
        // Compares pointers: both systems share one texture object.
        EXPECT_EQ(again->getTexture(), system->getTexture()) << "a file is loaded once";
    }

    // No picture at all: said once; the system still runs but draws nothing.
    Keys none = stillEmitter();
    none["textureFileName"] = "not_shipped.png";
    writePlist("none.plist", none);
    ::testing::internal::CaptureStderr();
    RefPtr<ParticleSystem> system = ParticleSystem::create("none.plist");
    RefPtr<ParticleSystem> again = ParticleSystem::create("none.plist");
    std::string log = ::testing::internal::GetCapturedStderr();
    // Two systems were created from the file, yet the missing picture is reported once.
    EXPECT_EQ(countErrorLines(log), 1) << log;
    EXPECT_EQ(system->getTexture(), nullptr);
    stage()->addChild(system.get());
    advance(1);
    // Without a texture the simulation still goes on; only the drawing is left out.
    EXPECT_EQ(system->getParticleCount(), 1u);
    drawnCentres();
    EXPECT_EQ(renderer.calls, 0);
}

// Three ways to fail: no file, XML that stops in the middle, and well-formed XML with a word where
// a number belongs. All must give a system object and not null, so callers can go on without a
// check.
TEST_F(ParticleSystemTest, MissingOrBrokenFileGivesOneErrorAndAnInertEmptySystem) {
    { std::ofstream(dir / "broken.plist") << "<plist><dict><key>maxParticles</key>"; }
    { std::ofstream(dir / "words.plist") << "<plist><dict><key>speed</key><real>fast</real></dict></plist>"; }
    for (const char* file : {"missing.plist", "broken.plist", "words.plist"}) {
        SCOPED_TRACE(file);
        ::testing::internal::CaptureStderr();
        RefPtr<ParticleSystem> system = ParticleSystem::create(file);
        // The second attempt must stay silent, which keeps a broken effect that is started again
        // and again from filling the log.
        RefPtr<ParticleSystem> again = ParticleSystem::create(file);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(countErrorLines(log), 1) << log;
        EXPECT_NE(log.find(file), std::string::npos) << log;
        ASSERT_TRUE(system);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getTypeName(), std::string("particle"));

        stage()->addChild(system.get());
        system->resetSystem();  // nothing to restart
        advance(1);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getParticleCount(), 0u);
        // Having no particles and being inactive must not count as having finished, or the system
        // would remove itself as a finite one does.
        EXPECT_EQ(system->getParent(), stage()) << "an empty system stays where the caller put it";
        drawnCentres();
        EXPECT_EQ(renderer.calls, 0);
    }
}

struct HostileKeys {
    const char* what;
    Keys keys;
    friend void PrintTo(const HostileKeys& k, std::ostream* out) { *out << k.what; }
};

class ParticleHostileNumbersTest : public ParticleSystemTest, public ::testing::WithParamInterface<HostileKeys> {};

// Numbers inside the float range that still overflow once turned or moved: the angles are held to
// a sane range as they are read, and a particle flung out of the float range is not drawn.
TEST_P(ParticleHostileNumbersTest, NoNonFiniteVertexIsEverDrawn) {
    Keys keys = stillEmitter();
    for (const auto& [key, value] : GetParam().keys) keys[key] = value;
    RefPtr<ParticleSystem> system = show(keys, {100, 100});
    const ParticleConfig& c = system->getConfig();
    for (float angle : {c.angle, c.angleVariance, c.rotationStart, c.rotationEnd, c.rotatePerSecond})
        EXPECT_LE(std::fabs(angle), float(kMaxAngleDegrees));
    for (int second = 0; second < 3; ++second) {
        advance(1);
        drawnCentres();
        for (const Vertex& v : renderer.vertices)
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << "after " << second + 1 << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Particles, ParticleHostileNumbersTest,
    ::testing::Values(HostileKeys{"angle", {{"angle", "2.5e38"}, {"speed", "10"}}},
                      HostileKeys{"angleVariance", {{"angleVariance", "3e38"}, {"speed", "10"}}},
                      HostileKeys{"rotation", {{"rotationStart", "3e38"}, {"rotationEnd", "-3e38"}}},
                      HostileKeys{"radialSpin", {{"emitterType", "1"}, {"maxRadius", "50"}, {"rotatePerSecond", "3e38"}}},
                      HostileKeys{"speed", {{"speed", "3e38"}, {"gravityx", "3e38"}}}),
    [](const ::testing::TestParamInfo<HostileKeys>& row) { return std::string(row.param.what); });

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameParticles) {
    Keys keys = stillEmitter();
    keys["maxParticles"] = "40";
    keys["particleLifespan"] = "1";
    keys["particleLifespanVariance"] = "0.5";
    keys["speed"] = "80";
    keys["speedVariance"] = "40";
    keys["angleVariance"] = "180";
    keys["sourcePositionVariancex"] = "20";
    keys["sourcePositionVariancey"] = "10";
    keys["startParticleSizeVariance"] = "4";
    keys["radialAcceleration"] = "10";
    keys["radialAccelVariance"] = "30";
    keys["tangentialAccelVariance"] = "30";
    // One complete run from a fresh engine. The seed is set after the restart and before the
    // system exists, so every random draw of the run comes from it.
    auto run = [&](uint64_t seed) {
        tessaluna::testing::restartEngine();
        director().getFileUtils().setAssetRoot(dir.string());
        director().getRandom().setSeed(seed);
        RefPtr<ParticleSystem> system = show(keys, {270, 480});
        advance(0.75);
        return drawnCentres();
    };
    const std::vector<Vec2> first = run(7);
    // 40 a second for 0.75 s is about 30 particles. Lives go from 0.5 to 1.5 s, so some of the
    // oldest may be gone. The check makes sure the comparison is not between two nearly empty
    // lists.
    ASSERT_GT(first.size(), 20u);
    const std::vector<Vec2> replay = run(7);
    // Compares the floats exactly, without tolerance, and the order of the quads as well.
    EXPECT_EQ(replay, first);
    // Without this, a system that ignored the seed would pass too.
    EXPECT_NE(run(8), first);
}

/// A short burst that spreads, spins and fades, all of it drawn from the random source.
Keys spreadingBurst() {
    Keys keys = stillEmitter();
    keys["duration"] = "0.3";
    keys["maxParticles"] = "40";
    keys["particleLifespan"] = "0.5";
    keys["particleLifespanVariance"] = "0.2";
    keys["speed"] = "80";
    keys["speedVariance"] = "40";
    keys["angleVariance"] = "180";
    keys["startParticleSizeVariance"] = "4";
    keys["rotationEndVariance"] = "90";
    return keys;
}

// A kept burst played again after it has gone draws what a new one would, particle for
// particle: the pool restarts it and nothing of its last run is left.
TEST_F(ParticleSystemTest, AKeptBurstPlaysAgainExactlyAsANewOne) {
    writePlist("fx.plist", spreadingBurst());
    auto play = [&](ParticleSystem* burst) {
        burst->setPosition(270, 480);
        burst->setScale(0.5f);
        stage()->addChild(burst);
        std::vector<std::vector<Vec2>> seen;
        for (int i = 0; i < 4; ++i) {
            frames(6);
            seen.push_back(drawnCentres());
        }
        return seen;
    };
    auto fresh = [&](uint64_t seed) {
        tessaluna::testing::restartEngine();
        director().getFileUtils().setAssetRoot(dir.string());
        director().getRandom().setSeed(seed);
        return play(ParticleSystem::create("fx.plist"));
    };
    const std::vector<std::vector<Vec2>> expected = fresh(11);
    ASSERT_GT(expected.back().size(), 5u);

    tessaluna::testing::restartEngine();
    director().getFileUtils().setAssetRoot(dir.string());
    ParticlePool& pool = Engine::current()->particlePool();
    ParticleSystem* first = pool.take("fx.plist");
    ASSERT_NE(first, nullptr);
    play(first);
    advance(1.5);  // played out: it has left the stage
    ASSERT_EQ(first->getParent(), nullptr);
    director().getRandom().setSeed(11);
    ParticleSystem* again = pool.take("fx.plist");
    EXPECT_EQ(again, first) << "the finished burst is the one handed out";
    EXPECT_EQ(again->getParticleCount(), 0u);
    EXPECT_EQ(play(again), expected);
    EXPECT_EQ(pool.keptCount(), 1u);
}

// A system is handed out again only once nobody else holds it: not while it shows, not in the
// frame it was taken, not while a caller keeps it off the stage; another file has its own.
TEST_F(ParticleSystemTest, AKeptSystemIsHandedOutOnlyOnceNobodyHoldsIt) {
    writePlist("fx.plist", spreadingBurst());
    writePlist("other.plist", spreadingBurst());
    ParticlePool& pool = Engine::current()->particlePool();
    ParticleSystem* shown = pool.take("fx.plist");
    ASSERT_NE(shown, nullptr);
    stage()->addChild(shown);
    ParticleSystem* notAdded = pool.take("fx.plist");
    EXPECT_NE(notAdded, shown);
    EXPECT_NE(pool.take("fx.plist"), notAdded) << "taken this frame: the caller's until it ends";
    EXPECT_NE(pool.take("other.plist"), notAdded);
    frames(1);
    RefPtr<ParticleSystem> held = pool.take("fx.plist");
    EXPECT_EQ(held.get(), notAdded) << "let go at the end of the frame it was taken in";
    frames(1);
    const ParticleSystem* next = pool.take("fx.plist");
    EXPECT_NE(next, held.get());
    EXPECT_NE(next, shown);
    EXPECT_EQ(pool.keptCount(), 4u);
}

// The engine's purge lets the kept systems nobody shows go, and their picture with them; one
// still showing stays, and so does its picture.
TEST_F(ParticleSystemTest, APurgeLetsKeptSystemsAndTheirPicturesGo) {
    writePlist("fx.plist", spreadingBurst());
    writePlist("other.plist", spreadingBurst());
    ParticlePool& pool = Engine::current()->particlePool();
    ParticleSystem* gone = pool.take("fx.plist");
    ParticleSystem* showing = pool.take("other.plist");
    ASSERT_TRUE(gone && showing);
    stage()->addChild(gone);
    stage()->addChild(showing);
    showing->setAutoRemoveOnFinish(false);
    NodeRef<Texture2D> gonePicture(gone->getTexture()), shownPicture(showing->getTexture());
    ASSERT_TRUE(gonePicture && shownPicture);
    ASSERT_NE(gonePicture.get(), shownPicture.get());
    advance(1.5);
    ASSERT_EQ(gone->getParent(), nullptr);

    director().purgeCachedData();
    EXPECT_EQ(pool.keptCount(), 1u);
    EXPECT_FALSE(gonePicture) << "a purge frees the picture of a burst that has gone";
    EXPECT_TRUE(shownPicture);
    EXPECT_EQ(showing->getParent(), stage());
}

}  // namespace
}  // namespace eng
