// Locked lipsticks through the real program: one bought with coins through the buy dialog and its
// confirmation, another opened by a rewarded video the script's host reports; then a restart on
// the same data directory, where the coins spent stay spent, the item they bought stays open and
// the video's item is locked again.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

/// From the launch to the salon's lipstick list (two swipes to its page, a tap on the lipstick).
const char* const kToLipsticks =
    "wait 3.5\ngoto 5\nwait 2.5\n"
    "drag 500 155 300 155 0.3\nwait 0.4\ndrag 500 155 300 155 0.3\nwait 0.4\n"
    "tap-node tool/tool3/kouhong\nwait 1\n";

std::string unlockScript(const ScriptRun& folder) {
    std::ostringstream s;
    s << kToLipsticks
      << "expect node kouhong_icon#2/lock_ad_buy/lock texture == lock_coin.png\n"
      << "expect node kouhong_icon#3/lock_ad_buy exists == false\n"
      // Coins: the buy dialog shows 25 of 10, buy, yes: 15 left, stored at once, the badge gone.
      << "set data CoinNum 25\ntap-node kouhong_icon#2\nwait 0.2\n"
      << "expect node @ui/BuyView/root/buy/num text == 25\nexpect node @ui/BuyView/root/buy/max text == 10\n"
      << folder.shot("buy")
      << "tap-node BuyView/root/buy/buy\nwait 0.2\nexpect node @ui/BuyView exists == false\n"
      << "tap-node BuyConfimView/root/yes\nwait 0.2\n"
      << "expect data CoinNum == 15\nexpect store coin == 15\n"
      << "expect node kouhong_icon#2/lock_ad_buy exists == false\nexpect sound lingling.mp3 >= 1\n"
      // A video: ready, every badge shows it 0.2 s later; the tap asks the host, the spinner turns.
      << "host video-ready\nwait 0.3\nexpect node kouhong_icon#4/lock_ad_buy/lock texture == lock_ad.png\n"
      << "tap-node kouhong_icon#4\nwait 0.5\nexpect node @ui/video_loading exists == true\n"
      << "expect host showRewardVideoJNI == 1\n"
      // Closed: the spinner goes, the item opens 0.2 s later, the badges show coins again.
      << "host video-closed\nwait 0.5\nexpect node @ui/video_loading exists == false\n"
      << "expect node kouhong_icon#4/lock_ad_buy exists == false\n"
      << "expect node kouhong_icon#6/lock_ad_buy/lock texture == lock_coin.png\n"
      << "expect data CoinNum == 15\n";
    return s.str();
}

std::string restartScript() {
    std::ostringstream s;
    s << "expect store coin == 15\n" << kToLipsticks << "expect data CoinNum == 15\n"
      << "expect node kouhong_icon#2/lock_ad_buy exists == false\n"
      << "expect node kouhong_icon#4/lock_ad_buy exists == true\n";
    return s.str();
}

TEST(UnlockTest, CoinsAndAVideoOpenLockedItemsAndThePurchaseOutlivesARestart) {
    const ScriptRun folder;
    RunResult r = folder.run(unlockScript(folder), {}, "unlock.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder.file("buy.png")));

    r = folder.run(restartScript(), {}, "restart.txt");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace e2e
