// Fitting the design canvases to tall and wide windows, the loaders' placement, one-shot
// timelines, and the per-node scale and visibility queries.
#include <gtest/gtest.h>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/node.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// A 768 x 1024 canvas whose timeline lasts `frames` frames (0: none).
std::string canvasFile(int width, int frames) {
    // The leading comma belongs to this string, so it can follow the "part" node's name directly.
    // With frames 0 the string is empty, the "timeline" key is absent and the JSON stays valid.
    // With frames 30 the part moves from x 0 to x 10 between frames 0 and 30.
    std::string timeline = frames > 0 ? R"(, "timeline": {"position": [{"frame": 0, "value": [0, 0]}, {"frame": )" +
                                            std::to_string(frames) + R"(, "value": [10, 0]}]})"
                                      : "";
    return R"({"format": "tessaluna-scene", "version": 1, "duration": )" + std::to_string(frames) +
           R"(, "root": {"type": "node", "name": "root", "size": [)" + std::to_string(width) +
           R"(, 1024], "children": [{"type": "node", "name": "part")" + timeline + "}]}}";
}

// One window shape, given as factors of the 768 x 1024 canvas, so the expected scales can be read
// straight from a and b.
struct Window {
    const char* name;
    float a, b;  // the window is 768a x 1024b
};

class ScreenScalingTest : public GameTest, public ::testing::WithParamInterface<Window> {
protected:
    // The base set-up comes first because it creates the asset folder that writeAsset fills. The
    // game is never launched here: the loaders only need the fixture's Game and the window size.
    void SetUp() override {
        GameTest::SetUp();
        writeAsset("canvas.csb", canvasFile(768, 0));
        writeAsset("narrow.csb", canvasFile(680, 0));
        setWindow(768 * GetParam().a, 1024 * GetParam().b);
    }
    float W() const { return 768 * GetParam().a; }
    float H() const { return 1024 * GetParam().b; }

    /// A parentless node's box is in window space.
    static eng::Rect onScreen(eng::Node* node) { return node->getBoundingBox(); }
};

// Tolerance in window units for box edges; scales are compared more tightly, to 1e-5.
constexpr float kEps = 0.01f;

// The larger factor wins, so no edge of the canvas may fall inside the window. In the "tall"
// window the scale is 1.5 and the box is 1152 x 1536 in 768 x 1536, which puts its left edge at
// -192 and its right edge at 960.
TEST_P(ScreenScalingTest, BigScaleCoversTheWindowCentredAndCropsOneAxis) {
    const float big = std::max(GetParam().a, GetParam().b);
    eng::Node* node = MivoReaderManager::getNodeFromStudio("canvas.csb", ALIGN_CENTER, SCALE_BIG);
    EXPECT_NEAR(node->getScaleX(), big, 1e-5);
    EXPECT_NEAR(node->getScaleY(), big, 1e-5);
    const eng::Rect box = onScreen(node);
    EXPECT_NEAR(box.getMidX(), W() / 2, kEps);
    EXPECT_NEAR(box.getMidY(), H() / 2, kEps);
    EXPECT_LE(box.getMinX(), kEps);
    EXPECT_LE(box.getMinY(), kEps);
    EXPECT_GE(box.getMaxX(), W() - kEps);
    EXPECT_GE(box.getMaxY(), H() - kEps);
}

// The smaller factor wins, so no edge may leave the window. In the "phone" window the scale is 540
// / 768 = 0.703125 and the box is 540 x 720 in 540 x 960, leaving bands of 120 above and below.
TEST_P(ScreenScalingTest, SmallScaleFitsInsideTheWindowWithBands) {
    const float small = std::min(GetParam().a, GetParam().b);
    eng::Node* node = MivoReaderManager::getNodeFromStudio("canvas.csb", ALIGN_CENTER, SCALE_SMALL);
    EXPECT_NEAR(node->getScaleX(), small, 1e-5);
    const eng::Rect box = onScreen(node);
    EXPECT_NEAR(box.getMidX(), W() / 2, kEps);
    EXPECT_NEAR(box.getMidY(), H() / 2, kEps);
    EXPECT_GE(box.getMinX(), -kEps);
    EXPECT_GE(box.getMinY(), -kEps);
    EXPECT_LE(box.getMaxX(), W() + kEps);
    EXPECT_LE(box.getMaxY(), H() + kEps);
    // One axis fits exactly; the other leaves bands on both sides.
    EXPECT_TRUE(std::fabs(box.size.width - W()) < kEps || std::fabs(box.size.height - H()) < kEps);
}

