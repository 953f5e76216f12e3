// The desktop's pictures folder: where the user-dirs file points it, and keeping a picture
// there when the disk is full.
#include "hosts/desktop/picture_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_size_limit.h"

namespace desktop {
namespace {
namespace fs = std::filesystem;

// Each row is a user-dirs line and the folder it must yield for the home "/home/kid". In the row
// for "cost \$5" the leading $HOME is expanded while the escaped dollar stays a plain character,
// giving "/home/kid/cost $5". A path that is neither absolute nor under $HOME yields no folder.
TEST(PictureFilesTest, UserDirsValuesAreUnquotedAsTheFormatEscapesThem) {
    const struct {
        std::string line;
        std::optional<fs::path> dir;
    } cases[] = {
        {R"(XDG_PICTURES_DIR="$HOME/Bilder")", fs::path("/home/kid/Bilder")},
        {R"(XDG_PICTURES_DIR="$HOME/My \"Best\" Pictures")", fs::path("/home/kid/My \"Best\" Pictures")},
        {R"(XDG_PICTURES_DIR="/media/card/back\\slash")", fs::path("/media/card/back\\slash")},
        {R"(XDG_PICTURES_DIR="$HOME/cost \$5")", fs::path("/home/kid/cost $5")},
        {R"(XDG_PICTURES_DIR="$HOME/Pics" # the end)", fs::path("/home/kid/Pics")},
        {R"(XDG_PICTURES_DIR=/plain/path)", fs::path("/plain/path")},
        {R"(XDG_PICTURES_DIR="relative/path")", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The entry comes second, so the parser has to get past a comment line to find it.
        EXPECT_EQ(picturesDirFromUserDirs("# written by xdg-user-dirs-update\n" + c.line + "\n", "/home/kid"), c.dir);
    }
}

class KeepPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's in place, so the pattern must be a writable
        // string; dir_ takes it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "keep-picture-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The temporary stream closes at the end of this statement, so all 64 KiB are on disk
        // before a test lowers the size limit.
        std::ofstream(dir_ / "capture.png", std::ios::binary) << std::string(64 * 1024, 'p');
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(KeepPictureTest, AFullDiskKeepsNothingAndSaysWhy) {
    const fs::path folder = dir_ / "Pictures";
    // Starts as NotFound so that the IoError expected below can only come from keepPicture.
    eng::Result<fs::path> kept = eng::Status(eng::StatusCode::NotFound, "not run");
    {
        tessaluna::testing::FileSizeLimit full(16 * 1024);  // the picture cannot be written whole
        kept = keepPicture(dir_ / "capture.png", folder);
    }
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.status().code(), eng::StatusCode::IoError);
    // rfind with position 0 tests for a prefix; what follows the bracket is left open.
    EXPECT_EQ(kept.status().message().rfind("File too large (", 0), 0u) << kept.status().message();
    // is_empty throws for a missing path, so this also needs the folder to exist after the
    // failure.
    EXPECT_TRUE(fs::is_empty(folder)) << "nothing cut short or empty is left in the pictures folder";

    // With room again the first number is still free.
    kept = keepPicture(dir_ / "capture.png", folder);
    ASSERT_TRUE(kept) << kept.status().message();
    EXPECT_EQ(kept->filename(), "tessaluna-001.png");
    EXPECT_EQ(fs::file_size(*kept), 64u * 1024);
}

}  // namespace
}  // namespace desktop
