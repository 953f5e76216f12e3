// The screenshot dialog and its manager: the capture leaves out the top bar and the effect
// layer, one write per capture whatever is pressed, the host asked 0.3 s after each press,
// every touch taken while open, close bringing the banner and the effect layer back.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_ui_layer.h"
#include "bridge/mivo_print_screen_manager.h"
#include "bridge/mivo_sdk_manager.h"
#include "tests/dress/dress_fixture.h"
#include "engine/media/image.h"
#include "engine/platform/log.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_texture.h"
#include "state/mivo_data.h"
#include "steps/dress/print_screen_view.h"
#include "toolkit/mivo_effect_layer.h"

namespace dress::testing {
namespace {

class PrintScreenViewTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        open(SCENE_MASK);
    }
    static PrintScreenView* dialog() {
        return dynamic_cast<PrintScreenView*>(MivoUiLayer::getInstance()->getChildByName("PrintScreenView"));
    }
    static void openDialog() { MivoButtonLayer::getInstance()->onSave(nullptr); }
    static eng::Node* button(const char* name) { return dialog()->getUINode()->getChildByName(name); }
    void tapButton(const char* name) { tap(centreOf(button(name))); }
    static MivoPrintScreenManager& manager() { return *MivoPrintScreenManager::getInstance(); }

    /// An opaque square of one colour, 60 points wide, centred at a window point, on a layer.
    static void addSquare(eng::Node* layer, eng::Vec2 at, eng::Color4B colour) {
        eng::Image square = eng::Image::blank(60, 60);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                uint8_t* p = square.at(x, y);
                p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 255;
            }
        }
        eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(std::move(square)));
        sprite->setPosition(layer->convertToNodeSpace(at));
        layer->addChild(sprite, 1000);
    }
    /// The capture's colour at a window point (y up).
    static eng::Color4B captured(eng::Vec2 at) {
        const eng::Image& image = manager().getCaptureTexture()->getImage();
        const uint8_t* p = image.at(int(at.x), image.height - 1 - int(at.y));
        return {p[0], p[1], p[2], p[3]};
    }
};

bool sameColour(eng::Color4B a, eng::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(PrintScreenViewTest, TheCaptureShowsTheSceneAndItsDialogsButNotTheTopBarOrTheEffectLayer) {
    const eng::Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    addSquare(MivoMainLayer::getInstance(), {200, 500}, green);
    addSquare(MivoUiLayer::getInstance(), {300, 500}, yellow);
    addSquare(MivoButtonLayer::getInstance(), {400, 500}, blue);
    addSquare(MivoEffectLayer::getInstance(), {500, 500}, red);
    openDialog();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(sameColour(captured({200, 500}), green)) << "the scene is in the picture";
    EXPECT_TRUE(sameColour(captured({300, 500}), yellow)) << "so are the dialogs open before";
    EXPECT_FALSE(sameColour(captured({400, 500}), blue)) << "the top bar is not";
    EXPECT_FALSE(sameColour(captured({500, 500}), red)) << "nor are hints and particles";
    EXPECT_EQ(audio().countEffectsPlayed("xiangji.mp3"), 1);

    // The frame shows the capture reduced to its paper, and the dialog hides the effect layer.
    eng::Node* core = dialog()->getUINode()->getChildByName("core");
    eng::Node* picture = dialog()->getCaptureView();
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->getScaleX() * 768, core->getContentSize().width * core->getScaleX(), 0.5);
    EXPECT_NEAR(picture->getScaleY() * 1024, core->getContentSize().height * core->getScaleY(), 0.5);
    EXPECT_FALSE(MivoEffectLayer::getInstance()->isVisible());
}

TEST_F(PrintScreenViewTest, PhotoThenEmailWritesOnceAndAsksTheHostTwiceEachAfterAPause) {
    openDialog();
    host().clear();
    tapButton("photo");
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"getSDPictures"}));
    const std::filesystem::path picture = dataDir() / "tessaluna_picture.png";
    frames(1);
    EXPECT_TRUE(std::filesystem::exists(picture)) << "written after the next frame";
    advance(0.25);
    EXPECT_EQ(host().count("savePrintScreen"), 0) << "not before 0.3 s";
    advance(0.1);
    EXPECT_EQ(host().count("savePrintScreen"), 1);

    std::filesystem::remove(picture);
    tapButton("email");
    advance(0.4);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"getSDPictures", "savePrintScreen", "sendEmailPrintScreen"}));
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the capture is written once";

    // The next opening takes a new capture, written again on its first press.
    MivoUiLayer::getInstance()->removeHideBannerUI(dialog());
    openDialog();
    EXPECT_FALSE(manager().getCaptureWritten());
    tapButton("email");
    advance(0.4);
    EXPECT_EQ(host().count("getSDPictures"), 2);
    EXPECT_TRUE(std::filesystem::exists(picture));

    // Pressed in quick succession, each button still gets its own host call.
    host().clear();
    tapButton("photo");
    frames(2);
    tapButton("email");
    advance(0.4);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"savePrintScreen", "sendEmailPrintScreen"}));
}

