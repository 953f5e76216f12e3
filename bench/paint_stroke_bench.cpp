// One painting stroke on a 1024 x 1024 canvas, as a touch move paints it at 60 frames a second:
// a 20-pixel move with the spa's clear brush (radius 50) or the makeup's copy brush (radius 30),
// gap filling on, the sprite's texture brought up to date. PaintStroke is the engine;
// PaintStrokePlain transcribes the rules pixel by pixel and re-uploads the whole canvas.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "bench/plain_painter.h"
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

/// A sprite showing the canvas with its space equal to world space.
eng::RefPtr<eng::Sprite> canvasSprite(const eng::Image& canvas) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(canvas));
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

/// The start of stroke i: strokes walk along horizontal lines across the canvas.
eng::Vec2 strokeStart(int64_t i) {
    const int64_t line = i / kStrokesPerLine;
    return {112.0f + kMove * float(i % kStrokesPerLine), 200.0f + 37.0f * float(line % 17)};
}

void PaintStroke(benchmark::State& state, DRAWTYPE type, int radius) {
    const Pictures& shared = pictures();
    painting::Painter painter;
    auto sprite = canvasSprite(shared.canvas);
    auto paint = [&](int64_t i) {
        const eng::Vec2 from = strokeStart(i);
        painter.onDrawBegan(from);
        painter.onDrawImage(sprite.get(), {from.x + kMove, from.y}, shared.canvasFile, shared.targetFile, type,
                            radius, true);
        painter.onDrawEnd();
    };
    paint(0);  // loads the pictures and gives the sprite its canvas texture, as a drag's first move does
    int64_t i = 1;
    const uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) paint(i++);
    const uint64_t allocations = bench::allocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(sprite->getTexture()->getImage().pixels.data());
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
        if (plain::paintStroke(brush, sprite->convertToNodeSpace(from), sprite->convertToNodeSpace(to), canvas,
                               shared.target)) {
            sprite->getTexture()->replaceImage(canvas);
        }
    }
    benchmark::DoNotOptimize(sprite->getTexture()->getImage().pixels.data());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(PaintStroke, clear50, DRAW_CLEAR, 50);
BENCHMARK_CAPTURE(PaintStroke, copy30, DRAW_COPY, 30);
BENCHMARK_CAPTURE(PaintStrokePlain, clear50, DRAW_CLEAR, 50);
BENCHMARK_CAPTURE(PaintStrokePlain, copy30, DRAW_COPY, 30);

}  // namespace
