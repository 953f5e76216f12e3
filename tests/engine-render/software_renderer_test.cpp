/*
 * Draws small scenes with the software renderer and compares single pixels with values worked out
 * by hand, for coverage, textures, blending and the choice of surface. Most tests go through a
 * canvas that begins a cleared frame when it is built, so quads can be drawn and read back at
 * once. Drawing takes points with y up, while pixels are read with row 0 at the top, so expected
 * rows are counted from the other end. Exact comparison is used where no rounding can enter, and a
 * tolerance of one where colours are multiplied or interpolated.
 */
#include "engine/render/software_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine-render/render_test_util.h"

namespace {

using namespace render_test;
using eng::BlendFunc;
using eng::Rect;
using eng::SoftwareRenderer;
using eng::Vertex;

/// A renderer over its own square surface, one point per pixel, cleared to `background`.
struct Canvas {
    // Zero points means as many points as pixels. The frame is begun here and stays open, so later
    // fills add to the same picture.
    explicit Canvas(int size, Color4B background = kTransparent, int points = 0) : renderer(size, size) {
        const float p = float(points ? points : size);
        renderer.beginFrame({p, p}, background, true);
    }
    void fill(Rect r, Color4B color, BlendFunc blend = BlendFunc::alpha(), const eng::Texture2D* tex = nullptr) {
        auto q = quad(r, color);
        renderer.drawQuad(tex, q.data(), blend);
    }
    Color4B at(int x, int y) const { return pixelAt(renderer.surface(), x, y); }
    /// Number of pixels equal to c.
    int count(Color4B c) const {
        int n = 0;
        for (int y = 0; y < renderer.surface().height; ++y)
            for (int x = 0; x < renderer.surface().width; ++x) n += at(x, y) == c;
        return n;
    }
    SoftwareRenderer renderer;
};

// ---- Coverage -------------------------------------------------------------------------------

struct CoverageCase {
    float x0, x1;       // quad edges in points
    // Both ends are included, so a first column greater than the last, as in 11 and 10, stands for
    // no column at all.
    int first, last;    // columns expected to be filled
};

TEST(SoftwareRendererCoverage, QuadFillsThePixelsWhoseCentresItCovers) {
    const CoverageCase cases[] = {
        {10, 20, 10, 19},      // whole-pixel edges: the right edge column stays empty
        {10.4f, 20.6f, 10, 20},
        {10.5f, 20.5f, 10, 19},  // centres exactly on an edge: the left edge owns them
        {10.6f, 11.4f, 11, 10},  // narrower than a pixel, missing every centre: nothing
    };
    for (const CoverageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "quad x " << c.x0 << ".." << c.x1);
        // A new canvas for each case, so that columns filled by an earlier one cannot hide a miss.
        Canvas canvas(32);
        // World y 4..12 is image rows 20..27 (row 0 at the top, y up).
        canvas.fill(Rect(c.x0, 4, c.x1 - c.x0, 8), kRed);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool inside = x >= c.first && x <= c.last && y >= 20 && y <= 27;
                ASSERT_EQ(canvas.at(x, y), inside ? kRed : kTransparent) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(SoftwareRendererCoverage, SharedEdgesAreNeitherSeamNorBlendedTwice) {
    const Color4B half{255, 255, 255, 128};
    // White at 128 over black gives 255 * 128 / 255 = 128. A second pass would add 128 * 127 / 255
    // and reach about 192, so double drawing is plain to see.
    const Color4B once{128, 128, 128, 255};  // half white over black, blended exactly once

    // Two quads meeting at a fractional x, each itself two triangles sharing a diagonal.
    Canvas pair(32, kBlack);
    // The quads span x 3.3..15.3 and 15.3..24.4. Column 15 has its centre at 15.5 and so belongs
    // to the second alone.
    pair.fill(Rect(3.3f, 2.7f, 12.0f, 20.2f), half);
    pair.fill(Rect(15.3f, 2.7f, 9.1f, 20.2f), half);
    // Stays inside the outer edges, which in image rows run from 9.1 to 29.3, so only the shared
    // edge and the diagonals are put to the test.
    for (int y = 10; y < 20; ++y)
        for (int x = 4; x < 24; ++x) ASSERT_EQ(pair.at(x, y), once) << "pixel " << x << "," << y;

    // A fan of thin triangles with slanted shared edges around an off-grid centre.
    Canvas fan(64, kBlack);
    const eng::Vec2 centre{31.37f, 30.81f};
    constexpr int kSpokes = 13;
    std::vector<Vertex> vertices{{centre, half, {}}};
    for (int i = 0; i < kSpokes; ++i) {
        const float angle = 2 * eng::kPi * float(i) / kSpokes;
        vertices.push_back({{centre.x + 25 * std::cos(angle), centre.y + 25 * std::sin(angle)}, half, {}});
    }
    std::vector<uint16_t> indices;
    // Vertex 0 is the centre. The remainder closes the ring: spoke 1 pairs with 2, and spoke 13
    // with 13 % 13 + 1 = 1.
    for (uint16_t i = 1; i <= kSpokes; ++i) indices.insert(indices.end(), {0, i, uint16_t(i % kSpokes + 1)});
    fan.renderer.drawTriangles(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size(),
                               BlendFunc::alpha());
    // The vertices have y up and the pixels y down, so the centre at 30.81 is found at 64 - 30.81
    // = 33.19 in the image.
    const eng::Vec2 imageCentre{centre.x, 64 - centre.y};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color4B c = fan.at(x, y);
            ASSERT_TRUE(c == kBlack || c == once) << "pixel " << x << "," << y << " blended twice";
            // Between spokes the rim comes as near as 25 * cos(pi / 13), about 24.3, so a pixel
            // centre within 22 must be covered. Farther out either colour is allowed.
            if (eng::Vec2(x + 0.5f, y + 0.5f).distance(imageCentre) < 22) {
                ASSERT_EQ(c, once) << "hole at " << x << "," << y;
            }
        }
    }
}

