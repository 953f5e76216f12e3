// Textures: creation, whole-picture replacement and partial updates with their dirty rectangle.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/media/texture.h"

namespace eng {
namespace {

// Checks Texture2D and PixelRect on small in-memory pictures whose results can be worked out by
// hand. The update and replacement tests create a texture, clear its dirty rectangle, note its
// version, change pixels, then compare texels, rectangle and version with what was noted. The row
// summary test instead compares the texture's answers with a plain loop over the same generated
// picture.
class TextureTest : public ::testing::Test {
protected:
    // Runs once the test body's RefPtr locals are gone, so the pool is drained after their
    // references have been dropped.
    void TearDown() override { AutoreleasePool::current()->drain(); }

    /// A 3 x 2 block of one colour, rows packed with `pad` spare bytes after each.
    static std::vector<uint8_t> block(uint8_t value, size_t& stride, size_t pad = 0) {
        // Written back for the caller to pass on: a pad of 8 gives 20 bytes a row, 40 in all. The
        // spare bytes hold `value` too, so copying them by mistake would show.
        stride = 3 * 4 + pad;
        return std::vector<uint8_t>(stride * 2, value);
    }
    static uint8_t red(const Texture2D& t, int x, int y) { return t.getImage().at(x, y)[0]; }
};

TEST_F(TextureTest, CreationCopiesOrTakesThePictureAndRefusesEmptyOnes) {
    EXPECT_EQ(Texture2D::createWithImage(Image{}), nullptr);
    EXPECT_EQ(Texture2D::createWithImage(Image::blank(0, 3)), nullptr);

    Image picture = Image::blank(4, 2);
    RefPtr<Texture2D> copy = Texture2D::createWithImage(picture);
    ASSERT_TRUE(copy);
    EXPECT_EQ(picture.byteLength(), 4u * 2 * 4) << "the copy leaves the source alone";
    EXPECT_EQ(copy->getContentSize(), Size(4, 2));

    // Must come after the copy, because the move gives up `picture`.
    RefPtr<Texture2D> moved = Texture2D::createWithImage(std::move(picture));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->getPixelsWide(), 4);
    EXPECT_EQ(moved->getDirtyRect().width, 4) << "a new texture is dirty all over";
}

TEST_F(TextureTest, UpdateRegionClipsToTheTextureAndGrowsTheDirtyRect) {
    RefPtr<Texture2D> t = Texture2D::createWithImage(Image::blank(8, 6));
    // A new texture is dirty all over, which would hide what the updates below add to the
    // rectangle.
    t->clearDirtyRect();
    const uint64_t v0 = t->getVersion();

    size_t stride = 0;
    std::vector<uint8_t> source = block(9, stride, 8);
    t->updateRegion(1, 1, 3, 2, source.data(), stride);
    EXPECT_EQ(red(*t, 1, 1), 9);
    EXPECT_EQ(red(*t, 3, 2), 9);
    EXPECT_EQ(red(*t, 4, 1), 0) << "the row padding is not copied";
    EXPECT_EQ(red(*t, 1, 3), 0);
    EXPECT_EQ(t->getVersion(), v0 + 1);

    // Hanging over the top-left and bottom-right corners: only the inside part lands.
    std::vector<uint8_t> top = block(5, stride);
    top[(1 * 3 + 2) * 4] = 7;  // the source pixel (2, 1) lands on (0, 0)
    t->updateRegion(-2, -1, 3, 2, top.data(), stride);
    EXPECT_EQ(red(*t, 0, 0), 7);
    // The temporary block lives until the call returns. Of its 3 x 2 pixels only columns 6 and 7
    // of row 5 are inside the 8 x 6 texture.
    t->updateRegion(6, 5, 3, 2, block(6, stride).data(), stride);
    EXPECT_EQ(red(*t, 7, 5), 6);
    EXPECT_EQ(red(*t, 6, 5), 6);
    EXPECT_EQ(red(*t, 5, 5), 0);

    const PixelRect dirty = t->getDirtyRect();
    EXPECT_EQ(dirty.x, 0);
    EXPECT_EQ(dirty.y, 0);
    // The three clipped updates cover (1,1) 3 x 2, (0,0) 1 x 1 and (6,5) 2 x 1. One rectangle
    // around them spans the whole texture, untouched texels included.
    EXPECT_EQ(dirty.width, 8);
    EXPECT_EQ(dirty.height, 6);

    // Wholly outside, or without pixels: nothing changes.
    t->clearDirtyRect();
    const uint64_t v1 = t->getVersion();
    t->updateRegion(8, 0, 3, 2, source.data(), stride);
    // Columns -3 to -1 end just short of column 0, as the call above starts just past column 7.
    t->updateRegion(-3, 0, 3, 2, source.data(), stride);
    t->updateRegion(0, 0, 3, 2, nullptr, stride);
    EXPECT_TRUE(t->getDirtyRect().empty());
    EXPECT_EQ(t->getVersion(), v1);
}

TEST_F(TextureTest, ReplaceImageMayChangeTheSizeAndDirtiesEverything) {
    RefPtr<Texture2D> t = Texture2D::createWithImage(Image::blank(2, 2));
    t->clearDirtyRect();
    const uint64_t v0 = t->getVersion();
    t->replaceImage(Image::blank(5, 3));
    EXPECT_EQ(t->getContentSize(), Size(5, 3));
    EXPECT_EQ(t->getDirtyRect().width, 5);
    EXPECT_EQ(t->getDirtyRect().height, 3);
    EXPECT_GT(t->getVersion(), v0);
}

TEST(PixelRectTest, UnionIgnoresEmptyRectangles) {
    const PixelRect a{2, 3, 4, 1}, b{0, 5, 1, 2}, none{9, 9, 0, 0};
    const PixelRect u = a.unionWith(b);
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 3);
    // `a` spans x 2 to 6 and `b` 0 to 1, so the union is 6 wide; in y, 3 to 4 and 5 to 7 give 4,
    // gap included.
    EXPECT_EQ(u.width, 6);
    EXPECT_EQ(u.height, 4);
    EXPECT_EQ(a.unionWith(none).x, 2);
    EXPECT_EQ(none.unionWith(b).width, 1);
}

