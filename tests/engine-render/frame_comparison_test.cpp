// Seeded frames of random quads drawn by the one-pixel-at-a-time reference path and by every
// faster way of drawing them (vector spans of each width, worker threads, redrawing only the
// changed regions of a kept picture): every pixel must agree, frame after frame.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"
#include "tests/engine-render/render_test_util.h"

namespace {

using namespace render_test;
using eng::BlendFunc;
using eng::SoftwareRenderer;
using eng::raster::SpanPath;

/// A picture of one of the kinds sprites come in: opaque, with clear margins, see-through, or
/// wide with stretches of clear, opaque and mixed texels (which the spans skip or copy whole).
eng::Image randomPicture(std::mt19937& rng, int kind) {
    // Widths of 40 to 150 against stretches of at most 30 texels give each row of kind 3 at least
    // two stretches, so a span has to change its way of copying inside a row.
    std::uniform_int_distribution<int> size(1, 37), wide(40, 150), byte(0, 255), stretch(1, 30);
    const int w = kind == 3 ? wide(rng) : size(rng), h = size(rng);
    eng::Image image = eng::Image::blank(w, h);
    for (int y = 0; y < h; ++y) {
        // Starting stretchEnd at 0 makes the first texel of a row pick its own stretch. As lengths
        // are at least 1, the end stays ahead of x: a length of 12 picked at x = 0 brings the next
        // pick at x = 12.
        int stretchEnd = 0, stretchKind = 0;
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.at(x, y);
            // Clear texels get random colour too. A blend that takes the source at factor one
            // copies that colour, so skipping such texels there would show up as a difference.
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(byte(rng));
            // Integer division sets the margin: width 10 clears columns 0, 1, 8 and 9 besides the
            // top row, while widths under 4 lose only the top row.
            const bool margin = x < w / 4 || x >= w - w / 4 || y == 0;
            if (x == stretchEnd) stretchEnd = x + stretch(rng), stretchKind = byte(rng) % 3;
            const uint8_t mixed = uint8_t(byte(rng) < 80 ? 0 : byte(rng));
            p[3] = kind == 0 ? 255 : kind == 1 ? (margin ? 0 : 255) : kind == 2 ? mixed
                 : stretchKind == 0 ? 0 : stretchKind == 1 ? 255 : mixed;
        }
    }
    return image;
}

struct QuadSpec {
    // Stays with the quad when it moves, changes colour or changes place in the order, and is
    // never given out twice in a test. record() turns it into the source address.
    int id = 0;
    eng::Rect rect;
    float rotation = 0;  // degrees; most quads stay axis-aligned
    eng::Vec2 uv0{0, 0}, uv1{1, 1};
    Color4B colors[4];
    int texture = -1;
    BlendFunc blend;
};

