/*
 * Spawns programs and keeps their process ids until waitpid has collected them, which happens only
 * when start or reap is called.
 */
#include "hosts/desktop/child_programs.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace desktop {

bool ChildPrograms::start(const std::vector<std::string>& argv) {
    reap();
    if (argv.empty()) return false;
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    running_.push_back(pid);
    return true;
}

void ChildPrograms::reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // WNOHANG returns 0 for a child still running, which stays listed; a collected id or an
        // error (-1) drops the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace desktop
