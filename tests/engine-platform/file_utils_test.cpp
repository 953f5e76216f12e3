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

// A found name is remembered: the same path (the same string, so asking again copies nothing)
// even once a file of that name appears earlier in the search paths, until the lookup is told
// to forget; a name not found is looked for again, so a file written later is seen.
TEST(FileUtilsTest, FoundNamesAreRememberedUntilForgottenAndMissingOnesAreAskedAgain) {
    const fs::path base = fs::temp_directory_path() / ("file-utils-found-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "common");
    std::ofstream(base / "common" / "a.png") << "package";
    FileUtils files;
    files.setAssetRoot(base.string());
    files.addSearchPath("common");
    const std::string& first = files.resolvePath("a.png");
    EXPECT_EQ(first, (base / "common" / "a.png").string());
    EXPECT_EQ(files.resolvePath("b.png"), "");

    std::ofstream(base / "a.png") << "override";
    std::ofstream(base / "b.png") << "new";
    EXPECT_EQ(&files.resolvePath("a.png"), &first);
    EXPECT_EQ(files.resolvePath("b.png"), (base / "b.png").string());
    files.forgetFound();
    EXPECT_EQ(files.resolvePath("a.png"), (base / "a.png").string());
    EXPECT_EQ(files.readText("a.png").value_or("?"), "override");
    fs::remove_all(base);
}

}  // namespace
}  // namespace eng