// All random choices come from the one generator, pictures first and quads after them, so an extra
// draw anywhere changes all the scenes that follow it.
class FrameComparisonTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 203, kHeight = 157;

    void SetUp() override {
        // Kinds repeat every four, so textures 0 and 4 are the fully opaque ones. The backdrops in
        // the first test rely on index 4 being opaque.
        for (int i = 0; i < 8; ++i) textures_.push_back(texture(randomPicture(rng_, i % 4)));
    }

    QuadSpec randomQuad(int id) {
        std::uniform_real_distribution<float> pos(-20, 120), len(-40, 60), unit(-0.3f, 1.3f), coin(0, 1);
        std::uniform_int_distribution<int> byte(0, 255), pick(0, 7);
        QuadSpec q;
        q.id = id;
        // The picture is 101.5 x 78.5 points, so these ranges put some quads partly or wholly
        // outside it. Braces evaluate from left to right, which keeps the order of the draws
        // fixed.
        q.rect = {pos(rng_), pos(rng_) * 0.8f, len(rng_), len(rng_)};  // negative sizes mirror
        // With two pixels to a point, whole-point edges fall exactly between pixels; the unrounded
        // quads have edges anywhere within one.
        if (coin(rng_) < 0.3f) q.rect = {std::round(q.rect.origin.x), std::round(q.rect.origin.y),
                                         std::round(q.rect.size.width), std::round(q.rect.size.height)};
        if (coin(rng_) < 0.15f) q.rotation = pos(rng_);
        // Coordinates may leave 0..1 by up to 0.3, and uv1 may lie below uv0, which runs the
        // picture backwards.
        if (coin(rng_) < 0.3f) q.uv0 = {unit(rng_), unit(rng_)}, q.uv1 = {unit(rng_), unit(rng_)};
        const float colorKind = coin(rng_);
        Color4B flat{uint8_t(byte(rng_)), uint8_t(byte(rng_)), uint8_t(byte(rng_)), uint8_t(byte(rng_))};
        if (colorKind < 0.1f) flat.a = 255;
        // One draw chooses for all four corners: 0.3 gives white, 0.7 the one flat colour, 0.95 a
        // separate colour at each corner.
        for (Color4B& c : q.colors) {
            c = colorKind < 0.5f ? kWhite : flat;
            if (colorKind > 0.9f) c = {uint8_t(byte(rng_)), uint8_t(byte(rng_)), uint8_t(byte(rng_)), uint8_t(byte(rng_))};
        }
        q.texture = coin(rng_) < 0.8f ? pick(rng_) : -1;
        const BlendFunc blends[] = {BlendFunc::alpha(), BlendFunc::alpha(), BlendFunc::alpha(), BlendFunc::additive(),
                                    {eng::kBlendOne, eng::kBlendZero}, {eng::kBlendDstColor, eng::kBlendOneMinusSrcAlpha}};
        q.blend = blends[std::uniform_int_distribution<int>(0, 5)(rng_)];
        return q;
    }

    void record(const std::vector<QuadSpec>& quads, eng::DrawList& list) {
        // Half the pixel size in points: 203 / 101.5 and 157 / 78.5 both make two pixels per
        // point.
        list.beginFrame({101.5f, 78.5f}, {20, 30, 40, 255}, true);
        for (const QuadSpec& q : quads) {
            // The turn is about the rectangle's origin corner, not its centre, as at() adds the
            // origin after rotating the offset.
            const float r = eng::degreesToRadians(q.rotation), c = std::cos(r), s = std::sin(r);
            auto at = [&](float x, float y) {
                const eng::Vec2 o = q.rect.origin;
                return eng::Vec2{o.x + x * c - y * s, o.y + x * s + y * c};
            };
            const float w = q.rect.size.width, h = q.rect.size.height;
            // Corners go bottom left, bottom right, top left, top right for positive sizes. The
            // bottom pair takes uv1.y because row 0 of a picture is its top.
            const eng::Vertex v[4] = {{at(0, 0), q.colors[0], {q.uv0.x, q.uv1.y}},
                                      {at(w, 0), q.colors[1], {q.uv1.x, q.uv1.y}},
                                      {at(0, h), q.colors[2], {q.uv0.x, q.uv0.y}},
                                      {at(w, h), q.colors[3], {q.uv1.x, q.uv0.y}}};
            // Calls are told apart by their quad, as a visit tells them apart by their node.
            // NOLINTNEXTLINE(performance-no-int-to-ptr): a made-up address, only ever compared
            list.setSource(reinterpret_cast<const eng::Node*>(uintptr_t(q.id + 1) * 16));
            list.drawQuad(q.texture >= 0 ? textures_[size_t(q.texture)].get() : nullptr, v, q.blend);
        }
    }

    /// Moves, recolours, adds, removes and (now and then) reorders a few quads.
    void change(std::vector<QuadSpec>& quads, int& nextId) {
        std::uniform_int_distribution<int> which(0, int(quads.size()) - 1), what(0, 9);
        for (int n = 0; n < 3; ++n) {
            const size_t i = size_t(which(rng_));
            switch (what(rng_)) {
                case 0: quads.erase(quads.begin() + long(i)); break;
                case 1: quads.insert(quads.begin() + long(i), randomQuad(nextId++)); break;
                // Whole specs trade places, ids included, so the same quads come back in another
                // drawing order.
                case 2: std::swap(quads[i], quads[size_t(which(rng_))]); break;
                case 3: quads[i].colors[0].r ^= 0x55; break;
                // Six of the ten values end here. A step of 0.37 points is 0.74 pixels, so edges
                // move against the pixel centres by less than a whole pixel.
                default: quads[i].rect.origin.x += 0.37f; break;
            }
            // The next call picks from 0 to size - 1, which is no valid range for an empty list.
            if (quads.empty()) quads.push_back(randomQuad(nextId++));
        }
    }

    std::mt19937 rng_{20261224};
    // Holds the textures for the whole test, since record() hands the draw list plain pointers.
    std::vector<eng::RefPtr<eng::Texture2D>> textures_;
};

