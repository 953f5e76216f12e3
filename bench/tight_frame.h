// The anchors a frame's redraw is measured against: a recorded draw list drawn whole by a
// tight vector loop (every triangle, every pixel, no skipping: nearest texels under the alpha
// blend, written with AVX2 or SSE2 intrinsics), and a plain copy of a frame's bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace bench {

enum class TightIsa { Sse2, Avx2 };

/// A frame's pixels (RGBA8, rows top-down) for the tight loop to draw into.
struct TightSurface {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    TightSurface(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h)) {}
};

/// Clears the surface to the list's clear colour and draws every triangle of the list whole.
void drawTight(const eng::DrawList& list, TightSurface& surface, TightIsa isa);

/// Whether this processor runs the AVX2 loop.
bool tightHasAvx2();

}  // namespace bench