TEST(SoftwareRendererCoverage, EitherWindingIsDrawn) {
    Canvas canvas(8);
    auto q = quad(Rect(0, 0, 8, 8), kRed);
    // Swapping left and right keeps the area but reverses the turning direction of both triangles.
    // All 64 pixels must still be filled.
    std::swap(q[0], q[1]);  // mirrored, as a sprite flipped on x
    std::swap(q[2], q[3]);
    canvas.renderer.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    EXPECT_EQ(canvas.count(kRed), 64);
}

TEST(SoftwareRendererCoverage, DrawingIsClippedToTheSurface) {
    Canvas overhanging(8);
    // Spans x -10..4 and y -3..27, which leaves columns 0 to 3 over the full height.
    overhanging.fill(Rect(-10, -3, 14, 30), kRed);  // sticks out left, top and bottom
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(overhanging.at(x, y), x < 4 ? kRed : kTransparent);

    Canvas untouched(8);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    untouched.fill(Rect(9, 0, 5, 5), kRed);      // beyond the right side
    untouched.fill(Rect(0, -20, 5, 5), kRed);    // below the bottom
    untouched.fill(Rect(-3e9f, -3e9f, 6e9f, 6e9f), kRed);  // absurdly large: dropped, not wrapped
    // A NaN edge has no place on the surface, so the quad must vanish without writing anything.
    untouched.fill(Rect(nan, 0, 5, 5), kRed);
    EXPECT_EQ(untouched.count(kTransparent), 64);
}

TEST(SoftwareRendererCoverage, TargetSizeInPointsScalesOntoTheSurface) {
    SoftwareRenderer renderer(20, 10);
    renderer.beginFrame({10, 5}, kTransparent, true);  // two pixels per point
    auto q = quad(Rect(2, 1, 2, 1), kRed);               // points x 2..4, y 1..2: rows 6..7
    renderer.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Points 2..4 become columns 4 to 7. Points 1..2 are 2 to 4 pixels above the bottom,
            // which is rows 6 and 7 of 10.
            const bool inside = x >= 4 && x <= 7 && y >= 6 && y <= 7;
            ASSERT_EQ(pixelAt(renderer.surface(), x, y), inside ? kRed : kTransparent) << x << "," << y;
        }
    }
}

TEST(SoftwareRendererCoverage, BadIndicesSkipOnlyTheirTriangle) {
    Canvas canvas(8);
    auto q = quad(Rect(0, 0, 8, 8), kRed);
    const uint16_t indices[] = {0, 1, 9, 2, 1, 3};  // first triangle points past the vertices
    canvas.renderer.drawTriangles(nullptr, q.data(), 4, indices, 6, BlendFunc::alpha());
    // The second triangle covers about half of the 64 pixels. The loose bound leaves open which
    // pixels along the diagonal it owns.
    EXPECT_GT(canvas.count(kRed), 20);
    EXPECT_EQ(canvas.at(0, 7), kTransparent);  // bottom-left corner belonged to the skipped one
}

// ---- Textures -------------------------------------------------------------------------------

// Top row red | green, bottom row blue | white.
eng::RefPtr<eng::Texture2D> quadrants() { return texture(picture(2, 2, {kRed, kGreen, kBlue, kWhite})); }

