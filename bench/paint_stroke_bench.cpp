// One painting stroke on a 1024 x 1024 canvas, as a touch move paints it at 60 frames a second:
// a 20-pixel move with the spa's clear brush (radius 50) or the makeup's copy brush (radius 30),
// gap filling on, the sprite's texture brought up to date. PaintStroke is the engine;
// PaintStrokePlain transcribes the rules pixel by pixel; PaintStrokeTight (clear) and
// PaintStrokeMemcpy (copy) are the least work giving the same bytes (bench/tight_paint.h). All
// of them paint a canvas their sprite's texture shares and tell it only the box they wrote.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "bench/plain_painter.h"
#include "bench/tight_paint.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "painting/painter.h"

namespace {

constexpr int kCanvasSize = 1024;
constexpr float kMove = 20;
constexpr int kStrokesPerLine = 40;  // strokes along one line across the canvas before starting over

eng::Image noisePicture(uint32_t seed) {
    std::mt19937 random(seed);
    eng::Image image;
    image.width = image.height = kCanvasSize;
    image.pixels.resize(size_t(kCanvasSize) * kCanvasSize * 4);
    for (uint8_t& byte : image.pixels) byte = uint8_t(random());
    return image;
}

/// The canvas and target pictures, written once as files for the engine's caches.
struct Pictures {
    eng::Image canvas = noisePicture(1);
    eng::Image target = noisePicture(2);
    std::string canvasFile, targetFile;

    Pictures() {
        const auto dir = std::filesystem::temp_directory_path() / ("tessaluna-paint-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        canvasFile = (dir / "canvas.png").string();
        targetFile = (dir / "target.png").string();
        eng::savePng(canvas, canvasFile);
        eng::savePng(target, targetFile);
    }
    ~Pictures() { std::filesystem::remove_all(std::filesystem::path(canvasFile).parent_path()); }
};

const Pictures& pictures() {
    benchGame();  // the engine the sprites and textures belong to, when run alone
    static const Pictures shared;
    return shared;
}

/// A sprite whose texture shows the canvas itself, with its space equal to world space.
eng::RefPtr<eng::Sprite> canvasSprite(eng::Image& canvas) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(eng::Texture2D::createSharing(canvas));
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

/// Tells the sprite's texture, which shares the canvas, which box of it changed.
void showBox(eng::Sprite& sprite, eng::Image& canvas, const eng::PixelRect& box) {
    if (box.empty()) return;
    sprite.getTexture()->updateRegion(box.x, box.y, box.width, box.height, canvas.at(box.x, box.y),
                                      size_t(canvas.width) * 4);
}

/// The start of stroke i: strokes walk along horizontal lines across the canvas.
eng::Vec2 strokeStart(int64_t i) {
    const int64_t line = i / kStrokesPerLine;
    return {112.0f + kMove * float(i % kStrokesPerLine), 200.0f + 37.0f * float(line % 17)};
}

/// The engine painting stroke after stroke on the shared pictures.
struct EngineStrokes {
    DRAWTYPE type;
    int radius;
    painting::Painter painter;
    // Shows a copy of the canvas until the first stroke gives it the painter's canvas texture.
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(pictures().canvas));

    EngineStrokes(DRAWTYPE brushType, int brushRadius) : type(brushType), radius(brushRadius) {
        sprite->setAnchorPoint({0, 0});
    }

    void paint(int64_t i) {
        const Pictures& shared = pictures();
        const eng::Vec2 from = strokeStart(i);
        painter.onDrawBegan(from);
        painter.onDrawImage(sprite.get(), {from.x + kMove, from.y}, shared.canvasFile, shared.targetFile, type,
                            radius, true);
        painter.onDrawEnd();
    }
    const eng::Image& canvas() { return *painter.getInitImageIcon(pictures().canvasFile); }
};

void PaintStroke(benchmark::State& state, DRAWTYPE type, int radius) {
    EngineStrokes engine(type, radius);
    engine.paint(0);  // loads the pictures and gives the sprite its canvas texture, as a drag's first move does
    int64_t i = 1;
    const uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) engine.paint(i++);
    const uint64_t allocations = bench::allocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(engine.sprite->getTexture()->getImage().pixels.data());
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_stroke"] = double(allocations) / double(state.iterations());
}

void PaintStrokePlain(benchmark::State& state, DRAWTYPE type, int radius) {
    const Pictures& shared = pictures();
    eng::Image canvas = shared.canvas;
    auto sprite = canvasSprite(canvas);
    const plain::Brush brush{type, radius, true};
    int64_t i = 0;
    for (auto _ : state) {
        const eng::Vec2 from = strokeStart(i++);
        const eng::Vec2 to{from.x + kMove, from.y};
        plain::WrittenBounds written;
        if (plain::paintStroke(brush, sprite->convertToNodeSpace(from), sprite->convertToNodeSpace(to), canvas,
                               shared.target, &written)) {
            showBox(*sprite, canvas, written.pictureBox(canvas));
        }
    }
    benchmark::DoNotOptimize(sprite->getTexture()->getImage().pixels.data());
    state.SetItemsProcessed(state.iterations());
}

using TightStroke = eng::PixelRect (bench::TightStrokes::*)(eng::Vec2, eng::Vec2, eng::Image&, const eng::Image&) const;

/// The reference strokes of a brush; they must leave the canvas as the engine does, which is
/// checked over a few lines of strokes before timing.
void PaintStrokeReference(benchmark::State& state, DRAWTYPE type, int radius, TightStroke stroke) {
    if (type == DRAW_CLEAR && !bench::tightHasAvx512()) return state.SkipWithError("no AVX-512 here");
    const Pictures& shared = pictures();
    const bench::TightStrokes tight(radius);
    eng::Image canvas = shared.canvas;
    auto sprite = canvasSprite(canvas);
    auto paint = [&](int64_t i) {
        const eng::Vec2 from = strokeStart(i);
        showBox(*sprite, canvas, (tight.*stroke)(from, {from.x + kMove, from.y}, canvas, shared.target));
    };
    EngineStrokes engine(type, radius);
    for (int64_t i = 0; i < 3 * kStrokesPerLine; ++i) {
        engine.paint(i);
        paint(i);
    }
    if (engine.canvas().pixels != canvas.pixels) return state.SkipWithError("the reference's bytes differ from the engine's");
    int64_t i = 3 * kStrokesPerLine;
    for (auto _ : state) paint(i++);
    benchmark::DoNotOptimize(sprite->getTexture()->getImage().pixels.data());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(PaintStroke, clear50, DRAW_CLEAR, 50);
BENCHMARK_CAPTURE(PaintStroke, copy30, DRAW_COPY, 30);
BENCHMARK_CAPTURE(PaintStrokePlain, clear50, DRAW_CLEAR, 50);
BENCHMARK_CAPTURE(PaintStrokePlain, copy30, DRAW_COPY, 30);
BENCHMARK_CAPTURE(PaintStrokeReference, tight_clear50, DRAW_CLEAR, 50, &bench::TightStrokes::clear)
    ->Name("PaintStrokeTight/clear50");
BENCHMARK_CAPTURE(PaintStrokeReference, memcpy_copy30, DRAW_COPY, 30, &bench::TightStrokes::copy)
    ->Name("PaintStrokeMemcpy/copy30");

}  // namespace
