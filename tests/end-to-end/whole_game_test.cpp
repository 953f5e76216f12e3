// The whole game through the real program on a fresh data directory, as a player goes: logo,
// title, the map, a mini-game played to its end, the spa, the makeup salon, the wardrobe and the
// gift story (each station's goal met, the step finished with next, its trophy announced and the
// shelf shown), the show wearing what was chosen, a kept picture, the album, a locked lipstick
// bought with coins; then a restart on the same data directory that finds the coins, trophies,
// cards and the dragged trophy where they were left. Every screen is kept as a picture in the
// test's output folder.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/media/image.h"
#include "tests/end-to-end/station_goals.h"
#include "tests/support/pictures.h"
#include "tests/support/script_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using tessaluna::testing::meanDifference;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Window 540 x 960 (points, y up); the play scenes' 768 x 1024 canvas shows at 540 / 768.
constexpr double kScale = 540.0 / 768.0;
// The top bar: next at the top-right, the settings toggle, its save button when unfolded, the
// collect button one step right of the toggle (two steps once the bar is unfolded), the map button.
constexpr int kNextX = 492, kNextY = 812;
constexpr int kMenuX = 48, kMenuY = 810, kSaveY = 633;
constexpr int kFoldedCollectX = 136, kUnfoldedCollectX = 224;
constexpr int kMapX = 47, kMapY = 725;
// Where a risen mole's face is: 63 points above each hole's node.
const int kMoleSpots[][2] = {{135, 555}, {270, 555}, {405, 555}, {71, 404}, {201, 404},
                             {339, 404}, {469, 404}, {135, 254}, {270, 254}, {405, 254}};

/// Builds a play session's script from small named steps.
class Session {
public:
    explicit Session(const ScriptRun& folder) : folder_(folder) {}

    /// Appends raw script lines.
    Session& operator<<(const std::string& lines) {
        s_ << lines;
        return *this;
    }
    /// A picture of the screen as it is now, kept under the name.
    Session& shot(const std::string& name) {
        s_ << folder_.shot(name);
        return *this;
    }
    /// A dump of the whole state, kept under the name.
    Session& dump(const std::string& name) {
        s_ << folder_.dump(name);
        return *this;
    }
    /// Moves the finger to a point of the 768 x 1024 canvas.
    Session& moveOnCanvas(double x, double y) {
        s_ << "move " << x * kScale << " " << y * kScale << "\n";
        return *this;
    }
    std::string text() const { return s_.str(); }

private:
    const ScriptRun& folder_;
    std::ostringstream s_;
};

/// From the launch past the logo and the title screen onto the map.
void launchToMap(Session& s, const char* logoShot, const char* homeShot) {
    s << "wait 1\n";
    if (logoShot) s.shot(logoShot);
    s << "wait 4\nexpect scene == 2\n";
    if (homeShot) s.shot(homeShot);
    s << "tap-node start\nwait 2.5\nexpect scene == 3\n";
}

/// Taps a map station and waits until its scene has been built and has settled.
void openStation(Session& s, int station, int scene) {
    s << "tap-node step#" << std::to_string(station) << "\nwait 3.2\nexpect scene == " << std::to_string(scene) << "\n";
}

/// Picks a tool of the shown page up and pulls it out of the bar.
void pickUp(Session& s, const std::string& path, double x) {
    std::ostringstream m;
    m << "press-node " << path << "\nmove " << x << " 120\nmove " << x << " 160\nwait 0.5\n";
    s << m.str();
}

/// Swipes the play step's tool bar one page on (its y differs between the salons).
void nextPage(Session& s, int y, int times = 1) {
    for (int i = 0; i < times; ++i) s << "drag 500 " + std::to_string(y) + " 300 " + std::to_string(y) + " 0.3\nwait 0.5\n";
}

/// Next ends the step: the balloons, the trophy it won announced, then the shelf; its map
/// button leads back to the map.
void finishStep(Session& s, const std::string& name, int trophy) {
    s << "tap " << std::to_string(kNextX) << " " << std::to_string(kNextY) << "\nwait 0.5\n"
      << "expect count StepEndView == 1\n";
    s.shot(name + "-balloons");
    s << "wait 2.7\nexpect node @effect/TrophyOpenView exists == true\nwait 1\n";
    s.shot(name + "-trophy");
    s << "expect store trophy" << std::to_string(trophy) << "_open == true\n"
      << "wait 3.5\nexpect scene == 9\nwait 1.5\n"
      << "expect node @main/jiangbei#" << std::to_string(trophy) << " visible == true\n";
    s.shot(name + "-shelf");
}

