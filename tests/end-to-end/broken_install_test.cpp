// A damaged installation: asset files removed or cut short at random. The round trip (logo,
// title, map, spa, next, map) still plays to its end, every damaged file the round trip loads
// is named in a log line, and nothing crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "tests/support/script_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using tessaluna::testing::RunResult;
using tessaluna::testing::ScriptRun;

// Files the round trip certainly loads (logo, title screen, map, spa), by package name.
const char* const kLoaded[] = {"1.csb", "1_bj.csb", "1_ui.csb", "kaichang.csb", "kaichang_bj.csb", "ditu.csb", "ditu_bj.csb"};

// The round trip by coordinates, so it plays on whatever the damaged files leave on screen;
// where a damaged button cannot be pressed, the scene request after it goes on.
const char* const kRoundTrip =
    "wait 5\ntap 270 302\nwait 2\ngoto 3\nwait 2\ntap 126 271\nwait 2.5\ngoto 4\nwait 2\n"
    "drag 270 80 270 560 1\ndrag 100 200 400 600 0.5\ntap 492 812\nwait 4.5\ngoto 3\nwait 2\nkey back\nwait 1\n";

void truncate(const fs::path& file, std::mt19937& random) {
    const auto size = fs::file_size(file);
    fs::resize_file(file, size ? std::uniform_int_distribution<uintmax_t>(0, size - 1)(random) : 0);
}

TEST(BrokenInstallTest, TheRoundTripPlaysOnRandomlyDamagedPackagesNamingEachDamagedFile) {
    const ScriptRun folder;
    for (unsigned round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::mt19937 random(round);
        const fs::path package = folder.file("package-" + std::to_string(round));
        fs::copy(tessaluna::testing::demoPackage(), package, fs::copy_options::recursive);
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(package))
            if (entry.is_regular_file() && entry.path().filename() != "manifest.txt") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::shuffle(files.begin(), files.end(), random);
        // A fifth of the package damaged: half of it removed, half cut short.
        const size_t damaged = files.size() / 5;
        for (size_t i = 0; i < damaged; ++i) {
            if (i % 2) truncate(files[i], random);
            else fs::remove(files[i]);
        }
        // And two of the files the round trip loads, so there is something it must report.
        const size_t first = random() % std::size(kLoaded);
        const std::string removed = kLoaded[first];
        const std::string cut = kLoaded[(first + 1 + random() % (std::size(kLoaded) - 1)) % std::size(kLoaded)];
        fs::remove(package / removed);
        if (cut != removed && fs::exists(package / cut)) fs::resize_file(package / cut, fs::file_size(package / cut) / 2);

        const RunResult r = folder.run(kRoundTrip, {.assets = package.string()}, "round-trip.txt");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(removed), std::string::npos) << "the removed " << removed << " is not named:\n" << r.output;
        if (cut != removed) {
            EXPECT_NE(r.output.find(cut), std::string::npos) << "the cut " << cut << " is not named:\n" << r.output;
        }
    }
}

}  // namespace
}  // namespace e2e
