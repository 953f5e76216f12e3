// A clean game per test: a fresh engine and a fresh Game on it (every manager and root layer),
// the window is 768 x 1024 unless a test changes it, the virtual clock runs 1/60 s a frame,
// audio is the headless recorder, and the host is a RecordingHostBridge. Each test gets its own
// asset root (a small package the fixture writes: pictures, empty sound files, scene files on
// request) and its own data directory, which survives restart() like a phone's app data.
//
// Header-only on purpose: tests/support/*.cpp is linked into every test program, the engine-only
// ones too, and those cannot link the game.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/tessaluna_app.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/recording_host_bridge.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/media/image.h"
#include "wiring/game.h"
#include "tests/support/test_engine.h"
#include "tests/support/touches.h"

namespace tessaluna::testing {

/// One frame of the virtual clock.
inline constexpr float kFrame = 1.0f / 60.0f;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tessaluna-game-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(assetsDir());
        std::filesystem::create_directories(dataDir());
        writeCommonAssets();
        startEngine();
    }

    void TearDown() override {
        stopGame();
        std::filesystem::remove_all(root_);
    }

    // --- engine and game -------------------------------------------------------------------
    static eng::Director& director() { return *eng::Director::getInstance(); }
    /// The headless audio recorder of the director.
    static eng::HeadlessAudio& audio() { return dynamic_cast<eng::HeadlessAudio&>(director().getAudio()); }
    RecordingHostBridge& host() { return host_; }
    /// The game of this test.
    Game& game() { return *game_; }

    /// The window size for the next launch (and the current engine).
    void setWindow(float width, float height) {
        window_ = {width, height};
        director().setWinSize(window_);
    }
    /// The host's native init and launch.
    void launch() {
        game_->launch();
    }
    /// The process ends and starts again on the same data directory; the host's record and the
    /// audio record start empty.
    void restart() {
        stopGame();
        host_.clear();
        startEngine();
        launch();
    }

    /// Marks every trophy won, so finishing a step announces none and the flow goes straight on.
    static void winEveryTrophy() {
        for (TROPHY_TYPE& trophy : TrophyManager::getInstance()->getTrophies()) trophy.open = true;
    }
    /// Marks every card open, so no new-card pop-up comes to cover a long run of taps.
    static void openEveryCard() {
        for (COLLECT_TYPE& card : CollectionManager::getInstance()->getCollects()) card.open = true;
    }

    /// Runs n frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
    /// Runs the frames that make up the given time (rounded to whole frames).
    static void advance(double seconds) { frames(int(std::lround(seconds * 60.0))); }

    // --- one finger, touching through the director as a player's would -------------------
    void press(eng::Vec2 at, int id = 1) {
        finger_.begin(id, at);
        director().dispatchTouch(eng::TouchPhase::Began, &finger_);
    }
    void moveTo(eng::Vec2 at) {
        finger_.moveTo(at);
        director().dispatchTouch(eng::TouchPhase::Moved, &finger_);
    }
    void release() { director().dispatchTouch(eng::TouchPhase::Ended, &finger_); }
    /// The system takes the touch back instead of the finger lifting.
    void cancelTouch() { director().dispatchTouch(eng::TouchPhase::Cancelled, &finger_); }
    /// Press, one frame, release.
    void tap(eng::Vec2 at) {
        press(at);
        frames(1);
        release();
    }
    /// The demo package the build generates (target "assets").
    static std::string packageDir() { return std::string(TESSALUNA_BINARY_DIR) + "/assets"; }
    /// Fails the test unless the demo package holds `file` (it is missing until "assets" is built).
    static void expectDemoPackage(const std::string& file) {
        ASSERT_TRUE(std::filesystem::exists(packageDir() + "/" + file))
            << "the demo package is missing: build the \"assets\" target first";
    }
    /// Plays the game on the demo package, which must hold `file`.
    void launchOnDemoPackage(const std::string& file) {
        ASSERT_NO_FATAL_FAILURE(expectDemoPackage(file));
        director().getFileUtils().setAssetRoot(packageDir());
        launch();
    }
    /// Press and release within one frame, with a finger of its own (id 1).
    static void tapAtOnce(eng::Vec2 at) { testing::tapAtOnce(director(), at); }

    // --- files -----------------------------------------------------------------------------
    std::filesystem::path assetsDir() const { return root_ / "assets"; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    /// Writes a text asset (a scene file, say) under the asset root.
    void writeAsset(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = assetsDir() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        forgetFoundAssets();
    }
    /// Writes a plain picture of the given size under the asset root.
    void writePicture(const std::string& name, int width, int height) const {
        const std::filesystem::path path = assetsDir() / name;
        std::filesystem::create_directories(path.parent_path());
        eng::Image image;
        image.width = width;
        image.height = height;
        image.pixels.assign(size_t(width) * height * 4, 200);
        ASSERT_TRUE(eng::savePng(image, path.string())) << path;
        forgetFoundAssets();
    }
    /// The package changed: names found before are looked up again.
    static void forgetFoundAssets() { director().getFileUtils().forgetFound(); }

    /// Writes a small particle file emitting for `seconds` (-1: for ever); its picture is
    /// "par.png" beside it ("particle/" and "moregames/" have one).
    void writeParticle(const std::string& name, double seconds = 0.5) const {
        writeAsset(name, replaced(kParticlePlist, "DURATION", std::to_string(seconds)));
    }

private:
    /// The game goes, then the engine under it; a fresh engine waits for what comes next.
    void stopGame() {
        game_.reset();
        restartEngine();
    }
    void startEngine() {
        stopGame();
        director().setAudio(std::make_unique<eng::HeadlessAudio>());
        director().setClock(eng::ClockKind::Virtual);
        director().setWinSize(window_);
        director().getFileUtils().setAssetRoot(assetsDir().string());
        director().getFileUtils().setWritablePath(dataDir().string());
        game_ = std::make_unique<Game>();
        MivoSDKManager::setHost(&host_);
    }

    /// The pictures and sounds the spine shows and plays.
    void writeCommonAssets() const {
        for (const char* picture : {"logo.png", "loading.png", "xingxing.png", "tishi1_gongju.png",
                                    "tishi2_gongju.png", "head.png", "lock_ad.png", "lock_coin.png"}) {
            writePicture(picture, 64, 64);
        }
        writePicture("common/hui.png", 16, 16);
        for (const char* button : {"collect", "next", "map", "set_on", "set_off", "home", "music_on", "music_off",
                                   "save", "common"}) {
            writePicture(std::string("common/mainbtn_") + button + ".png", 80, 80);
        }
        for (int i = 1; i <= 4; ++i) writePicture("common/qiu" + std::to_string(i) + ".png", 60, 90);
        writePicture("moregames/moregame_yingyu.png", 100, 100);
        for (const char* sound : {"bg", "click_btn", "lingling", "hecai", "shua", "tumo", "xiangji", "xingxing",
                                  "doudou"}) {
            writeAsset(std::string("sound/") + sound + ".mp3", "");
        }
        const std::string badge = R"({"format": "tessaluna-scene", "version": 1, "canvas": [680, 1024],
            "root": {"type": "node", "name": "root", "size": [680, 1024], "children": [
              {"type": "sprite", "name": "moregames", "picture": "moregames/moregame_yingyu.png",
               "position": [POS]}]}})";
        writeAsset("moregames/moregames_btn.csb", replaced(badge, "POS", "0, 0"));
        writeAsset("moregames/moregames.csb", replaced(badge, "POS", "590, 110"));
        writePicture("moregames/par.png", 8, 8);
        writePicture("particle/par.png", 8, 8);
        writeParticle("moregames/anniu_gen.plist", -1);  // the badge's spark never ends
        writeParticle("particle/xiaoxing.plist");
    }

    static std::string replaced(std::string text, const std::string& what, const std::string& with) {
        text.replace(text.find(what), what.size(), with);
        return text;
    }

    static constexpr const char* kParticlePlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>4</integer>
<key>duration</key><real>DURATION</real>
<key>particleLifespan</key><real>0.2</real>
<key>emitterType</key><integer>0</integer>
<key>textureFileName</key><string>par.png</string>
</dict></plist>)";

protected:
    eng::Touch finger_;

private:
    std::filesystem::path root_;
    eng::Size window_{768, 1024};
    RecordingHostBridge host_;
    std::unique_ptr<Game> game_;
};

}  // namespace tessaluna::testing