/// The shelf's map button back to the map.
void shelfToMap(Session& s) {
    s << "tap " << std::to_string(kMapX) << " " << std::to_string(kMapY) << "\nwait 2\nexpect scene == 3\n";
}

/// The spa: the sprayer washes the dirt off between the brows, the cleanser foams a cheek, and
/// the face is cleaned of its spots.
void playSpa(Session& s) {
    const double reach = (150.0 / 2 - 20) * kScale;  // tools work at their picture's corner
    const double browX = 270, browY = 457, cheekX = 218, cheekY = 330;
    openStation(s, 1, 4);
    s.shot("spa");
    pickUp(s, "tool/tool1/pentou", 270);
    std::ostringstream m;
    for (int i = 0; i < 16; ++i) m << "move " << browX + reach + i % 2 << " " << browY - reach << "\nwait 0.02\n";
    m << "release " << browX + reach << " " << browY - reach << "\nwait 0.5\nexpect node ren/hui1 opacity == 0\n";
    s << m.str();
    pickUp(s, "tool/tool1/ximiannai", 135);
    m.str("");
    for (int i = 0; i < 10; ++i) m << "move " << cheekX + reach + i - 4 << " " << cheekY - reach + i % 3 << "\nwait 0.02\n";
    m << "release " << cheekX + reach << " " << cheekY - reach << "\nwait 0.5\n";
    s << m.str();
    s.shot("spa-worked");
    s << cleanTheSpaFace();
    s.shot("spa-clean");
    finishStep(s, "spa", 1);
    // Trophy 1 dragged somewhere else on the shelf; the restart must find it there.
    s << "drag-node @main/jiangbei#1 -60 -120 0.5\nwait 0.5\n";
    s.dump("shelf-dragged");
    shelfToMap(s);
}

/// The salon: brows, eyeliner, lashes and eye shadow painted, then lipstick colour 3 from its
/// list and a stroke across the lips.
void playMakeUp(Session& s) {
    const double lipsX = 270, lipsY = 302;
    const double reach = 0.55 * 240 * kScale * 0.6657737;  // the lipstick paints at its top
    openStation(s, 2, 5);
    s.shot("makeup");
    s << makeUpFourFeatures();
    nextPage(s, 155);
    s << "tap-node tool/tool3/kouhong\nwait 1\ntap-node kouhong_icon#3\nwait 0.3\nexpect data KouHong == 3\n";
    s.shot("makeup-lipsticks");
    pickUp(s, "tool/tool3/kouhong", 405);
    std::ostringstream m;
    for (int dx = -45; dx <= 45; dx += 5) m << "move " << lipsX + dx + reach << " " << lipsY - reach << "\nwait 0.02\n";
    m << "release " << lipsX + reach << " " << lipsY - reach << "\nwait 0.5\n"
      << "expect node ren/face/zui texture != 2/1/zui1.png\n";
    s << m.str();
    s.shot("makeup-lips");
    finishStep(s, "makeup", 2);
    shelfToMap(s);
}

/// The wardrobe: a few tops tried, the lavender one kept, an ice cream in her hand, shoes.
void playDressUp(Session& s) {
    openStation(s, 3, 6);
    s.shot("dress");
    nextPage(s, 70);
    s << "tap-node tool/tool2/shangyi\nwait 0.8\n";
    for (const char* top : {"shangyi1", "shangyi3", "shangyi1", "shangyi3", "shangyi1", "shangyi3"}) {
        s << "tap-node " << top << "\nwait 0.6\n";
    }
    // The last top was the fifteenth use: the new card's pop-up holds every touch until it has flown.
    s << "expect data ShangYi == 3\nexpect data LianYiQun == 0\nwait 4.5\n"
      << "tap-node tool/tool2/shouchi\nwait 0.8\ndrag-node shouchi3 -200 -60 0.5\nwait 1\nexpect data ShouChi == 3\n";
    s.shot("dress-top");
    nextPage(s, 70);
    s << "tap-node tool/tool3/xie\nwait 1\ntap-node xie3\nwait 1\nexpect data Shoe == 3\n";
    s.shot("dress-shoes");
    s << "tap-node up\nwait 0.8\n";
    finishStep(s, "dress", 3);
    shelfToMap(s);
}

