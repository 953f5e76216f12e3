// A clean engine whose asset root is a fresh temporary folder the test writes files into.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/image.h"
#include "tests/support/engine_fixture.h"

namespace eng::testing {

class AssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::temp_directory_path() /
                ("tessaluna-scene-" + std::to_string(getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        director().getFileUtils().setAssetRoot(root_.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(root_);
    }

    /// Writes a file under the asset root.
    void writeFile(const std::string& name, const std::string& bytes) const {
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// Writes a picture of one colour.
    void writePicture(const std::string& name, int width, int height) const {
        Image image = Image::blank(width, height);
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = 255;
        std::filesystem::create_directories((root_ / name).parent_path());
        ASSERT_TRUE(savePng(image, (root_ / name).string()));
    }

    std::filesystem::path root_;
};

/// Captures what the engine logs to stderr, from its creation to errorLines().
class LogCapture {
public:
    LogCapture() { ::testing::internal::CaptureStderr(); }
    /// The error lines logged since the capture began (ends the capture).
    std::vector<std::string> errorLines() {
        const std::string text = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            if (text.compare(start, 7, "[error]") == 0) lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

}  // namespace eng::testing
