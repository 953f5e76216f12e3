// Every input that once broke a reader (found by fuzzing or by hand) stays here, in a folder
// named after the reader, and is fed to it again on every test run: it must be refused or read
// without a crash, a sanitizer report or a failed check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/log.h"
#include "tests/fuzz-inputs/reader_feeds.h"

namespace fuzzing {
namespace {

namespace fs = std::filesystem;
const fs::path kInputs = fs::path(TESSALUNA_SOURCE_DIR) / "tests" / "fuzz-inputs";

class ReplayTest : public ::testing::TestWithParam<Reader> {};

TEST_P(ReplayTest, EveryKeptInputIsHandledSafely) {
    const fs::path folder = kInputs / GetParam().name;
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no inputs kept for " << GetParam().name;
    int fed = 0;
    ::testing::internal::CaptureStderr();  // the readers log their refusals
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        GetParam().feed(bytes.data(), bytes.size());
        ++fed;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_GT(fed, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, ReplayTest, ::testing::ValuesIn(readers()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace fuzzing