// Each axis needs its own factor here, so the canvas is stretched: "phone" takes 0.703125 across
// and 0.9375 up to fill 540 x 960.
TEST_P(ScreenScalingTest, RightTopWithFullScaleCoversTheWindowExactly) {
    eng::Node* node = MivoReaderManager::getNodeFromStudio("canvas.csb", ALIGN_RIGHT_TOP, SCALE_FULL);
    const eng::Rect box = onScreen(node);
    EXPECT_NEAR(box.getMinX(), 0, kEps);
    EXPECT_NEAR(box.getMinY(), 0, kEps);
    EXPECT_NEAR(box.getMaxX(), W(), kEps);
    EXPECT_NEAR(box.getMaxY(), H(), kEps);
}

// The anchor stays at the lower-left corner, so centring has to come from the position alone. The
// width factor is taken from 680, not 768: "tall" gives min(768 / 680, 1.5), about 1.129.
TEST_P(ScreenScalingTest, NarrowCanvasCentresWithoutTouchingTheAnchor) {
    const float small = std::min(W() / 680, H() / 1024);
    eng::Node* node = MivoReaderManager::getNodeFromStudio680_1024("narrow.csb", ALIGN_CENTER, SCALE_SMALL);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0, 0));
    const eng::Rect box = onScreen(node);
    EXPECT_NEAR(node->getScaleX(), small, 1e-5);
    EXPECT_NEAR(box.getMidX(), W() / 2, kEps);
    EXPECT_NEAR(box.getMidY(), H() / 2, kEps);
}

// "tall" and "wide" each stretch a different axis, so the larger and the smaller factor are both
// picked once from a and once from b; "phone" shrinks both axes. The lambda ends each test's name
// with the row's name, so those must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenScalingTest,
                         ::testing::Values(Window{"tall", 1.0f, 1.5f}, Window{"wide", 1.5f, 1.0f},
                                           Window{"phone", 540.0f / 768, 960.0f / 1024}),
                         [](const auto& row) { return std::string(row.param.name); });

class LoaderTest : public GameTest {};

TEST_F(LoaderTest, OneShotTimelineRemovesItsNodeAfterTheLastFrameAndALoopStays) {
    writeAsset("anim.csb", canvasFile(768, 30));  // half a second
    launch();
    advance(3.0);  // home is up and stays
    eng::Node* stage = MivoMainLayer::getInstance();
    eng::Node* once = MivoReaderManager::getActionNodeFromStudio("anim.csb", ALIGN_CENTER, SCALE_SMALL, false);
    eng::Node* looping = MivoReaderManager::getActionNodeFromStudio("anim.csb", ALIGN_CENTER, SCALE_SMALL, true);
    stage->addChild(once);
    stage->addChild(looping);
    // Held before any frame runs, so both pointers can still be read after the stage lets a node
    // go.
    eng::RefPtr<eng::Node> onceHeld(once), loopHeld(looping);
    // 30 frames at 60 a second make 0.5 s. If the node is never removed, secondsUntil returns -1
    // and the check fails.
    EXPECT_NEAR(secondsUntil([&] { return once->getParent() == nullptr; }, 2), 0.5, kFrameTolerance);
    // By now the loop has run about 1.5 s, three lengths of its timeline.
    advance(1.0);
    EXPECT_EQ(looping->getParent(), stage);
}

TEST_F(LoaderTest, NodeScaleMultipliesAncestorsAndVisibilityIgnoresTheNodeItself) {
    MivoScreenManager* screen = MivoScreenManager::getInstance();
    eng::RefPtr<eng::Node> root(eng::Node::create());
    eng::Node* mid = eng::Node::create();
    eng::Node* leaf = eng::Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setScale(2, 3);
    mid->setScale(0.5f, 2);
    leaf->setScale(4, 1);
    // Across it is 2 * 0.5 * 4 = 4, and up it is 3 * 2 * 1 = 6; the node's own scale is part of
    // the product.
    EXPECT_FLOAT_EQ(screen->getScreenNodeScaleX(leaf), 4);
    EXPECT_FLOAT_EQ(screen->getScreenNodeScaleY(leaf), 6);

    // A root-level node has no ancestor to hide it, so it counts as visible even when hidden.
    root->setVisible(false);
    EXPECT_TRUE(screen->getScreenNodeVisible(root.get()));
    // The leaf and its parent are visible themselves; the hidden root two levels up decides the
    // answer.
    EXPECT_FALSE(screen->getScreenNodeVisible(leaf));
    root->setVisible(true);
    leaf->setVisible(false);
    // Only ancestors count, so a caller that also cares about the node's own flag must ask the
    // node.
    EXPECT_TRUE(screen->getScreenNodeVisible(leaf));
}

TEST_F(LoaderTest, TallPhonesMoveContentUp) {
    setWindow(640, 960);
    EXPECT_TRUE(MivoScreenManager::getInstance()->getOffsetMoveUp());
    setWindow(768, 1024);
    EXPECT_FALSE(MivoScreenManager::getInstance()->getOffsetMoveUp());
}

}  // namespace
}  // namespace tessaluna::testing
