// The engine paints row spans clipped to the canvas; a plain pixel-by-pixel transcription of
// the painting rules must give byte-identical canvases on any stroke, including strokes that
// leave the canvas or cross its bottom row.
#include <gtest/gtest.h>

#include <random>

#include "bench/plain_painter.h"
#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

class PaintingEquivalenceTest : public PaintingTest {};

eng::Image noisePicture(int width, int height, std::mt19937& random) {
    return makePicture(width, height, [&](int, int) {
        const uint32_t bits = random();
        return eng::Color4B{uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
    });
}

float coordinate(std::mt19937& random, int size) {
    // Mostly on the canvas, some well outside, a share on the rows around row 0.
    switch (random() % 6) {
        case 0: return std::uniform_real_distribution<float>(-40.0f, float(size) + 40.0f)(random);
        case 1: return std::uniform_real_distribution<float>(-2.0f, 2.0f)(random);
        case 2: return float(int(random() % (size + 1)));
        default: return std::uniform_real_distribution<float>(0.0f, float(size))(random);
    }
}

TEST_F(PaintingEquivalenceTest, RandomStrokesMatchThePlainRulesByteForByte) {
    constexpr int kWidth = 61, kHeight = 47, kStrokes = 600;
    std::mt19937 random(20240611);
    const eng::Image start = noisePicture(kWidth, kHeight, random);
    const eng::Image target = noisePicture(kWidth, kHeight, random);
    const std::string canvasFile = writePicture("canvas.png", start);
    const std::string targetFile = writePicture("target.png", target);
    auto sprite = spriteShowing(start);
    eng::Image expected = start;

    const DRAWTYPE types[] = {DRAW_COPY, DRAW_COVER, DRAW_CLEAR};
    eng::Vec2 last{0, 0};
    for (int i = 0; i < kStrokes; ++i) {
        const plain::Brush brush{types[random() % 3], int(1 + random() % 24), random() % 4 != 0};
        eng::Vec2 next{coordinate(random, kWidth), coordinate(random, kHeight)};
        if (random() % 8 == 0) next = last;  // a finger that did not move
        if (random() % 3 == 0) {             // a short move, as at 60 frames a second
            next = {last.x + std::uniform_real_distribution<float>(-12, 12)(random),
                    last.y + std::uniform_real_distribution<float>(-12, 12)(random)};
        }
        if (random() % 10 == 0) {
            painter()->onDrawBegan(next);  // a new drag
            last = next;
        }
        const bool plainChanged = plain::paintStroke(brush, last, next, expected, target);
        painter()->onDrawImage(sprite.get(), next, canvasFile, targetFile, brush.type, brush.radius, brush.isAuto);
        last = next;

        const eng::Image& canvas = *painter()->getInitImageIcon(canvasFile);
        ASSERT_EQ(painter()->isChanged(), plainChanged) << "stroke " << i;
        ASSERT_EQ(canvas.pixels, expected.pixels) << "stroke " << i;
        ASSERT_EQ(sprite->getTexture()->getImage().pixels, canvas.pixels) << "stroke " << i;
    }
}

}  // namespace
}  // namespace painting_test
