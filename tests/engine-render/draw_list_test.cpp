// The frame's draw list: calls merge into batches by texture and blend while each keeps its
// node, bad triangles are dropped, and the backends drawing from the list draw what the
// visit's direct calls draw (the window leaving out frames where nothing changed).
#include "engine/render/draw_list.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/media/sprite.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/software_renderer.h"
#include "tests/engine-render/render_test_util.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

using namespace render_test;

// Sets up a 32 by 32 stage for each test, small enough to compare whole frames pixel by pixel.
class DrawListTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().setWinSize({32, 32});
        stage();
    }
    // Sprites are drawn in the order they are added, which the tests rely on when they match
    // records to nodes.
    Sprite* spriteAt(Texture2D* tex, float x, float y) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(x, y);
        stage()->addChild(s);
        return s;
    }
};

TEST_F(DrawListTest, CallsOfOneTextureAndBlendShareABatchAndEachKeepsItsNode) {
    auto red = texture(filled(4, 4, kRed));
    auto green = texture(filled(4, 4, kGreen));
    Sprite* a = spriteAt(red.get(), 4, 4);
    Sprite* b = spriteAt(red.get(), 12, 4);
    Sprite* c = spriteAt(green.get(), 20, 4);
    Sprite* d = spriteAt(red.get(), 28, 4);
    // Same texture as the first two sprites but another blend, so it must start a new batch.
    d->setBlendFunc(BlendFunc::additive());
    Sprite* e = spriteAt(red.get(), 28, 12);
    e->setBlendFunc(BlendFunc::additive());

    DrawList list;
    list.record(director().getRunningScene(), {32, 32}, kBlack);
    ASSERT_EQ(list.records().size(), 5u);
    const Node* sources[] = {a, b, c, d, e};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list.records()[i].source, sources[i]) << i;
    // The batches are a and b, then c, then d and e. Merging affects only the batches; the five
    // records still name one node each.
    ASSERT_EQ(list.batches().size(), 3u);
    // Two quads of 4 vertices and 6 indices each.
    EXPECT_EQ(list.batches()[0].vertexCount, 8u);
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    EXPECT_EQ(list.batches()[2].vertexCount, 8u);
    // The second quad's indices name its own vertices inside the batch.
    EXPECT_EQ(list.indices()[6], 4);
    // Record 4 is e, the second quad of the last batch. Its first index is 4, counted from the
    // start of the batch; counted over the whole frame it would be 16.
    EXPECT_EQ(list.indices()[list.records()[4].firstIndex], 4);
}

TEST_F(DrawListTest, TrianglesNamingMissingVerticesAreDroppedAndTheRestKept) {
    DrawList list;
    list.beginFrame({32, 32}, kBlack, true);
    auto q = quad({0, 0, 8, 8});
    // Only vertices 0 to 3 are passed, so the second triangle, which names 9, has to go. The first
    // stays with its 3 indices.
    const uint16_t indices[] = {0, 1, 2, 2, 1, 9};
    list.drawTriangles(nullptr, q.data(), 4, indices, 6, BlendFunc::alpha());
    ASSERT_EQ(list.records().size(), 1u);
    EXPECT_EQ(list.records()[0].indexCount, 3u);
}

TEST_F(DrawListTest, ACallWithANonFiniteVertexIsLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (Vec2 bad : {Vec2{nan, 4}, Vec2{4, -inf}}) {
        DrawList list;
        list.beginFrame({32, 32}, kBlack, true);
        auto q = quad({0, 0, 8, 8});
        q[2].position = bad;
        // Both triangles use vertices 1 and 2, the two that are spoiled in turn.
        const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
        list.drawTriangles(nullptr, q.data(), 4, indices, 6, BlendFunc::alpha());
        EXPECT_TRUE(list.records().empty());
        // Makes the position finite again, so that in the second call the NaN in uv is the only
        // reason to refuse it.
        q[2].position = {0, 8};
        q[1].uv = {nan, 0};
        list.drawTriangles(nullptr, q.data(), 4, indices, 6, BlendFunc::alpha());
        EXPECT_TRUE(list.records().empty());
    }
}

TEST_F(DrawListTest, TheSoftwareFrameFromTheListMatchesTheVisitsDirectCalls) {
    auto red = texture(filled(4, 4, {255, 0, 0, 128}));
    auto blue = texture(filled(6, 6, kBlue));
    // Rotation, fractional positions, scaling and translucent overlap make the pixels sensitive to
    // both geometry and drawing order. The layer is added last but lies behind the sprites because
    // of its -1.
    spriteAt(blue.get(), 10, 10)->setRotation(30);
    spriteAt(red.get(), 12, 11);
    spriteAt(red.get(), 3.3f, 20.6f)->setScale(1.7f);
    stage()->addChild(LayerColor::create({0, 255, 0, 60}), -1);

    SoftwareRenderer listed(32, 32), direct(32, 32);
    director().drawScene(listed);
    // Bypasses the list: the same scene is visited straight into a renderer of the same size, and
    // the pixels must be identical, not just close.
    direct.beginFrame({32, 32}, kBlack, true);
    director().getRunningScene()->visit(direct, DrawState{});
    EXPECT_EQ(listed.surface().pixels, direct.surface().pixels);
}

TEST_F(DrawListTest, TheWindowLeavesOutAFrameEqualToTheLastOne) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) GTEST_SKIP() << "no SDL software renderer: " << SDL_GetError();
    {
        // The block makes the window renderer and the texture go away before the SDL renderer they
        // use is destroyed.
        auto red = texture(filled(4, 4, kRed));
        Sprite* s = spriteAt(red.get(), 8, 8);
        SdlRenderer window(sdl, {32, 32});
        director().drawScene(window);
        director().drawScene(window);
        // The counter only adds up: the second, equal frame brings it to 1, and staying at 1 from
        // here on means the frame was drawn.
        EXPECT_EQ(window.framesSkipped(), 1u);
        s->setPositionX(9);
        director().drawScene(window);
        EXPECT_EQ(window.framesSkipped(), 1u) << "a moved sprite is drawn";
        Image changed = filled(4, 4, kGreen);
        // No node has moved, so only the texture's new contents can tell this frame from the last.
        // The 16 is the row length in bytes, 4 pixels of 4 bytes.
        red->updateRegion(0, 0, 4, 4, changed.pixels.data(), 16);
        director().drawScene(window);
        EXPECT_EQ(window.framesSkipped(), 1u) << "a changed texture is drawn";
        // Nothing in the scene changes this time; the call alone must keep the equal frame from
        // being left out.
        window.invalidate();
        director().drawScene(window);
        EXPECT_EQ(window.framesSkipped(), 1u) << "a lost picture is drawn again";
    }
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace eng
