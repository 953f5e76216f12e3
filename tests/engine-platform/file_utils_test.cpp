// Finding and reading asset files through the search paths.
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace eng {
namespace {
namespace fs = std::filesystem;

TEST(FileUtilsTest, ARelativeAssetRootFindsAndReadsFilesFromTheirFullPaths) {
    const fs::path base = fs::temp_directory_path() / ("file-utils-test-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "package" / "common");
    std::ofstream(base / "package" / "common" / "a.txt") << "hello";
    const fs::path before = fs::current_path();
    // The asset root below is relative, so the test moves into the folder that holds it.
    fs::current_path(base);
    FileUtils files;
    files.setAssetRoot("package/");
    files.addSearchPath("common");
    const std::string path = files.fullPathForFilename("a.txt");
    // The path found is fed back into readText, which must not put the root in front of it a
    // second time.
    EXPECT_EQ(files.readText(path).value_or("?"), "hello") << path;
    EXPECT_EQ(files.readText("a.txt").value_or("?"), "hello");
    // The current folder belongs to the whole process. It is restored before the temporary one is
    // deleted, so later tests do not start in a folder that is gone.
    fs::current_path(before);
    fs::remove_all(base);
}

}  // namespace
}  // namespace eng
