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

// Footprint lists no stroke makes: strips that step by 0, 1 or 2 columns, turn back, change
// direction or leap ahead, mixed with circles. Runs of strips must be cut where their rows would not
// be one span, and the copy rule's union must fall back where a row breaks into pieces.
TEST_F(PaintingEquivalenceTest, HandMadeFootprintListsMatchThePlainRulesByteForByte) {
    constexpr int kWidth = 61, kHeight = 47, kLists = 400;
    std::mt19937 random(20250102);
    eng::Image target = noisePicture(kWidth, kHeight, random);
    eng::Image canvas = noisePicture(kWidth, kHeight, random);
    eng::Image expected = canvas;
    std::uniform_real_distribution<float> wobble(-0.8f, 0.8f);
    const DRAWTYPE types[] = {DRAW_COPY, DRAW_COVER, DRAW_CLEAR};
    for (int list = 0; list < kLists; ++list) {
        freshPainter();
        const plain::Brush brush{types[random() % 3], int(1 + random() % 16), true};
        painter()->setInitImage(&canvas);
        painter()->setDrawImage(&target);
        painter()->setRadius(brush.radius);
        painter()->setDrawType(brush.type);
        eng::Vec2 p{coordinate(random, kWidth), coordinate(random, kHeight)};
        bool vertical = random() % 2;
        const int count = int(1 + random() % 14);
        for (int k = 0; k < count; ++k) {
            switch (random() % 8) {
                case 0: painter()->decodePointVector({coordinate(random, kWidth), coordinate(random, kHeight)}); break;
                case 1: p = {coordinate(random, kWidth), coordinate(random, kHeight)}; [[fallthrough]];
                default: {
                    if (random() % 6 == 0) vertical = !vertical;
                    // -1 .. 2 pixels along the motion, now and then a leap past a copy strip's width
                    const float step = random() % 5 == 0 ? float(10 + random() % 6) : float(int(random() % 4) - 1);
                    p = vertical ? eng::Vec2{p.x + wobble(random), p.y + step} : eng::Vec2{p.x + step, p.y + wobble(random)};
                    painter()->decodeLineVector(p, vertical);
                }
            }
        }
        const std::vector<DrawRect> rects = painter()->getDrawRects();
        const bool plainChanged = plain::paintFootprints(brush, rects, expected, target);
        switch (brush.type) {
            case DRAW_COPY: painter()->drawCopyData(); break;
            case DRAW_COVER: painter()->drawCoverData(); break;
            default: painter()->drawClearData(); break;
        }
        ASSERT_EQ(painter()->isChanged(), plainChanged) << "list " << list;
        ASSERT_EQ(canvas.pixels, expected.pixels) << "list " << list << " rule " << brush.type;
    }
}

}  // namespace
}  // namespace painting_test
