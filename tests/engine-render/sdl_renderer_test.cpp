#include "engine/render/sdl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/ref.h"
#include "tests/engine-render/render_test_util.h"

namespace {

using namespace render_test;
using eng::BlendFunc;
using eng::Rect;
using eng::SdlRenderer;

// Top row red | green, bottom row blue | white.
eng::Image quadrantPicture() { return picture(2, 2, {kRed, kGreen, kBlue, kWhite}); }

/// The backend over SDL's software renderer drawing into a surface of 16 x 16 pixels.
class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr int kPixels = 16;

    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kPixels, kPixels, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) GTEST_SKIP() << "no SDL software renderer: " << SDL_GetError();
    }
    void TearDown() override {
        backend_.reset();  // before the SDL renderer it draws through
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    /// A backend whose picture is `points` wide and high, cleared to `background`.
    SdlRenderer& begin(float points, Color4B background = kBlue) {
        if (!backend_) backend_ = std::make_unique<SdlRenderer>(sdl_, eng::Size(points, points));
        backend_->beginFrame({points, points}, background, true);
        return *backend_;
    }
    void fill(Rect r, Color4B color, const eng::Texture2D* tex = nullptr, BlendFunc blend = BlendFunc::alpha()) {
        auto q = quad(r, color);
        backend_->drawQuad(tex, q.data(), blend);
    }
    Color4B at(int x, int y) {
        SDL_RenderFlush(sdl_);
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> backend_;
};

TEST_F(SdlRendererTest, QuadLandsWhereWorldPointsSay) {
    begin(kPixels);
    fill(Rect(4, 2, 6, 4), kRed);  // x 4..10, world y 2..6: rows 10..13 counted from the top
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const bool inside = x >= 4 && x <= 9 && y >= 10 && y <= 13;
            ASSERT_EQ(at(x, y), inside ? kRed : kBlue) << "pixel " << x << "," << y;
        }
    }
}

TEST_F(SdlRendererTest, PictureIsScaledToTheWindowTheRightWayUp) {
    auto tex = texture(quadrantPicture());
    begin(8);  // an 8-point picture on 16 pixels
    fill(Rect(0, 0, 8, 8), kWhite, tex.get());
    EXPECT_EQ(at(3, 3), kRed);
    EXPECT_EQ(at(12, 3), kGreen);
    EXPECT_EQ(at(3, 12), kBlue);
    EXPECT_EQ(at(12, 12), kWhite);
}

TEST_F(SdlRendererTest, StandardBlendsMatchTheSoftwareBackend) {
    // Textured: SDL's software renderer turns untextured translucent rectangles into alpha-blended
    // fills whatever the blend mode, a quirk of its own that hardware renderers do not share.
    auto white = texture(filled(1, 1, kWhite));
    begin(kPixels);
    fill(Rect(0, 0, 8, 16), {255, 0, 0, 128}, white.get());
    fill(Rect(8, 0, 8, 16), {255, 0, 0, 128}, white.get(), BlendFunc::additive());
    EXPECT_TRUE(colorNear(at(3, 8), {128, 0, 127, 255}, 2));
    EXPECT_TRUE(colorNear(at(12, 8), {128, 0, 255, 255}, 2));
}

TEST_F(SdlRendererTest, OnlyChangedTexturesAreUploadedAgain) {
    auto tex = texture(filled(4, 4, kRed));
    begin(kPixels);
    fill(Rect(0, 0, 16, 16), kWhite, tex.get());
    EXPECT_EQ(at(8, 8), kRed);
    EXPECT_TRUE(tex->getDirtyRect().empty());
    const eng::TextureBackendData* uploaded = tex->getBackendData();
    ASSERT_NE(uploaded, nullptr);

    // Paint the middle 2 x 2 texels green: the next draw shows them.
    const eng::Image green = filled(2, 2, kGreen);
    tex->updateRegion(1, 1, 2, 2, green.pixels.data(), 2 * 4);
    ASSERT_FALSE(tex->getDirtyRect().empty());
    begin(kPixels);
    fill(Rect(0, 0, 16, 16), kWhite, tex.get());
    EXPECT_EQ(at(8, 8), kGreen);
    EXPECT_EQ(at(1, 1), kRed);
    EXPECT_TRUE(tex->getDirtyRect().empty());
    EXPECT_EQ(tex->getBackendData(), uploaded);  // same SDL texture, updated in place

    // A change whose dirty rectangle someone else took is still noticed.
    const eng::Image blue = filled(4, 4, kBlue);
    tex->updateRegion(0, 0, 4, 4, blue.pixels.data(), 4 * 4);
    tex->clearDirtyRect();
    begin(kPixels, kBlack);
    fill(Rect(0, 0, 16, 16), kWhite, tex.get());
    EXPECT_EQ(at(1, 1), kBlue);

    // A picture of another size gets a texture of its own size.
    tex->replaceImage(quadrantPicture());
    begin(kPixels);
    fill(Rect(0, 0, 16, 16), kWhite, tex.get());
    EXPECT_EQ(at(3, 3), kRed);
    EXPECT_EQ(at(12, 12), kWhite);
}

TEST_F(SdlRendererTest, TexturesMayBeFreedBeforeOrAfterTheBackend) {
    auto early = texture(filled(2, 2, kRed));
    auto late = texture(filled(2, 2, kGreen));
    eng::AutoreleasePool::current()->drain();  // now only the handles hold them
    begin(kPixels);
    fill(Rect(0, 0, 8, 16), kWhite, early.get());
    fill(Rect(8, 0, 8, 16), kWhite, late.get());
    EXPECT_EQ(at(3, 3), kRed);
    EXPECT_EQ(at(12, 3), kGreen);
    early = {};  // frees its SDL texture through the live backend
    backend_.reset();
    late = {};  // the backend is gone: SDL frees the texture with its renderer
}

TEST_F(SdlRendererTest, ReadPixelsCapturesTheWholeWindow) {
    begin(8);
    fill(Rect(0, 0, 4, 8), kRed);
    eng::Image shot;
    ASSERT_TRUE(backend_->readPixels(shot));
    ASSERT_EQ(shot.width, kPixels);
    ASSERT_EQ(shot.height, kPixels);
    EXPECT_EQ(pixelAt(shot, 2, 2), kRed);
    EXPECT_EQ(pixelAt(shot, 13, 13), kBlue);

    // Drawing goes on at the picture's scale after the read.
    fill(Rect(4, 0, 4, 8), kGreen);
    EXPECT_EQ(at(13, 13), kGreen);
    EXPECT_EQ(at(2, 2), kRed);
}

// The host's way: a hidden window with a software renderer on a headless video driver.
TEST(SdlRendererWindow, DrawsReadsAndPresents) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // keep a driver the caller chose (e.g. offscreen)
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!sdl) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no software renderer for a window: " << SDL_GetError();
    }
    {
        SdlRenderer backend(sdl, {16, 16});
        backend.beginFrame({16, 16}, kBlue, true);
        auto q = quad(Rect(0, 8, 16, 8), kRed);  // the top half
        backend.drawQuad(nullptr, q.data(), BlendFunc::alpha());
        eng::Image shot;
        ASSERT_TRUE(backend.readPixels(shot));
        ASSERT_EQ(shot.width, 32);
        EXPECT_EQ(pixelAt(shot, 16, 4), kRed);
        EXPECT_EQ(pixelAt(shot, 16, 28), kBlue);
        backend.endFrame();
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