TEST_F(FrameComparisonTest, EveryFastPathDrawsTheReferencePixels) {
    struct Way {
        std::string name;
        SpanPath path;
        unsigned threads;
        bool incremental;
    };
    // The order matters: the count of redrawn pixels below is read from entry 3, the kept picture
    // without threads.
    const std::vector<Way> ways = {{"vector", SpanPath::Vector, 0, false},
                                   {"best", SpanPath::Best, 0, false},
                                   {"best with threads", SpanPath::Best, 3, false},
                                   {"kept picture", SpanPath::Best, 0, true},
                                   {"kept picture with threads", SpanPath::Best, 3, true}};
    SoftwareRenderer reference(kWidth, kHeight);
    reference.setSpanPath(SpanPath::Reference);
    std::vector<std::unique_ptr<SoftwareRenderer>> fast;
    for (const Way& w : ways) {
        fast.push_back(std::make_unique<SoftwareRenderer>(kWidth, kHeight));
        fast.back()->setSpanPath(w.path);
        fast.back()->setWorkerThreads(w.threads);
        fast.back()->setIncremental(w.incremental);
    }

    std::vector<QuadSpec> quads;
    quads.reserve(72);
    int nextId = 0;
    for (int i = 0; i < 70; ++i) quads.push_back(randomQuad(nextId++));
    // Opaque backdrops hide what lies under them: one over the whole picture, one over a part.
    for (int i : {0, 35}) {
        QuadSpec backdrop = randomQuad(nextId++);
        // The first reaches from -1 to 102 and 79 points, just past the picture's edges. The
        // second starts at x = 20.5 pixels, exactly on a column of pixel centres.
        backdrop.rect = i == 0 ? eng::Rect{-1, -1, 103, 80} : eng::Rect{10.25f, 8, 60, 40.5f};
        backdrop.rotation = 0;
        backdrop.texture = 4;  // an opaque picture
        for (Color4B& c : backdrop.colors) c = kWhite;
        backdrop.blend = BlendFunc::alpha();
        // After the first insertion 71 quads are listed, so the second backdrop has 35 below it
        // and 36 above.
        quads.insert(quads.begin() + i, backdrop);
    }
    eng::DrawList list;
    size_t partialPixels = 0;
    for (int frame = 0; frame < 40; ++frame) {
        record(quads, list);
        reference.drawList(list);
        for (size_t w = 0; w < ways.size(); ++w) {
            fast[w]->drawList(list);
            // Stops at the first difference, because a kept picture carries a wrong pixel on into
            // later frames.
            ASSERT_EQ(fast[w]->surface().pixels, reference.surface().pixels) << ways[w].name << ", frame " << frame;
        }
        partialPixels += fast[3]->lastFramePixels();
        change(quads, nextId);
    }
    // The limit is 956130 of the 1274840 pixels in 40 whole frames, and the first frame, with
    // nothing kept yet, counts in full.
    EXPECT_LT(partialPixels, size_t(40) * kWidth * kHeight * 3 / 4) << "a kept picture redraws only part of most frames";
}

TEST_F(FrameComparisonTest, AKeptPictureRedrawsNothingWhenNothingChanged) {
    std::vector<QuadSpec> quads;
    quads.reserve(20);
    for (int i = 0; i < 20; ++i) quads.push_back(randomQuad(i));
    eng::DrawList list;
    record(quads, list);
    SoftwareRenderer kept(kWidth, kHeight);
    kept.setIncremental(true);
    kept.drawList(list);
    EXPECT_EQ(kept.lastFramePixels(), size_t(kWidth) * kHeight);
    kept.drawList(list);
    // The list was not recorded again, so the second drawing compares equal throughout and touches
    // no pixel.
    EXPECT_EQ(kept.lastFramePixels(), 0u);
    // Drawing into the picture by hand makes the next frame a whole one again.
    auto q = quad({0, 0, 5, 5}, kRed);
    kept.drawQuad(nullptr, q.data(), BlendFunc::alpha());
    kept.drawList(list);
    EXPECT_EQ(kept.lastFramePixels(), size_t(kWidth) * kHeight);
}

}  // namespace
