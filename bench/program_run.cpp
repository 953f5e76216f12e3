/*
 * Runs the benchmarked program as a child process on a freshly emptied data directory and times it
 * on a steady clock from just before the spawn. Depending on the mode, the main time stops when
 * the child's stdout pipe reaches end of file or when the child has been reaped.
 */
#include "bench/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>

namespace bench {

// A repeated name gives the same directory, wiped again, so results of an earlier call are lost;
// filesystem errors land in ec and the path is returned regardless.
std::string scratchDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("tessaluna-bench-" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

ProgramRun runTessaluna(const std::vector<std::string>& args, const std::vector<std::string>& env, TimedUntil until) {
    std::vector<std::string> argv = {TESSALUNA_BENCH_PROGRAM, "--data-dir", scratchDir("data")};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    // These pointers borrow the strings' buffers, so argv must not change until the spawn.
    argp.reserve(argv.size() + 1);
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> environment(env);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);  // ours after, so env wins
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Its output goes into a pipe whose end tells when the program let go of it.
    int output[2] = {-1, -1};
    // Close-on-exec leaves the child only its stdout duplicate; an inherited extra write end would
    // delay end of file.
    if (until == TimedUntil::OutputClosed && pipe2(output, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    if (output[1] >= 0) posix_spawn_file_actions_adddup2(&quiet, output[1], STDOUT_FILENO);
    else posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProgramRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argp[0], &quiet, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    // While the parent kept its own write end open, the read loop below could never see end of
    // file.
    if (output[1] >= 0) close(output[1]);
    if (output[0] >= 0 && spawned == 0) {
        char drained[256];
        while (read(output[0], drained, sizeof drained) > 0) {
        }
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (output[0] >= 0) close(output[0]);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return run;
    run.exitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (until == TimedUntil::Exit) run.seconds = run.exitSeconds;
    // Exit code 3 gives 3; death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace bench
