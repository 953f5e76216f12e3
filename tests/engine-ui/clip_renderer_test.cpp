// Cutting draw calls to a rectangle: what passes, what is dropped, and where the cut lands.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/clip_renderer.h"

namespace eng {
namespace {

/// Keeps the triangles it receives, one entry per corner, with the source of each call.
class Recorder final : public Renderer {
public:
    void beginFrame(Size, Color4B, bool) override { ++frames; }
    // Follows the indices so that corners gets three entries per triangle, the layout area()
    // depends on. Indices are not checked here, so a call that reaches the recorder must name only
    // vertices it brings along.
    void drawTriangles(const Texture2D*, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount, BlendFunc) override {
        ++calls;
        // The source is read during the call because it is renderer state that may change before
        // the next one.
        sources.push_back(getSource());
        for (size_t i = 0; i < indexCount; ++i) corners.push_back(vertices[indices[i]]);
        lastVertexCount = vertexCount;
    }
    void endFrame() override {}

    /// Area covered by the recorded triangles.
    double area() const {
        // Half the absolute cross product of two edges, so the winding does not matter. A 50 x 50
        // square arrives as triangles of 1250 each and sums to 2500. Overlapping triangles would
        // count twice, so a cut that covered some part double would show as too large an area.
        double sum = 0;
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return sum;
    }

    int frames = 0, calls = 0;
    size_t lastVertexCount = 0;
    std::vector<Vertex> corners;
    std::vector<const Node*> sources;
};

/// A quad over [x0, x1] x [y0, y1] whose texture runs 0..1 across it and whose alpha runs
/// 0..200 from left to right.
std::vector<Vertex> quad(float x0, float y0, float x1, float y1) {
    // Corners run bottom-left, bottom-right, top-left, top-right. v is 1 at the bottom and 0 at
    // the top, against the y axis.
    return {{{x0, y0}, {255, 255, 255, 0}, {0, 1}},
            {{x1, y0}, {255, 255, 255, 200}, {1, 1}},
            {{x0, y1}, {255, 255, 255, 0}, {0, 0}},
            {{x1, y1}, {255, 255, 255, 200}, {1, 0}}};
}
// Two triangles that share the diagonal between corners 1 and 2.
constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};

TEST(ClipRendererTest, CallsInsidePassWholeCallsOutsideAreDroppedAndCallsAcrossAreCutToTheRectangle) {
    struct Case {
        const char* what;
        Rect box;          // the quad
        int calls;         // calls reaching the renderer behind
        double area;       // area drawn
    };
    // The areas follow from the overlap: "over a corner" spans x 250..350 and y 150..250, of which
    // 250..300 by 150..200 is left. The boxes wholly left and wholly above share an edge with the
    // clip, so they also check that an overlap of no area produces no call.
    const Rect clip{100, 100, 200, 100};  // x 100..300, y 100..200
    const Case cases[] = {
        {"inside", {120, 120, 50, 50}, 1, 2500},
        {"touching the edges from inside", {100, 100, 200, 100}, 1, 20000},
        {"wholly left", {0, 120, 100, 50}, 0, 0},
        {"wholly above", {120, 200, 50, 50}, 0, 0},
        {"over the bottom edge", {120, 50, 50, 100}, 1, 50 * 50},
        {"over a corner", {250, 150, 100, 100}, 1, 50 * 50},
        {"over the whole rectangle", {0, 0, 400, 400}, 1, 20000},
    };
    for (const Case& c : cases) {
        Recorder behind;
        ClipRenderer clipped(behind, clip);
        const auto q = quad(c.box.getMinX(), c.box.getMinY(), c.box.getMaxX(), c.box.getMaxY());
        clipped.drawQuad(nullptr, q.data(), BlendFunc::alpha());
        EXPECT_EQ(behind.calls, c.calls) << c.what;
        EXPECT_NEAR(behind.area(), c.area, 1e-3) << c.what;
        // Cut corners lie exactly on the clip's border, so this relies on containsPoint counting
        // the border as inside.
        for (const Vertex& v : behind.corners) {
            EXPECT_TRUE(clip.containsPoint(v.position)) << c.what << ": a corner at " << v.position.x << ", " << v.position.y;
        }
    }
}

TEST(ClipRendererTest, TheCutCarriesTextureCoordinatesAndColoursAlongTheEdge) {
    Recorder behind;
    ClipRenderer clipped(behind, {0, 0, 50, 100});
    const auto q = quad(0, 0, 100, 100);  // the clip keeps its left half
    clipped.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    ASSERT_FALSE(behind.corners.empty());
    // At the cut, x = 50, u has to be 0.5 and alpha 100. The looser tolerance on alpha leaves room
    // for rounding to a whole colour step.
    for (const Vertex& v : behind.corners) {
        EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5) << "u follows x across the cut";
        EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-5);
        EXPECT_NEAR(v.color.a, 200 * v.position.x / 100, 0.5) << "alpha follows x";
    }
}

TEST(ClipRendererTest, NestedClipsKeepOnlyWhatBothRectanglesShowAndTheSourceReachesTheBackend) {
    Recorder behind;
    ClipRenderer outer(behind, {0, 0, 100, 100});
    ClipRenderer inner(outer, {50, 50, 100, 100});
    // The pointer is only compared, never followed, so it need not point to a real Node.
    const Node* source = reinterpret_cast<const Node*>(&behind);  // any address names a source
    inner.setSource(source);
    inner.beginFrame({200, 200}, {}, true);
    const auto q = quad(0, 0, 200, 200);
    // The inner clip leaves 50..150 and the outer one cuts that to 50..100. The frame and the
    // source take the same way through both wrappers.
    inner.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    EXPECT_EQ(behind.frames, 1) << "frames pass on";
    EXPECT_NEAR(behind.area(), 50 * 50, 1e-3) << "only 50..100 on both axes";
    ASSERT_EQ(behind.sources.size(), 1u);
    EXPECT_EQ(behind.sources[0], source);
}

TEST(ClipRendererTest, TrianglesNamingMissingVerticesAreLeftOutOfACutCall) {
    Recorder behind;
    ClipRenderer clipped(behind, {0, 0, 50, 100});
    const auto q = quad(0, 0, 100, 100);
    // The last triangle names vertex 9 of a quad that has 4. The clip at x = 50 runs through the
    // quad, so the call is cut, and the two valid triangles leave 50 x 100.
    const uint16_t indices[9] = {0, 1, 2, 2, 1, 3, 0, 1, 9};
    clipped.drawTriangles(nullptr, q.data(), q.size(), indices, 9, BlendFunc::alpha());
    EXPECT_NEAR(behind.area(), 50 * 100, 1e-3);
    // No indices, then no vertices: neither call may reach the renderer behind, so its count stays
    // at the 1 from the cut call above.
    clipped.drawTriangles(nullptr, q.data(), q.size(), kQuad, 0, BlendFunc::alpha());
    clipped.drawTriangles(nullptr, nullptr, 0, kQuad, 6, BlendFunc::alpha());
    EXPECT_EQ(behind.calls, 1) << "empty calls draw nothing";
}

}  // namespace
}  // namespace eng
