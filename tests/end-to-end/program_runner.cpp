/*
 * Runs the built program through the shell, collecting its output and exit status, and prepares
 * the directories and script files for such runs.
 */
#include "tests/end-to-end/program_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace e2e {
namespace {
// Inside single quotes the shell expands nothing; an embedded quote closes the string, adds an
// escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

RunResult runProgram(const std::vector<std::string>& args, const std::string& prefix) {
    // The prefix goes in unquoted, so the shell interprets it and it must bring its own trailing
    // space.
    std::string command = prefix + quote(std::string(TESSALUNA_BINARY_DIR) + "/tessaluna");
    for (const std::string& a : args) command += " " + quote(a);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    return result;
}

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::path(TESSALUNA_BINARY_DIR) / "e2e-output" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path writeScript(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    auto path = dir / name;
    // The temporary stream closes when this statement ends, so the text is written out before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

std::string assetsDir() { return std::string(TESSALUNA_BINARY_DIR) + "/assets"; }

}  // namespace e2e