TEST_F(PrintScreenViewTest, WithoutAPathOrAfterAFailedWriteTheHostIsStillAskedAndTheNextPressWrites) {
    const std::filesystem::path picture = dataDir() / "tessaluna_picture.png";
    openDialog();
    MivoSDKManager::setHost(nullptr);  // no host method answers: no path
    tapButton("photo");
    advance(0.4);
    EXPECT_FALSE(manager().getCaptureWritten()) << "nothing was written";
    EXPECT_FALSE(std::filesystem::exists(picture));

    // The write itself fails: a folder stands where the picture should go.
    MivoSDKManager::setHost(&host());
    host().clear();
    std::filesystem::create_directory(picture);
    tapButton("photo");
    advance(0.4);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"getSDPictures", "savePrintScreen"}));
    EXPECT_FALSE(manager().getCaptureWritten()) << "a failed write does not count";

    std::filesystem::remove(picture);
    host().clear();
    tapButton("photo");
    advance(0.4);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"getSDPictures", "savePrintScreen"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << "the next press writes the picture";
}

TEST_F(PrintScreenViewTest, ABlankCaptureIsNeitherWrittenNorHandedToTheHost) {
    // Nothing drawn yet, as under the loading cover: every root layer shows nothing.
    const std::vector<eng::Node*> layers = director().getRunningScene()->getChildren();
    for (eng::Node* layer : layers) layer->setVisible(false);
    openDialog();
    for (eng::Node* layer : layers) layer->setVisible(true);
    host().clear();
    const eng::LogLevel level = eng::getLogLevel();
    eng::setLogLevel(eng::LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    tapButton("photo");
    advance(0.4);
    tapButton("email");
    advance(0.4);
    const std::string log = ::testing::internal::GetCapturedStderr();
    eng::setLogLevel(level);
    EXPECT_TRUE(host().calls().empty()) << "no picture, no report of one";
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "tessaluna_picture.png"));
    EXPECT_NE(log.find("the picture is blank"), std::string::npos) << log;

    // A capture of a drawn screen is kept again.
    tapButton("close");
    advance(0.5);
    openDialog();
    host().clear();
    tapButton("photo");
    advance(0.4);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"getSDPictures", "savePrintScreen"}));
}

TEST_F(PrintScreenViewTest, EveryTouchIsTakenAPressSlidOffItsButtonStillCountsAndCloseRestoresTheBanner) {
    ASSERT_TRUE(MivoData::getInstance()->getBannerVisible());
    CountingView* below = CountingView::create();
    MivoMainLayer::getInstance()->addChild(below, 100);
    eng::NodeRef<CountingView> counting = below;
    openDialog();
    host().clear();

    tap({40, 990});  // beside every button
    advance(0.4);
    EXPECT_EQ(counting->began, 0);
    EXPECT_TRUE(host().calls().empty());

    press(centreOf(button("email")));
    moveTo({40, 990});
    release();
    advance(0.4);
    EXPECT_EQ(host().count("sendEmailPrintScreen"), 1) << "the button the touch began on";

    tapButton("close");
    frames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host().count("showAdmobJNI"), 1) << "the banner is back";
    EXPECT_TRUE(MivoEffectLayer::getInstance()->isVisible());
    tap({40, 990});
    EXPECT_EQ(counting->began, 1) << "the scene takes touches again";
}

TEST_F(PrintScreenViewTest, AGameTornDownWithTheDialogOpenFreesItsCapture) {
    // A player who presses "photo" and quits at once: the write is still queued for the next
    // frame, which never comes.
    openDialog();
    ASSERT_NE(dialog(), nullptr);
    tapButton("photo");
    const eng::NodeRef<eng::RenderTexture> capture = manager().getCaptureTexture();
    ASSERT_TRUE(capture);
    restart();  // the game and its engine go
    EXPECT_FALSE(capture) << "the capture outlived its game";
}

}  // namespace
}  // namespace dress::testing
