// A play session replays exactly: the same script and seed give byte-identical state dumps,
// run after run, from another copy of the asset package and another data directory. Random
// play is replayable the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/end-to-end/program_runner.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Into the spa and through a few strokes, the map, the makeup table and two mini-games, dumping
// on the way.
std::string session(const fs::path& out) {
    std::ostringstream s;
    s << "wait 5\ntap-node start\nwait 2\ntap-node step#1\nwait 2.5\n"
      << "drag 270 80 270 560 1\ndrag 100 100 400 600 0.5\nwait 1\ndump " << (out / "spa.json").string() << "\n"
      << "goto 5\nwait 2.5\ndrag 100 100 300 500 0.5\ntap 270 480\nwait 1\n"
      << "goto 3\nwait 2\ndump " << (out / "map.json").string() << "\n"
      // Two mini-games: moles rise at random, and the bottle flies on the physics tick, which
      // frames do not divide.
      << "tap-node minigame\nwait 0.3\ntap-node dadishu\nwait 2\ntap 270 555\nwait 0.2\ntap 135 404\nwait 1.5\n"
      << "dump " << (out / "moles.json").string() << "\ntap-node pause\nwait 0.2\ntap-node back\nwait 0.3\n"
      << "tap-node minigame\nwait 0.3\ntap-node rongpingzi\nwait 0.6\ndrag 270 300 330 300 0.1\nwait 0.7\n"
      << "expect node RongPingZiView exists == true\ndump " << (out / "bottle.json").string() << "\n";
    return s.str();
}

TEST(DeterminismTest, TheSameScriptAndSeedGiveByteIdenticalDumpsFromAnyPackageCopy) {
    const fs::path dir = freshDir("DeterminismTest");
    const fs::path copy = dir / "other-package";
    fs::copy(assetsDir(), copy, fs::copy_options::recursive);
    const struct {
        const char* name;
        std::string assets;
    } runs[] = {{"first", assetsDir()}, {"second", assetsDir()}, {"copy", copy.string()}};
    for (const auto& run : runs) {
        const fs::path out = dir / run.name;
        fs::create_directories(out);
        const auto script = writeScript(out, "session.txt", session(out));
        RunResult r = runProgram({"--headless", "--seed", "7", "--assets", run.assets, "--data-dir", (out / "data").string(),
                                  "--script", script.string()});
        ASSERT_EQ(r.status, 0) << run.name << ": " << r.output;
    }
    for (const char* dump : {"spa.json", "map.json", "moles.json", "bottle.json"}) {
        SCOPED_TRACE(dump);
        const std::string first = readAll(dir / "first" / dump);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.find(assetsDir()), std::string::npos) << "dumps name package files relative to the package";
        EXPECT_EQ(first.find(dir.string()), std::string::npos) << "nor the data directory";
        EXPECT_TRUE(first == readAll(dir / "second" / dump)) << "a second run differs";
        EXPECT_TRUE(first == readAll(dir / "copy" / dump)) << "a run from a copy of the package differs";
    }
}

TEST(DeterminismTest, RandomPlayReplaysTheSameWayAndDifferentSeedsPlayDifferently) {
    const fs::path dir = freshDir("DeterminismMonkey");
    auto play = [&](const char* name, const char* seed) {
        // HOME inside the test's folder: pictures the game saves land there.
        RunResult r = runProgram({"--headless", "--monkey", "400", "--seed", seed, "--data-dir", (dir / name).string()},
                                 "HOME='" + (dir / name).string() + "' XDG_CONFIG_HOME='" + (dir / name / "config").string() + "' ");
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
