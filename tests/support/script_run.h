// Runs the real tessaluna program the way end-to-end tests do: in a fresh folder of the test's
// own (build/e2e-output/<name>), headless unless asked otherwise, with a script written there and
// "--data-dir" inside it. What the script keeps ("shot", "dump") lands in the folder and is read
// back from it; the data directory outlives a run, so a second run is a restart.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/image.h"

namespace tessaluna::testing {

/// What the program said and how it ended.
struct RunResult {
    int status = -1;     // exit status, -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

/// How a run starts the program; the defaults are a headless run of the game.
struct RunOptions {
    bool windowed = false;          // the window, under xvfb-run (see haveXvfb)
    bool demo = false;              // "--demo": the built-in demo scene instead of the game
    std::string assets;             // "--assets"; empty: the program's default package
    std::string size;               // "--size WxH"; empty: the program's default window
    std::vector<std::string> args;  // further options, before "--script"
    bool atHome = false;            // HOME and XDG_CONFIG_HOME inside the folder ("home", "config")
    std::string env;                // more environment for the shell: "NAME='value' ..."
};

/// Runs build/tessaluna with exactly these arguments; `env` goes before it on the shell's line.
RunResult runProgram(const std::vector<std::string>& args, const std::string& env = "");
/// The demo asset package built with the program.
std::string demoPackage();
/// Whether xvfb-run is installed, which windowed runs need.
bool haveXvfb();

/// One test's folder and the runs of the program in it.
class ScriptRun {
public:
    /// A fresh, empty folder named after the running test.
    ScriptRun();
    /// A fresh, empty folder of this name.
    explicit ScriptRun(const std::string& name);

    const std::filesystem::path& dir() const { return dir_; }
    /// A file in the folder.
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }
    /// The program's data directory ("data" in the folder).
    std::filesystem::path dataDir() const { return dir_ / "data"; }

    /// The script line that keeps a picture of the screen as `name`.png in the folder.
    std::string shot(const std::string& name) const;
    /// The script line that keeps the state dump as `name`.json in the folder.
    std::string dump(const std::string& name) const;

    /// Writes the script to `scriptName` in the folder and runs the program on it.
    RunResult run(const std::string& script, const RunOptions& options = {},
                  const std::string& scriptName = "script.txt") const;
    /// Runs the program without a script (on "--frames", "--monkey" and the like in `options.args`).
    RunResult start(const RunOptions& options) const;

    /// The picture a "shot" kept as `name` (an empty image when there is none).
    eng::Image picture(const std::string& name) const;
    /// The state a "dump" kept as `name` (null when it is missing or unreadable).
    nlohmann::json state(const std::string& name) const;

private:
    RunResult launch(const RunOptions& options, const std::filesystem::path* script) const;

    std::filesystem::path dir_;
};

}  // namespace tessaluna::testing
