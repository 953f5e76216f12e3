// A clean engine with a temporary asset root, and a finger to touch the running scene with.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "engine/media/image.h"
#include "tests/support/engine_fixture.h"

namespace eng::testing {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::temp_directory_path() /
                ("tessaluna-ui-" + std::to_string(getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        director().getFileUtils().setAssetRoot(root_.string());
        stage();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(root_);
    }

    /// Writes a picture of one colour under the asset root.
    void writePicture(const std::string& name, int width, int height) const {
        Image image = Image::blank(width, height);
        std::fill(image.pixels.begin(), image.pixels.end(), uint8_t(255));
        ASSERT_TRUE(savePng(image, (root_ / name).string()));
    }

    // One finger on the running scene: press, move, lift.
    void press(Vec2 p) {
        finger_.begin(1, p);
        director().dispatchTouch(TouchPhase::Began, &finger_);
    }
    void move(Vec2 p) {
        finger_.moveTo(p);
        director().dispatchTouch(TouchPhase::Moved, &finger_);
    }
    void lift() { director().dispatchTouch(TouchPhase::Ended, &finger_); }
    void tap(Vec2 p) {
        press(p);
        lift();
    }
    Touch& finger() { return finger_; }

    std::filesystem::path root_;

private:
    Touch finger_;
};

}  // namespace eng::testing
