// Libraries opened when first needed: a missing library or call is one line naming what the
// program goes on without, never a crash.
#include "engine/platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// Opens a real library and an absent one, and checks both what resolve reports and what is written
// to stderr. The log tests capture stderr before constructing the library, because a failed load
// is reported from the constructor.
TEST(DynamicLibraryTest, ACallOfAnInstalledLibraryResolves) {
    const DynamicLibrary math({.file = "libm.so.6", .logTag = "test", .without = "no maths"});
    ASSERT_TRUE(math.isOpen());
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(math.resolve("cos", cosine));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(DynamicLibraryTest, AMissingLibraryOrCallIsOneLineSayingWhatTheProgramGoesWithout) {
    ::testing::internal::CaptureStderr();
    const DynamicLibrary absent({.file = "libtessaluna-absent.so.0", .logTag = "test", .without = "no sound"});
    void (*call)() = nullptr;
    EXPECT_FALSE(absent.isOpen());
    EXPECT_FALSE(absent.resolve("anything", call));
    std::string log = ::testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The text inside the parentheses is left unchecked.
    EXPECT_EQ(log.rfind("[error] test: cannot load libtessaluna-absent.so.0 (", 0), 0u) << log;
    EXPECT_NE(log.find("); no sound\n"), std::string::npos) << log;
    // The first newline being the last character proves there is exactly one line, so the failed
    // resolve above added nothing.
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line for the library, none for its calls";

    ::testing::internal::CaptureStderr();
    const DynamicLibrary math({.file = "libm.so.6", .logTag = "test", .without = "no maths"});
    EXPECT_FALSE(math.resolve("tessaluna_no_such_call", call));
    EXPECT_EQ(call, nullptr);
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "[error] test: libm.so.6 has no tessaluna_no_such_call; no maths\n");
}

}  // namespace
}  // namespace eng