/// The gift story from the boy's offer to the kiss (as the gift story's own test plays it).
void playGiftStory(Session& s) {
    const double bladeReach = 65;  // the scissors cut with their tips, up and left of the finger
    openStation(s, 4, 7);
    s << "tap-node tishi\nwait 0.6\nexpect node nan_zuo visible == true\n";
    s.shot("gift");
    std::ostringstream m;
    m << "drag-node nan_zuo/liwu " << 243 * kScale << " " << 130 * kScale << " 0.4\nwait 0.2\n"
      << "expect node ren2 visible == true\ntap-node ren2/liwu6\nwait 1.2\npress-node jiandao\n";
    s << m.str();
    const double lines[][2] = {{474, 460}, {384, 520}, {384, 400}, {294, 460}};
    for (const auto& line : lines) s.moveOnCanvas(line[0] + bladeReach, line[1] - bladeReach) << "wait 0.3\n";
    s.shot("gift-ribbons");
    m.str("");
    auto at = [](double x, double y) { return std::to_string(x * kScale) + " " + std::to_string(y * kScale); };
    m << "release " << at(294 + bladeReach, 460 - bladeReach) << "\nwait 0.6\n"
      << "press " << at(384, 650) << "\nmove " << at(384, 730) << "\nrelease " << at(384, 730) << "\nwait 0.6\n"
      << "press " << at(444, 426) << "\nmove " << at(524, 426) << "\nrelease " << at(524, 426) << "\nwait 2.4\n"
      << "drag-node dao " << at(574 - 654.6, 672 - 457.74) << " 0.4\nwait 5.5\nexpect node xin_ui visible == true\n";
    s << m.str();
    s.shot("gift-letter");
    s << "drag-node xin_ " + at(170, -360) + " 0.4\nwait 1.7\ntap-node x_\nwait 1.2\n"
      << "expect node qinwen visible == true\n";
    s.shot("gift-kiss");
    finishStep(s, "gift", 4);
    shelfToMap(s);
}

/// The show wears the wardrobe's choices; the save button keeps a picture, the collect button
/// opens the album; next wins the last trophy.
void playShow(Session& s) {
    openStation(s, 5, 8);
    s << "expect data ShangYi == 3\nexpect data ShouChi == 3\nexpect data Shoe == 3\n";
    s.shot("show");
    s << "tap " << std::to_string(kMenuX) << " " << std::to_string(kMenuY) << "\nwait 0.5\n";
    s.shot("show-menu");
    s << "tap " << std::to_string(kMenuX) << " " << std::to_string(kSaveY) << "\nwait 0.5\n"
      << "expect count PrintScreenView == 1\n";
    s.shot("show-picture");
    s << "tap-node photo\nwait 0.5\nexpect host savePrintScreen == 1\ntap-node close\nwait 0.3\n"
      << "expect count PrintScreenView == 0\n"
      // The bar is still unfolded: collect sits two steps right of the toggle.
      << "tap " << std::to_string(kUnfoldedCollectX) << " " << std::to_string(kMenuY) << "\nwait 0.6\n"
      << "expect node @ui/CollectionView exists == true\nexpect store collection1_open == true\n";
    s.shot("album");
    s << "tap-node CollectionView/root/close\nwait 0.5\nexpect node @ui/CollectionView exists == false\n";
    finishStep(s, "show", 5);
    shelfToMap(s);
}

/// The map's mini-game button, whack-a-mole played until it is over; its coins are stored at
/// once and the map shows them.
void playWhackAMole(Session& s) {
    s << "tap-node minigame\nwait 0.3\nexpect node SelectGameView exists == true\n";
    s.shot("minigames");
    s << "tap-node dadishu\nwait 0.3\n";
    std::ostringstream m;
    for (int round = 0; round < 12; ++round) {
        for (const auto& spot : kMoleSpots) m << "tap " << spot[0] << " " << spot[1] << "\nwait 0.2\n";
    }
    s << m.str();
    s.shot("moles");
    s << "wait 62\nexpect node DaDiShuGameOverView exists == true\nexpect store coin > 0\n";
    s.shot("moles-over");
    s << "tap-node back\nwait 0.5\nexpect node DaDiShuView exists == false\nexpect scene == 3\n";
    s.shot("map-coins");
    s.dump("after-game");
}

