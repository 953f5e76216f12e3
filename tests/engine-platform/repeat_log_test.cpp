// A run of equal messages from one source is one line, and one more with its count when it ends.
#include "engine/platform/repeat_log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(RepeatLogTest, ARunOfEqualMessagesIsLoggedOnceAndItsCountWhenItEnds) {
    const LogLevel before = getLogLevel();
    setLogLevel(LogLevel::Warning);
    RepeatLog log("jni");
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 80000; ++i) log.note("step", "refused: init has not succeeded");
    log.note("touch", "refused: init has not succeeded");  // another source runs on its own
    log.note("step", "refused: called from another thread");  // another message ends the run
    log.note("step", "refused: called from another thread");
    log.end("step");
    log.end("step");  // nothing left to say
    log.note("touch", "refused: init has not succeeded");
    log.endAll();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    setLogLevel(before);
    EXPECT_EQ(printed,
              "[warning] jni: step refused: init has not succeeded\n"
              "[warning] jni: touch refused: init has not succeeded\n"
              "[warning] jni: step refused: init has not succeeded (and 79999 more times)\n"
              "[warning] jni: step refused: called from another thread\n"
              "[warning] jni: step refused: called from another thread (and 1 more time)\n"
              "[warning] jni: touch refused: init has not succeeded (and 1 more time)\n");
}

}  // namespace
}  // namespace eng
