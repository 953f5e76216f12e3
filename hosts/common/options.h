// Command-line options of the tessaluna program.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/status.h"

namespace hosts {

struct Options {
    int width = 540, height = 960;  // render size in points
    std::string assetsDir;          // "" = the demo package the build produced
    std::string dataDir;            // "" = the user's data directory (SDL preference path)
    uint64_t seed = 1;
    bool headless = false;
    std::string scriptFile;
    int frames = -1;                // headless run length without a script
    bool firstFrame = false;        // quit silently once the first frame is drawn (start-up timing)
    uint64_t monkeyEvents = 0;      // random play: this many events (0 = none)
    std::string showScene;          // view one scene file instead of the game
    bool demo = false;              // a small built-in scene instead of the game
    bool verbose = false;
    // Pages the windowed game opens in the browser for the host's more-games and privacy calls.
    std::string moreGamesPage = "https://example.org/tessaluna/more-games";
    std::string privacyPage = "https://example.org/tessaluna/privacy";
    bool help = false;
};

/// Parses argv. A bad flag is an InvalidArgument status whose message says in one line what is wrong.
eng::Result<Options> parseOptions(int argc, char** argv);
/// The --help text.
const char* usageText();

}  // namespace hosts
