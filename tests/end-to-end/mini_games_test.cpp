// The three mini-games through the real program: from the map's mini-game button into each
// game, played for a while by the script until it is over; the coins are paid and stored at
// once, "again" starts a fresh game, and "back" closes it and brings the banner back.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Where a risen mole's face is in the 540 x 960 window: 63 points above each hole's node.
const int kMoleSpots[][2] = {{135, 555}, {270, 555}, {405, 555}, {71, 404}, {201, 404},
                             {339, 404}, {469, 404}, {135, 254}, {270, 254}, {405, 254}};

std::string miniGamesScript(const ScriptRun& folder) {
    std::ostringstream s;
    // On the map the banner has been shown twice (home and map) and hidden once per switch.
    s << "wait 5\ntap-node start\nwait 2\nexpect scene == 3\nexpect host showAdmobJNI == 2\n"
      << "expect node MiniGameView/root/num text == 0\n"
      << "tap-node minigame\nwait 0.3\nexpect node SelectGameView exists == true\n" << folder.shot("chooser");

    // Whack-a-mole: tap every hole in turn until the game is over (time, or a bomb).
    // Its first round opens with how to play; a tap starts the game.
    s << "tap-node dadishu\nwait 0.3\nexpect node SelectGameView exists == false\n"
      << "expect host hideAdmobJNI == 4\nexpect node MiniGameHowToView exists == true\n" << folder.shot("dadishu-howto")
      << "expect node shijian text == 01:00\ntap 270 480\nwait 0.6\n"
      << "expect node MiniGameHowToView exists == false\n";
    for (int round = 0; round < 12; ++round) {
        for (const auto& spot : kMoleSpots) s << "tap " << spot[0] << " " << spot[1] << "\nwait 0.2\n";
    }
    s << folder.shot("dadishu") << "wait 40\nexpect node DaDiShuGameOverView exists == true\n" << folder.shot("dadishu-over")
      << "expect store coin == 7\nexpect data CoinNum == 7\nexpect node DaDiShuGameOverView/root/coin text == 7\n"
      // "again": a fresh game, the banner still hidden; its pause dialog's "back" ends it.
      << "tap-node again\nwait 0.3\nexpect node DaDiShuGameOverView exists == false\n"
      << "expect node shijian text == 01:00\nexpect node score text == 0\nexpect host showAdmobJNI == 2\n"
      << "tap-node pause\nwait 0.2\ntap-node back\nwait 0.3\nexpect node DaDiShuView exists == false\n"
      << "expect host showAdmobJNI == 3\nexpect store coin == 7\nexpect node MiniGameView/root/num text == 7\n";

    // Catch the fruit: the basket swept to and fro for a minute.
    s << "tap-node minigame\nwait 0.3\ntap-node jieshuiguo\nwait 0.3\nexpect node lanzi exists == true\n"
      << folder.shot("fruit-howto") << "tap 270 480\nwait 0.1\n";
    for (int sweep = 0; sweep < 15; ++sweep) {
        s << "drag-node lanzi_hou -150 0 1\ndrag-node lanzi_hou 300 0 2\ndrag-node lanzi_hou -150 0 1\n";
    }
    s << "wait 3\nexpect node JieShuiGuoGameOverView exists == true\n" << folder.shot("fruit-over")
      << "expect store coin == 15\ntap-node back\nwait 0.3\nexpect node JieShuiGuoView exists == false\n"
      << "expect host showAdmobJNI == 4\n";

    // The bottle game: flicks up and sideways, then one far off the screen.
    s << "tap-node minigame\nwait 0.3\ntap-node rongpingzi\nwait 0.3\n" << folder.shot("bottle-howto")
      << "tap 270 480\nwait 0.3\n" << folder.shot("bottle");
    for (int dx : {60, 0, -60, 120, -120}) s << "drag 270 300 " << 270 + dx << " 300 0.1\nwait 3\n";
    s << "drag 100 300 600 300 0.1\nwait 3\nexpect node RongPingZiGameOverView exists == true\n" << folder.shot("bottle-over")
      << "expect node RongPingZiGameOverView/root/coin text == 10\nexpect store coin == 25\n"
      << "tap-node back\nwait 0.3\nexpect node RongPingZiView exists == false\nexpect host showAdmobJNI == 5\n"
      << "expect scene == 3\n";
    return s.str();
}

TEST(MiniGamesTest, EachGamePlayedToTheEndPaysAndStoresItsCoins) {
    const ScriptRun folder;
    RunResult r = folder.run(miniGamesScript(folder), {}, "mini-games.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* name : {"chooser", "dadishu", "dadishu-over", "fruit-over", "bottle", "bottle-over"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.file(std::string(name) + ".png"))) << name;
    }
}

}  // namespace
}  // namespace e2e
