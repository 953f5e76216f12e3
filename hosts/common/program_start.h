// What the tessaluna program does before it plays, in every build of it (the desktop program,
// the web build's Node program): read the script, set up the engine's window size, seed,
// asset package, data directory and store from the options.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/status.h"
#include "hosts/common/options.h"
#include "hosts/common/script.h"

namespace eng {
class Engine;
}

namespace hosts {

/// True when the options play the game (not the built-in demo, not one scene file).
bool runsGame(const Options& o);
/// The commands of the options' script file (none without one), or the usage error to report
/// (a directory, an unreadable file, a malformed line with its number).
eng::Result<std::vector<Command>> loadScript(const Options& o);
/// Sets up the engine's director from the options; defaultAssets and defaultData stand in for
/// the folders the options leave empty. NotFound or IoError, saying how to fix it, when the
/// asset package or the data directory cannot be used.
eng::Status prepareEngine(eng::Engine& engine, const Options& o, const std::string& defaultAssets,
                          const std::string& defaultData);

}  // namespace hosts
