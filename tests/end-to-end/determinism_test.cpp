// A play session replays exactly: the same script and seed give byte-identical state dumps,
// run after run, from another copy of the asset package and another data directory. Random
// play is replayable the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using tessaluna::testing::demoPackage;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Into the spa and through a few strokes, the map, the makeup table and two mini-games, dumping
// on the way.
std::string session(const ScriptRun& out) {
    std::ostringstream s;
    s << "wait 5\ntap-node start\nwait 2\ntap-node step#1\nwait 2.5\n"
      << "drag 270 80 270 560 1\ndrag 100 100 400 600 0.5\nwait 1\n" << out.dump("spa")
      << "goto 5\nwait 2.5\ndrag 100 100 300 500 0.5\ntap 270 480\nwait 1\n"
      << "goto 3\nwait 2\n" << out.dump("map")
      // Two mini-games: moles rise at random, and the bottle flies on the physics tick, which
      // frames do not divide.
      << "tap-node minigame\nwait 0.3\ntap-node dadishu\nwait 2\ntap 270 555\nwait 0.2\ntap 135 404\nwait 1.5\n"
      << out.dump("moles") << "tap-node pause\nwait 0.2\ntap-node back\nwait 0.3\n"
      << "tap-node minigame\nwait 0.3\ntap-node rongpingzi\nwait 0.6\ndrag 270 300 330 300 0.1\nwait 0.7\n"
      << "expect node RongPingZiView exists == true\n" << out.dump("bottle");
    return s.str();
}

TEST(DeterminismTest, TheSameScriptAndSeedGiveByteIdenticalDumpsFromAnyPackageCopy) {
    const ScriptRun first("DeterminismTest-first"), second("DeterminismTest-second"), copy("DeterminismTest-copy");
    const fs::path otherPackage = copy.file("other-package");
    fs::copy(demoPackage(), otherPackage, fs::copy_options::recursive);
    const struct {
        const ScriptRun& folder;
        std::string assets;
    } runs[] = {{first, demoPackage()}, {second, demoPackage()}, {copy, otherPackage.string()}};
    for (const auto& run : runs) {
        RunResult r = run.folder.run(session(run.folder), {.assets = run.assets, .args = {"--seed", "7"}}, "session.txt");
        ASSERT_EQ(r.status, 0) << run.folder.dir() << ": " << r.output;
    }
    for (const char* dump : {"spa.json", "map.json", "moles.json", "bottle.json"}) {
        SCOPED_TRACE(dump);
        const std::string dumped = readAll(first.file(dump));
        ASSERT_FALSE(dumped.empty());
        EXPECT_EQ(dumped.find(demoPackage()), std::string::npos) << "dumps name package files relative to the package";
        EXPECT_EQ(dumped.find(first.dir().string()), std::string::npos) << "nor the data directory";
        EXPECT_TRUE(dumped == readAll(second.file(dump))) << "a second run differs";
        EXPECT_TRUE(dumped == readAll(copy.file(dump))) << "a run from a copy of the package differs";
    }
}

TEST(DeterminismTest, RandomPlayReplaysTheSameWayAndDifferentSeedsPlayDifferently) {
    auto play = [](const char* name, const char* seed) {
        // HOME inside the run's folder: pictures the game saves land there.
        const ScriptRun folder(std::string("DeterminismMonkey-") + name);
        RunResult r = folder.start({.args = {"--monkey", "400", "--seed", seed}, .atHome = true});
        EXPECT_EQ(r.status, 0) << r.output;
        return r.output.substr(r.output.rfind("monkey: "));
    };
    const std::string first = play("a", "11");
    EXPECT_EQ(first, play("b", "11"));
    EXPECT_NE(first, play("c", "12"));
    EXPECT_NE(first.find("every invariant held"), std::string::npos) << first;
}

}  // namespace
}  // namespace e2e