TEST(SoftwareRendererTexture, TopRowOfThePictureLandsAtTheTop) {
    auto tex = quadrants();
    Canvas canvas(8);
    canvas.fill(Rect(0, 0, 8, 8), kWhite, BlendFunc::alpha(), tex.get());
    EXPECT_EQ(canvas.at(1, 1), kRed);
    EXPECT_EQ(canvas.at(6, 1), kGreen);
    EXPECT_EQ(canvas.at(1, 6), kBlue);
    EXPECT_EQ(canvas.at(6, 6), kWhite);
    // A quarter of 8 x 8 pixels. The exact count shows that no texel bleeds into its neighbours at
    // the default filter.
    EXPECT_EQ(canvas.count(kRed), 16);
}

TEST(SoftwareRendererTexture, RotatingTheVerticesRotatesThePicture) {
    Canvas canvas(8);
    auto q = quad(Rect(0, 0, 8, 8));
    // Only positions turn; texture coordinates stay with their vertices. The corner at (0, 0)
    // moves to (8, 0), which takes blue from the bottom left to the bottom right.
    for (Vertex& v : q) {  // 90 degrees counter-clockwise about the centre
        const eng::Vec2 p = v.position - eng::Vec2(4, 4);
        v.position = eng::Vec2(-p.y, p.x) + eng::Vec2(4, 4);
    }
    auto tex = quadrants();
    canvas.renderer.drawQuad(tex.get(), q.data(), BlendFunc::alpha());
    EXPECT_EQ(canvas.at(1, 1), kGreen);
    EXPECT_EQ(canvas.at(6, 1), kWhite);
    EXPECT_EQ(canvas.at(1, 6), kRed);
    EXPECT_EQ(canvas.at(6, 6), kBlue);
}

TEST(SoftwareRendererTexture, VertexColourTintsAndFades) {
    auto grey = texture(filled(1, 1, {200, 100, 50, 255}));
    Canvas tinted(4, kBlack);
    tinted.fill(Rect(0, 0, 4, 4), {255, 128, 0, 255}, BlendFunc::alpha(), grey.get());
    // Texture and vertex colour multiply per channel: 100 * 128 / 255 is about 50, and blue times
    // 0 is 0.
    EXPECT_TRUE(colorNear(tinted.at(2, 2), {200, 50, 0, 255}));

    Canvas faded(4, kBlack);
    faded.fill(Rect(0, 0, 4, 4), {255, 255, 255, 128}, BlendFunc::alpha(), grey.get());
    EXPECT_TRUE(colorNear(faded.at(2, 2), {100, 50, 25, 255}));

    // Colours between vertices are interpolated: black on the left, white on the right.
    Canvas gradient(16);
    auto q = quad(Rect(0, 0, 16, 16), kBlack);
    // Vertices 1 and 3 are the right-hand corners, so the colour changes along x only.
    q[1].color = q[3].color = kWhite;
    gradient.renderer.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    for (int x = 0; x < 16; ++x) {
        // Colour is taken at the pixel's centre: column 0 gives 0.5 / 16 * 255, about 8, and
        // column 15 about 247, so neither end reaches pure black or white.
        const uint8_t expected = uint8_t(std::lround((x + 0.5f) / 16 * 255));
        EXPECT_TRUE(colorNear(gradient.at(x, 7), {expected, expected, expected, 255})) << "column " << x;
    }
}

TEST(SoftwareRendererTexture, BilinearFilteringBlendsNeighbouringTexels) {
    auto ramp = texture(picture(2, 1, {kBlack, kWhite}));
    const int nearest[] = {0, 0, 255, 255};
    // Column 1 samples at 0.75 texels, a quarter of the way from the first texel centre to the
    // second: 255 / 4 is about 64. Columns 0 and 3 lie outside both centres and keep the edge
    // texel's colour, with no wrapping round.
    const int bilinear[] = {0, 64, 191, 255};  // centres a quarter and three quarters between texels
    for (auto filter : {eng::SampleFilter::Nearest, eng::SampleFilter::Bilinear}) {
        Canvas canvas(4);
        canvas.renderer.setSampleFilter(filter);
        canvas.fill(Rect(0, 0, 4, 4), kWhite, BlendFunc::alpha(), ramp.get());
        const int* expected = filter == eng::SampleFilter::Nearest ? nearest : bilinear;
        for (int x = 0; x < 4; ++x) {
            const uint8_t e = uint8_t(expected[x]);
            EXPECT_TRUE(colorNear(canvas.at(x, 2), {e, e, e, 255})) << "column " << x;
        }
    }
}

