/*
 * Builds one shell command line for the program, runs it through popen and reads the results back
 * from files in the run's folder. run() writes the script first and start() goes without one; both
 * end in launch(), which turns the options into arguments and an environment prefix for
 * runProgram(). Pictures and state travel through the folder: shot() and dump() make script lines
 * that name the files, and picture() and state() load those files after the run.
 */
#include "tests/support/script_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tessaluna::testing {
namespace {

namespace fs = std::filesystem;

// Single quotes stop the shell from expanding anything inside. A quote within the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// "Suite.Test", with the '/' of parameterised names made a '-' so it stays one folder.
std::string currentTestName() {
    // Null while no test is running, so runs made there without a name share one folder.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    for (char& c : name) c = c == '/' ? '-' : c;
    return name;
}

// The X11 and D-Bus client libraries keep allocations until exit, and a window needs no sound.
constexpr const char* kWindowed = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x1100x24' ";

}  // namespace

RunResult runProgram(const std::vector<std::string>& args, const std::string& env) {
    // `env` is shell text and goes in unquoted. It must be empty or end in a space, because the
    // program's path follows it directly.
    std::string command = env + quote(std::string(TESSALUNA_BINARY_DIR) + "/tessaluna");
    for (const std::string& a : args) command += " " + quote(a);
    // popen hands back stdout only, so stderr is joined to it here.
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    // pclose waits for the shell and returns a wait status, from which the exit code has to be
    // extracted. The status stays -1 if the shell itself was ended by a signal.
    const int raw = pclose(pipe);
    if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    return result;
}

std::string demoPackage() { return std::string(TESSALUNA_BINARY_DIR) + "/assets"; }

bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

ScriptRun::ScriptRun() : ScriptRun(currentTestName()) {}

ScriptRun::ScriptRun(const std::string& name) : dir_(fs::path(TESSALUNA_BINARY_DIR) / "e2e-output" / name) {
    // Emptied first, so that picture() and state() cannot pick up files of an earlier run. A
    // second ScriptRun of the same name therefore erases what the first one kept.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

std::string ScriptRun::shot(const std::string& name) const { return "shot " + file(name + ".png").string() + "\n"; }

std::string ScriptRun::dump(const std::string& name) const { return "dump " + file(name + ".json").string() + "\n"; }

RunResult ScriptRun::run(const std::string& script, const RunOptions& options, const std::string& scriptName) const {
    const fs::path path = file(scriptName);
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the program starts.
    std::ofstream(path, std::ios::binary) << script;
    return launch(options, &path);
}

RunResult ScriptRun::start(const RunOptions& options) const { return launch(options, nullptr); }

RunResult ScriptRun::launch(const RunOptions& options, const fs::path* script) const {
    std::vector<std::string> args;
    if (!options.windowed) args.emplace_back("--headless");
    if (options.demo) args.emplace_back("--demo");
    if (!options.assets.empty()) args.insert(args.end(), {"--assets", options.assets});
    if (!options.size.empty()) args.insert(args.end(), {"--size", options.size});
    args.insert(args.end(), {"--data-dir", dataDir().string()});
    args.insert(args.end(), options.args.begin(), options.args.end());
    if (script) args.insert(args.end(), {"--script", script->string()});

    std::string env;
    if (options.atHome) {
        fs::create_directories(file("home"));
        env += "HOME=" + quote(file("home").string()) + " XDG_CONFIG_HOME=" + quote(file("config").string()) + " ";
    }
    // Assignments have to stand before the command word, so these go ahead of xvfb-run; after it
    // they would be taken as its arguments.
    if (!options.env.empty()) env += options.env + " ";
    if (options.windowed) {
        // An authority file of the run's own: xvfb-run then makes no temporary folder, whose removal
        // races other servers' clean-ups when tests run side by side and turns a pass into status 5.
        const fs::path authority = file("Xauthority");
        // Opening the stream creates the file, and the end of this block closes it before the
        // program runs.
        std::ofstream created(authority);
        env += std::string(kWindowed) + "-f " + quote(authority.string()) + " ";
    }
    return runProgram(args, env);
}

eng::Image ScriptRun::picture(const std::string& name) const { return eng::loadImage(file(name + ".png").string()); }

nlohmann::json ScriptRun::state(const std::string& name) const {
    std::ifstream in(file(name + ".json"));
    if (!in) return nullptr;
    // With exceptions off, broken JSON gives a discarded value, which is turned into null below
    // like a missing file.
    nlohmann::json state = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    return state.is_discarded() ? nullptr : state;
}

}  // namespace tessaluna::testing
