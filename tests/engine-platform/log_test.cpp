// Log lines: one call is one line, whatever the text it prints holds.
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(LogTest, ControlCharactersInTheTextAreEscapedSoACallIsOneLine) {
    const struct {
        std::string text, printed;
    } cases[] = {
        {"https://example.org/\n[error] forged: line", "https://example.org/\\n[error] forged: line"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"caf\xc3\xa9 / \xe5\xa4\xa7", "caf\xc3\xa9 / \xe5\xa4\xa7"},  // UTF-8 stays readable
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        ENG_LOG_ERROR("test", "opening %s", c.text.c_str());
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, "[error] test: opening " + c.printed + "\n");
    }
}

}  // namespace
}  // namespace eng
