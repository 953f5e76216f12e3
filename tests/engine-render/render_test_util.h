// Small helpers shared by the renderer tests: quads in world points, pictures, pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <ostream>

#include "engine/core/renderer.h"
#include "engine/media/image.h"
#include "engine/core/ref.h"
#include "engine/media/texture.h"

namespace eng {
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace eng

namespace render_test {

using eng::Color4B;

constexpr Color4B kTransparent{0, 0, 0, 0};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

/// A quad over r (world points, y up) in drawQuad order, the whole texture the right way up.
inline std::array<eng::Vertex, 4> quad(eng::Rect r, Color4B color = kWhite) {
    return {{{{r.getMinX(), r.getMinY()}, color, {0, 1}},
             {{r.getMaxX(), r.getMinY()}, color, {1, 1}},
             {{r.getMinX(), r.getMaxY()}, color, {0, 0}},
             {{r.getMaxX(), r.getMaxY()}, color, {1, 0}}}};
}

/// A picture from its pixels, row by row from the top.
inline eng::Image picture(int width, int height, std::initializer_list<Color4B> pixels) {
    eng::Image image;
    image.width = width;
    image.height = height;
    for (Color4B c : pixels) image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    return image;
}

/// A picture of one colour.
inline eng::Image filled(int width, int height, Color4B color) {
    eng::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return image;
}

/// A texture of the picture, held by the handle (the pool lets go of it after the test).
inline eng::RefPtr<eng::Texture2D> texture(const eng::Image& image) {
    return eng::RefPtr<eng::Texture2D>(eng::Texture2D::createWithImage(image));
}

inline Color4B pixelAt(const eng::Image& image, int x, int y) {
    const uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

/// Passes when every channel is within tolerance.
inline ::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int tolerance = 1) {
    auto close = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

}  // namespace render_test
