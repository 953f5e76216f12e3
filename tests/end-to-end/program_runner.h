// Runs the real tessaluna program for end-to-end tests and captures what it says.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int status = -1;     // exit status, -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

/// Runs build/tessaluna with the arguments (quoted for the shell).
RunResult runProgram(const std::vector<std::string>& args, const std::string& prefix = "");
/// A fresh, empty directory for one test's files.
std::filesystem::path freshDir(const std::string& name);
/// Writes a script file and returns its path.
std::filesystem::path writeScript(const std::filesystem::path& dir, const std::string& name, const std::string& text);
/// The demo asset package built with the program.
std::string assetsDir();

}  // namespace e2e
