// What the player sees of the face's layers: foam and mask are painted on the face canvas, which
// lies over the spots and wet patches, so while they are on nothing of what is under shows, and
// once they are wiped off everything under shows as before.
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

class FaceLayersTest : public SpaTest, public ::testing::WithParamInterface<Covering> {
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

INSTANTIATE_TEST_SUITE_P(SpotsAndWetPatches, FaceLayersTest,
                         ::testing::Values(Covering{"dou", "dou1", "ximiannai"}, Covering{"dou", "dou1", "mianmo"},
                                           Covering{"lianshi", "lianshi", "ximiannai"},
                                           Covering{"lianshi", "lianshi", "mianmo"}));

}  // namespace
}  // namespace spa::testing
