// Small generated canvases for painting tests: pictures written as PNG files into a private
// temporary folder, a fresh painter, and a sprite whose space equals world space.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/ref.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "painting/painter.h"
#include "tests/support/engine_fixture.h"

namespace painting_test {

/// A picture of the given size with pixel(x, y) (y counted from the top) from fill.
inline eng::Image makePicture(int width, int height, const std::function<eng::Color4B(int x, int y)>& fill) {
    eng::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = fill(x, y);
            uint8_t* p = image.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return image;
}

/// A picture of one colour.
inline eng::Image flatPicture(int width, int height, eng::Color4B color) {
    return makePicture(width, height, [color](int, int) { return color; });
}

/// The bytes of sprite-space pixel (x, y): picture row height - y.
inline const uint8_t* spritePixel(const eng::Image& image, int x, int y) { return image.at(x, image.height - y); }

class PaintingTest : public eng::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tessaluna-paint-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        freshPainter();
    }
    void TearDown() override {
        painter_.reset();
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }

    painting::Painter* painter() { return painter_.get(); }
    /// Replaces the painter by an empty one; pictures handed out before become invalid.
    void freshPainter() { painter_ = std::make_unique<painting::Painter>(); }

    /// Writes the picture as a PNG file and returns its path.
    std::string writePicture(const std::string& name, const eng::Image& image) {
        std::string path = (dir_ / name).string();
        EXPECT_TRUE(eng::savePng(image, path)) << path;
        return path;
    }
    std::string pathOf(const std::string& name) const { return (dir_ / name).string(); }

    /// A sprite showing the picture, placed so that its space is world space.
    static eng::RefPtr<eng::Sprite> spriteShowing(const eng::Image& image) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(image));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        return sprite;
    }

    /// One stroke from `from` to `to` (world = sprite space) on the sprite.
    void stroke(eng::Sprite* sprite, eng::Vec2 from, eng::Vec2 to, const std::string& canvas,
                       const std::string& target, DRAWTYPE type, int radius, bool isAuto) {
        painter()->onDrawBegan(from);
        painter()->onDrawImage(sprite, to, canvas, target, type, radius, isAuto);
        painter()->onDrawEnd();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<painting::Painter> painter_;
};

}  // namespace painting_test
