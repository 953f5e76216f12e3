// What the player sees of the face's layers: foam and mask are painted on the face canvas, which
// lies over the spots and wet patches, so while they are on nothing of what is under shows, and
// once they are wiped off everything under shows as before. Skin cream soaks in: it fades away.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/software_renderer.h"
#include "steps/spa/spa_files.h"
#include "tests/spa/spa_fixture.h"

namespace spa::testing {
namespace {

struct Covering {
    const char* group;  // face group below "ren"
    const char* layer;  // its first child of this name is the one looked at
    const char* tool;   // the tool that paints over it
};

void PrintTo(const Covering& c, std::ostream* os) { *os << c.tool << " over " << c.group << "/" << c.layer; }

class FaceScreenTest : public SpaTest {
protected:
    /// Mean difference per channel, over a 9 x 9 square at a window point, between the screen
    /// with the layer shown and with it hidden: how much of the layer the player sees.
    static double layerShows(eng::Node* layer, eng::Vec2 at) {
        const eng::Image shown = screen();
        layer->setVisible(false);
        const eng::Image hidden = screen();
        layer->setVisible(true);
        long sum = 0, count = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = int(at.x) + dx, row = shown.height - 1 - (int(at.y) + dy);
                for (int c = 0; c < 3; ++c, ++count) sum += std::abs(shown.at(x, row)[c] - hidden.at(x, row)[c]);
            }
        }
        return double(sum) / double(count);
    }

    static eng::Image screen() {
        eng::SoftwareRenderer renderer(768, 1024);
        director().drawScene(renderer);
        return renderer.surface();
    }
};

class FaceLayersTest : public FaceScreenTest, public ::testing::WithParamInterface<Covering> {};

TEST_P(FaceLayersTest, TheCanvasCoversTheLayerWhileItsPaintIsOnAndShowsItAgainWhenWiped) {
    const Covering& c = GetParam();
    eng::Node* layer = nthChild(c.group, c.layer, 0);
    ASSERT_NE(layer, nullptr);
    layer->setOpacity(255);  // a wet patch shows from 255 on; a pimple already does
    const eng::Vec2 at = centreOf(layer);
    ASSERT_GT(layerShows(layer, at), 10) << "the layer is hard to see even on the bare face";

    useTool(c.tool, at, 20, 12);
    ASSERT_FALSE(canvasIsPristine(spa::kFaceCanvas));
    EXPECT_LT(layerShows(layer, at), 3) << "the layer draws over the paint";

    // The face canvas comes back clear (as the mask's peeling and the cream's release leave it).
    game().painter().onClearDrawImage(spa::kFaceCanvas);
    static_cast<eng::Sprite*>(face("ximiannai"))->setTexture(spa::kFaceCanvas);
    EXPECT_GT(layerShows(layer, at), 10) << "the clean canvas still hides the layer";
}

TEST_F(FaceScreenTest, SkinCreamSoaksInOverHalfASecondAndLeavesTheSkinLayerAndABareCanvas) {
    auto* canvas = dynamic_cast<eng::Sprite*>(face("ximiannai"));
    ASSERT_NE(canvas, nullptr);
    // A dab of the cream's picture on the left cheek (canvas space, y up), clear of the hair.
    const eng::Vec2 cheek = canvas->convertToWorldSpace({126, 173});
    pickUp("hufushuang");
    for (int i = 0; i < 12; ++i) {
        tipTo(cheek + eng::Vec2(float(i % 2), 0), 20);
        frames(1);
    }
    // Looked at just left of the tip, where the dragged jar does not cover it.
    const eng::Vec2 seen = cheek - eng::Vec2(28, 0);
    const double painted = layerShows(canvas, seen);
    ASSERT_GT(painted, 10) << "the cream is hard to see on the cheek";

    release();
    // It fades out over the half second, a fifth of it or so every tenth: never all at once.
    double before = painted;
    for (int tenth = 1; tenth <= 4; ++tenth) {
        advance(0.1);
        const double now = layerShows(canvas, seen);
        EXPECT_LT(now, before - painted / 10) << "after " << tenth << " tenths the cream shows as much as before";
        EXPECT_GT(now, painted / 20) << "after " << tenth << " tenths the cream is gone already";
        before = now;
    }
    advance(0.15);
    EXPECT_EQ(face("hufu")->getOpacity(), 255);
    EXPECT_EQ(canvas->getDisplayedOpacity(), 255);
    EXPECT_EQ(canvas->getTextureFile(), spa::kFaceCanvas);
    EXPECT_TRUE(canvasIsPristine(spa::kFaceCanvas));
    EXPECT_LT(layerShows(canvas, seen), 1) << "cream is left on the cheek";
}

INSTANTIATE_TEST_SUITE_P(SpotsAndWetPatches, FaceLayersTest,
                         ::testing::Values(Covering{"dou", "dou1", "ximiannai"}, Covering{"dou", "dou1", "mianmo"},
                                           Covering{"lianshi", "lianshi", "ximiannai"},
                                           Covering{"lianshi", "lianshi", "mianmo"}));

}  // namespace
}  // namespace spa::testing