/// With savings of 25 coins (a few more games' worth, so the buy does not rest on the moles'
/// luck) the locked lipstick 2 is bought: 15 coins left, stored at once, its badge gone.
void buyLipstick(Session& s) {
    s << "set data CoinNum 25\n";
    openStation(s, 2, 5);
    nextPage(s, 155, 2);
    s << "tap-node tool/tool3/kouhong\nwait 1\n"
      << "expect node kouhong_icon#2/lock_ad_buy/lock texture == lock_coin.png\n"
      << "tap-node kouhong_icon#2\nwait 0.2\nexpect node @ui/BuyView/root/buy/num text == 25\n";
    s.shot("buy");
    s << "tap-node BuyView/root/buy/buy\nwait 0.2\n";
    s.shot("buy-sure");
    s << "tap-node BuyConfimView/root/yes\nwait 0.2\nexpect store coin == 15\n"
      << "expect node kouhong_icon#2/lock_ad_buy exists == false\nwait 1\n";
    s.shot("bought");
    s << "tap " << std::to_string(kMapX) << " " << std::to_string(kMapY) << "\nwait 2\nexpect scene == 3\n";
    s.dump("before-restart");
}

std::string wholeGameScript(const ScriptRun& folder) {
    Session s(folder);
    launchToMap(s, "logo", "home");
    s.shot("map");
    // The game first: what the moles do then rests on the launch alone, not on every tool played.
    playWhackAMole(s);
    playSpa(s);
    playMakeUp(s);
    playDressUp(s);
    playGiftStory(s);
    playShow(s);
    buyLipstick(s);
    return s.text();
}

/// After the restart: the coins, the five trophies with trophy 1 where it was dragged, the card.
std::string restartScript(const ScriptRun& folder, int trophyX, int trophyY) {
    Session s(folder);
    launchToMap(s, nullptr, nullptr);
    s << "expect data CoinNum == 15\nexpect node MiniGameView/root/num text == 15\n"
      << "expect store collection1_open == true\n";
    s.shot("restart-map");
    s << "tap-node jiangbei\nwait 3\nexpect scene == 9\n";
    for (int t = 1; t <= 5; ++t) s << "expect node @main/jiangbei#" + std::to_string(t) + " visible == true\n";
    s << "expect node @main/jiangbei#1 x == " << std::to_string(trophyX) << "\n"
      << "expect node @main/jiangbei#1 y == " << std::to_string(trophyY) << "\n";
    s.shot("restart-shelf");
    s << "tap " << std::to_string(kMapX) << " " << std::to_string(kMapY) << "\nwait 2\n"
      << "tap " << std::to_string(kFoldedCollectX) << " " << std::to_string(kMenuY) << "\nwait 0.6\n"
      << "expect node @ui/CollectionView exists == true\n";
    s.shot("restart-album");
    return s.text();
}

TEST(WholeGameTest, APlayerGoesThroughEveryStepEarnsAndSpendsAndARestartKeepsItAll) {
    const ScriptRun folder;
    const fs::path kept = folder.file("home/Pictures/Tessaluna/tessaluna-001.png");
    RunResult r = folder.run(wholeGameScript(folder), {.size = "540x960", .atHome = true}, "whole-game.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << "a normal play-through logs no error\n" << r.output;
    EXPECT_TRUE(fs::exists(kept)) << r.output;

    for (const char* dump : {"shelf-dragged", "after-game", "before-restart"}) {
        auto state = folder.state(dump);
        EXPECT_TRUE(state["loops"].empty()) << dump << ": a looping sound plays on: " << state["loops"];
    }
    auto shelf = folder.state("shelf-dragged");
    const int x = shelf["store"]["trophy1_x"], y = shelf["store"]["trophy1_y"];
    r = folder.run(restartScript(folder, x, y), {.size = "540x960", .atHome = true}, "restart.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    // The kept picture is the show: she wears the lavender top the wardrobe chose (its chest is
    // violet, not the red of dress 1) and the lips the salon painted.
    const eng::Image picture = eng::loadImage(kept.string());
    // The show's lights and confetti move: the screen just before the save press is the one kept.
    const eng::Image show = folder.picture("show-menu");
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(show.width, 540);
    const uint8_t* chest = picture.at(209, 563);
    EXPECT_GT(chest[2], chest[1] + 30) << "blue above green: the top is violet";
    EXPECT_LT(meanDifference(picture, show, 227, 617, 30), 3) << "the picture is not the show's girl";
}

}  // namespace
}  // namespace e2e