TEST_F(TextureTest, RowAlphaSummariesMatchATexelByTexelReading) {
    // Rows of every kind: empty, fully opaque, transparent ends, holes, translucent texels.
    const int width = 37, height = 64;
    Image picture = Image::blank(width, height);
    uint32_t seed = 12345;
    // The fixed seed repeats the same picture on each run, and unsigned overflow simply wraps.
    // Callers take the top byte, since the low bits of such a generator repeat quickly.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < height; ++y) {
        const int kind = y % 8;
        for (int x = 0; x < width; ++x) {
            uint8_t* t = picture.at(x, y);
            t[0] = uint8_t(next() >> 24);
            const uint32_t r = next() >> 24;
            uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : (r < 96 ? 0 : r < 200 ? 255 : uint8_t(r));
            if (kind == 2 && (x < 5 || x > 30)) a = 0;
            // A single texel of 254 must make the row not opaque, though its span still runs from
            // 0 to 36.
            if (kind == 3) a = x == 17 ? 254 : 255;
            t[3] = a;
        }
    }
    RefPtr<Texture2D> texture = Texture2D::createWithImage(picture);
    const std::vector<RowAlpha>& rows = texture->getRowAlpha();
    ASSERT_EQ(rows.size(), size_t(height));
    for (int y = 0; y < height; ++y) {
        RowAlpha expected;
        expected.opaque = true;
        for (int x = 0; x < width; ++x) {
            const uint8_t a = picture.at(x, y)[3];
            expected.opaque &= a == 255;
            if (a == 0) continue;
            // True only until the first visible texel, as a fresh RowAlpha has `last` below
            // `first`; a fully transparent row keeps that state.
            if (expected.last < expected.first) expected.first = x;
            expected.last = x;
        }
        EXPECT_EQ(rows[size_t(y)].first, expected.first) << "row " << y;
        EXPECT_EQ(rows[size_t(y)].last, expected.last) << "row " << y;
        EXPECT_EQ(rows[size_t(y)].opaque, expected.opaque) << "row " << y;
    }
    EXPECT_FALSE(texture->isOpaque());
}

}  // namespace
}  // namespace eng