// ---- Blending -------------------------------------------------------------------------------

struct BlendCase {
    const char* name;
    BlendFunc blend;
    Color4B source, destination, expected;
};

TEST(SoftwareRendererBlend, FactorsCombineSourceAndDestination) {
    // For alpha, green is 128 * 128 / 255 + 100 * 127 / 255, about 114. The alpha channel takes
    // the source at factor one instead, 128 + 127 = 255, so an opaque destination stays opaque.
    const Color4B src{255, 128, 0, 128}, dst{0, 100, 200, 255};
    const BlendCase cases[] = {
        {"half red over blue", BlendFunc::alpha(), {255, 0, 0, 128}, kBlue, {128, 0, 127, 255}},
        {"alpha", BlendFunc::alpha(), src, dst, {128, 114, 100, 255}},
        {"alpha over transparent", BlendFunc::alpha(), {255, 0, 0, 128}, kTransparent, {128, 0, 0, 128}},
        {"additive", BlendFunc::additive(), src, dst, {128, 164, 200, 255}},
        {"one one", {eng::kBlendOne, eng::kBlendOne}, src, dst, {255, 228, 200, 255}},
        {"premultiplied", {eng::kBlendOne, eng::kBlendOneMinusSrcAlpha}, src, dst, {255, 178, 100, 255}},
        {"replace", {eng::kBlendOne, eng::kBlendZero}, src, dst, src},
        {"keep", {eng::kBlendZero, eng::kBlendOne}, src, dst, dst},
        {"multiply", {eng::kBlendDstColor, eng::kBlendZero}, src, dst, {0, 50, 0, 128}},
        {"multiply by source", {eng::kBlendZero, eng::kBlendSrcColor}, src, dst, {0, 50, 0, 128}},
        {"screen", {eng::kBlendOneMinusDstColor, eng::kBlendOne}, src, dst, {255, 178, 200, 255}},
        {"destination alpha", {eng::kBlendDstAlpha, eng::kBlendOneMinusDstAlpha}, src, dst, src},
        {"unknown factors draw as alpha", {12345, 6789}, src, dst, {128, 114, 100, 255}},
    };
    for (const BlendCase& c : cases) {
        // The clear colour serves as the destination, so one quad over the whole canvas is a
        // single blend of the two.
        Canvas canvas(2, c.destination);
        canvas.fill(Rect(0, 0, 2, 2), c.source, c.blend);
        EXPECT_TRUE(colorNear(canvas.at(1, 1), c.expected)) << c.name;
    }
}

// ---- Surfaces -------------------------------------------------------------------------------

TEST(SoftwareRendererSurface, DrawsIntoACallerOwnedPictureUntilRedirected) {
    eng::Image mine = filled(4, 4, kBlue);
    SoftwareRenderer renderer(4, 4);
    renderer.setTarget(&mine);
    EXPECT_EQ(&renderer.surface(), &mine);

    auto left = quad(Rect(0, 0, 2, 4), kRed);
    // The picture must outlive its use as target, as the renderer draws straight into it and
    // surface() returns that same object.
    renderer.beginFrame({4, 4}, {}, false);  // no clear: the picture's own pixels stay
    renderer.drawQuad(nullptr, left.data(), BlendFunc::alpha());
    EXPECT_EQ(pixelAt(mine, 0, 0), kRed);
    EXPECT_EQ(pixelAt(mine, 3, 0), kBlue);

    // Null sends drawing back to the renderer's own surface; the green clear must land there.
    renderer.setTarget(nullptr);
    renderer.beginFrame({4, 4}, kGreen, true);
    EXPECT_EQ(pixelAt(renderer.surface(), 3, 3), kGreen);
    EXPECT_EQ(pixelAt(mine, 3, 0), kBlue);  // the caller's picture is left alone
}

TEST(SoftwareRendererSurface, BrokenTargetsDrawNothing) {
    // Size and pixel data disagree, so a loop that trusted width and height would write past an
    // empty buffer. Clearing and drawing must both do nothing, and must not allocate the pixels
    // either.
    eng::Image broken;
    broken.width = 4;
    broken.height = 4;  // but no pixels
    SoftwareRenderer renderer(&broken);
    auto q = quad(Rect(0, 0, 4, 4), kRed);
    renderer.beginFrame({4, 4}, kGreen, true);
    renderer.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    EXPECT_TRUE(broken.pixels.empty());

    // A renderer without any area takes the same calls and stays empty.
    SoftwareRenderer empty(0, 0);
    empty.beginFrame({4, 4}, kGreen, true);
    empty.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    EXPECT_TRUE(empty.surface().empty());
}

}  // namespace
