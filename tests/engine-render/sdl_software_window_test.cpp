// The software window: our rasteriser's picture reaches the window pixel for pixel, a frame
// where nothing changed is neither drawn nor shown, and a change is.
#include "engine/render/sdl_software_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "tests/engine-render/render_test_util.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

using namespace render_test;

class SdlSoftwareWindowTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().setWinSize({32, 32});
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) GTEST_SKIP() << "no SDL software renderer: " << SDL_GetError();
    }
    void TearDown() override {
        window_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }
    /// The window's pixels as RGBA, for comparing with a picture.
    std::vector<uint8_t> shown() {
        std::vector<uint8_t> rgba(32 * 32 * 4);
        SDL_ConvertPixels(32, 32, SDL_PIXELFORMAT_ARGB8888, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), 32 * 4);
        return rgba;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlSoftwareWindow> window_;
};

TEST_F(SdlSoftwareWindowTest, ShowsThePictureAndLeavesOutFramesWhereNothingChanged) {
    auto tex = texture(filled(6, 6, {200, 40, 90, 255}));
    Sprite* sprite = Sprite::createWithTexture(tex.get());
    sprite->setPosition(10, 12);
    stage()->addChild(sprite);
    window_ = std::make_unique<SdlSoftwareWindow>(sdl_, Size{32, 32}, 2);
    SoftwareRenderer expected(32, 32);

    director().drawScene(*window_);
    director().drawScene(expected);
    EXPECT_EQ(shown(), expected.surface().pixels);
    director().drawScene(*window_);
    EXPECT_EQ(window_->framesSkipped(), 1u);

    sprite->setPosition(20, 5.5f);
    director().drawScene(*window_);
    director().drawScene(expected);
    EXPECT_EQ(window_->framesSkipped(), 1u);
    EXPECT_EQ(shown(), expected.surface().pixels);

    // A window uncovered shows its picture again, though nothing changed.
    SDL_FillRect(surface_, nullptr, 0);
    window_->invalidate();
    director().drawScene(*window_);
    EXPECT_EQ(window_->framesSkipped(), 1u);
    EXPECT_EQ(shown(), expected.surface().pixels);
}

}  // namespace
}  // namespace eng
