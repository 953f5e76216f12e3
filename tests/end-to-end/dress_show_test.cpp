// The wardrobe and the show through the real program: a top (the dress comes off, bottom 1 goes
// on), an icon pulled out of the list onto the girl, shoes with the bar lowered, next and the map,
// the show wearing all of it, and the picture kept in the pictures folder of a home directory.
// (The first finish of the wardrobe wins its trophy, announced on the way to the map.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/media/image.h"
#include "tests/support/pictures.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using tessaluna::testing::regionDifference;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Window points of the 540 x 960 window (y up): the next button, the settings toggle, the save
// button of the unfolded bar and the map button of the folded one.
constexpr int kNextX = 492, kNextY = 812;
constexpr int kMenuX = 48, kMenuY = 810, kSaveY = 633;
constexpr int kMapX = 47, kMapY = 725;

/// Opens the screenshot dialog with the bar's save button (unfolding the bar first unless it is
/// still unfolded from the last save) and presses "photo"; `justBefore` runs right before the
/// save press (a shot of the screen the picture keeps: the show's lights never stand still).
std::string saveAndPhoto(bool unfold = true, const std::string& justBefore = "") {
    std::ostringstream s;
    if (unfold) s << "tap " << kMenuX << " " << kMenuY << "\nwait 0.5\n";
    s << justBefore << "tap " << kMenuX << " " << kSaveY << "\nwait 0.5\n"
      << "expect count PrintScreenView == 1\ntap-node photo\nwait 0.5\n";
    return s.str();
}

std::string wardrobeScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << "wait 5\ntap-node start\nwait 2.5\nexpect scene == 3\n"
      << "tap-node step#3\nwait 2.5\nexpect scene == 6\n" << folder.shot("dress")
      // Page 2: a top takes the dress off and puts bottom 1 on.
      << "drag 450 70 120 70 0.3\nwait 0.8\ntap-node tool/tool2/shangyi\nwait 0.8\ntap-node shangyi3\nwait 1\n"
      << "expect data ShangYi == 3\nexpect data LianYiQun == 0\nexpect data XiaYi == 1\n"
      // An ice cream pulled out of the list and dropped on the girl.
      << "tap-node tool/tool2/shouchi\nwait 0.8\ndrag-node shouchi3 -200 -60 0.5\nwait 1\nexpect data ShouChi == 3\n"
      // Page 3: shoes lower the bar; "up" brings it back.
      << "drag 450 70 120 70 0.3\nwait 0.8\ntap-node tool/tool3/xie\nwait 1\nexpect node up opacity == 255\n"
      << "tap-node xie3\nwait 1\nexpect data Shoe == 3\n" << folder.shot("shoes")
      << "tap-node up\nwait 0.8\nexpect node up opacity == 1\n"
      // Next: the balloons; 3 s later the wardrobe's trophy, won by this first finish, is
      // announced and the shelf follows; its map button leads to the map.
      << "tap " << kNextX << " " << kNextY << "\nwait 0.5\nexpect count StepEndView == 1\n" << folder.shot("balloons")
      << "wait 2.7\nexpect node @effect/TrophyOpenView exists == true\nwait 5.5\nexpect scene == 9\n"
      << "tap " << kMapX << " " << kMapY << "\nwait 2\nexpect scene == 3\n"
      // The show wears what was chosen.
      << "goto 8\nwait 2.5\nexpect scene == 8\nexpect data ShangYi == 3\nexpect data XiaYi == 1\n"
      << "expect data ShouChi == 3\nexpect data Shoe == 3\n"
      // It plays as a show: the curtain has opened to the applause, the lights sweep.
      << "expect sound guzhang.mp3 == 1\nexpect node mu_left x < 0\nexpect node deng1 rotation != -24\n"
      << saveAndPhoto(true, folder.shot("show")) << "expect host getSDPictures == 1\nexpect host savePrintScreen == 1\n"
      << "tap-node close\nwait 0.3\nexpect count PrintScreenView == 0\n";
    return s.str();
}

/// Mean difference per colour channel over a window region (top-left origin, in pixels).
double screenDifference(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    return regionDifference(a, b, x0, y0, x1, y1, 2);
}

TEST(DressShowTest, ChosenClothesReachTheShowAndItsPictureLandsInThePicturesFolder) {
    const ScriptRun folder;
    RunResult r = folder.run(wardrobeScript(folder), {.atHome = true});
    ASSERT_EQ(r.status, 0) << r.output;

    const fs::path kept = folder.file("home/Pictures/Tessaluna/tessaluna-001.png");
    ASSERT_TRUE(fs::exists(kept)) << r.output;
    EXPECT_NE(r.output.find("picture saved to " + kept.string()), std::string::npos) << r.output;
    const eng::Image picture = eng::loadImage(kept.string());
    const eng::Image show = folder.picture("show");
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    // The girl and the boy are in the picture as on the screen; the top bar is not.
    EXPECT_LT(screenDifference(picture, show, 60, 300, 480, 900), 3) << "the couple differs from the screen";
    EXPECT_GT(screenDifference(picture, show, 440, 100, 540, 200), 20) << "the next button is in the picture";
    EXPECT_GT(screenDifference(picture, show, 0, 100, 100, 380), 20) << "the settings buttons are in the picture";
    // She wears the lavender top: its chest is violet, not the red of dress 1.
    const uint8_t* chest = picture.at(209, 563);
    EXPECT_GT(chest[2], chest[1] + 30) << "blue above green: the top is violet";
}

TEST(DressShowTest, EverySaveGetsANewNumberInTheUserDirsPicturesFolderAndNothingIsOverwritten) {
    const ScriptRun folder;
    fs::create_directories(folder.file("config"));
    std::ofstream(folder.file("config/user-dirs.dirs")) << "# written by xdg-user-dirs-update\n"
                                                        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const fs::path pictures = folder.file("home/Bilder/Tessaluna");
    fs::create_directories(pictures);
    std::ofstream(pictures / "tessaluna-001.png") << "an older picture";
    fs::create_symlink(folder.file("nowhere.png"), pictures / "tessaluna-002.png");  // a dangling link holds a name too

    std::ostringstream s;
    s << "wait 5\ngoto 8\nwait 2.5\n" << saveAndPhoto() << "tap-node email\nwait 0.5\ntap-node close\nwait 0.3\n"
      << saveAndPhoto(false) << "expect host getSDPictures == 2\nexpect host savePrintScreen == 2\n"
      << "expect host sendEmailPrintScreen == 1\n";
    RunResult r = folder.run(s.str(), {.atHome = true});
    ASSERT_EQ(r.status, 0) << r.output;

    std::ifstream older(pictures / "tessaluna-001.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older picture");
    EXPECT_FALSE(fs::exists(folder.file("nowhere.png"))) << "a picture was written through the dangling link";
    EXPECT_EQ(eng::loadImage((pictures / "tessaluna-003.png").string()).width, 540);
    EXPECT_EQ(eng::loadImage((pictures / "tessaluna-004.png").string()).width, 540);
    EXPECT_NE(r.output.find("picture to send: " + folder.dataDir().string()), std::string::npos)
        << "headless runs name the picture instead of opening a mail composer\n" << r.output;
}

}  // namespace
}  // namespace e2e
