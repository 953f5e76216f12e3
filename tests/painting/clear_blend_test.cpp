// Every vector path of the clear rule this processor has must give the scalar rule's bytes for
// every pair of values, at every length and alignment a span can have.
#include <gtest/gtest.h>

#include <vector>

#include "painting/clear_blend.h"

namespace {

using painting::ClearPath;

// Each TEST_P below runs once for every path in the list, with clearBytesScalar giving the
// expected bytes.
class ClearBlendTest : public testing::TestWithParam<ClearPath> {};

/// The paths this processor can run.
std::vector<ClearPath> availablePaths() {
    std::vector<ClearPath> paths;
    // A path added to ClearPath must be added here too, or it goes untested without any failure.
    // Paths the processor lacks are left out because their instructions could not run.
    for (ClearPath path : {ClearPath::Scalar, ClearPath::Sse2, ClearPath::Avx2, ClearPath::Avx512, ClearPath::Neon}) {
        if (painting::clearPathAvailable(path)) paths.push_back(path);
    }
    return paths;
}

TEST_P(ClearBlendTest, EveryCanvasAndTargetPairMatchesTheScalarRule) {
    std::vector<uint8_t> canvas(256 * 256), target(256 * 256);
    // The high byte of i is the canvas value and the low byte the target: i = 1000 gives 3 and
    // 232. The 65536 entries hold each pair once.
    for (size_t i = 0; i < canvas.size(); ++i) {
        canvas[i] = uint8_t(i >> 8);
        target[i] = uint8_t(i);
    }
    // Copied before the blend, which overwrites the canvas in place.
    std::vector<uint8_t> expected = canvas;
    painting::clearBytesScalar(expected.data(), target.data(), expected.size());
    painting::clearBytesOn(GetParam(), canvas.data(), target.data(), canvas.size());
    EXPECT_EQ(canvas, expected);
}

TEST_P(ClearBlendTest, OddLengthsAndOffsetsTouchExactlyTheirBytes) {
    std::vector<uint8_t> target(96);
    // Multiplying by an odd number modulo 256 gives 96 different bytes (0, 37, 74 and so on, with
    // 259 wrapping to 3), so reading a wrong target position can show.
    for (size_t i = 0; i < target.size(); ++i) target[i] = uint8_t(i * 37);
    for (size_t offset = 0; offset < 5; ++offset) {
        for (size_t length = 0; length <= 70; ++length) {
            // The furthest span ends at 4 + 70 = 74 of 96 bytes. Whole buffers are compared, so
            // writes before or after the span show up.
            std::vector<uint8_t> canvas(96, 211), expected(96, 211);
            painting::clearBytesScalar(expected.data() + offset, target.data() + offset, length);
            painting::clearBytesOn(GetParam(), canvas.data() + offset, target.data() + offset, length);
            ASSERT_EQ(canvas, expected) << "offset " << offset << " length " << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ClearBlendTest, testing::ValuesIn(availablePaths()),
                         [](const testing::TestParamInfo<ClearPath>& param) { return painting::clearPathName(param.param); });

TEST(ClearBlendRuleTest, TheFastestPathIsTheOneUsedAndPassesMoveFortyPercent) {
    std::vector<uint8_t> canvas(40, 200), target(40, 100);
    painting::clearBytes(canvas.data(), target.data(), canvas.size());
    EXPECT_EQ(canvas, std::vector<uint8_t>(40, 160)) << "path " << painting::clearBytesPath();
#if defined(__aarch64__)
    // NEON is a standard part of 64-bit ARM, so the name is fixed here; elsewhere it depends on
    // the processor.
    EXPECT_STREQ(painting::clearBytesPath(), "neon");
#endif
    EXPECT_EQ(painting::clearByte(200, 100), 160);
    // A second pass moves 40% of what is left: 160 - 0.4 * 60 = 136.
    EXPECT_EQ(painting::clearByte(160, 100), 136);
}

}  // namespace
