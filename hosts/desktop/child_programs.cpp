/*
 * Starts programs without waiting for them and gathers their exit statuses later without blocking.
 * start also reaps first, setting those failures aside in unreported_, so the next reap call by
 * the host still returns them.
 */
#include "hosts/desktop/child_programs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

namespace desktop {

bool ChildPrograms::start(const std::vector<std::string>& argv, const std::string& what) {
    std::vector<Failure> failed = reap();  // collected now, answered by the next reap
    unreported_.insert(unreported_.end(), failed.begin(), failed.end());
    if (argv.empty()) return false;
    // posix_spawnp wants writable char pointers ending in a null. They point into this copy, which
    // must stay unchanged until the call returns.
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    running_.push_back({pid, argv[0], what});
    return true;
}

std::vector<ChildPrograms::Failure> ChildPrograms::reap() {
    std::vector<Failure> failures;
    failures.swap(unreported_);
    std::erase_if(running_, [&](const Child& child) {
        int status = 0;
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        // WNOHANG makes waitpid answer 0 while the child still runs, so it stays listed.
        if (done == 0) return false;
        if (done < 0) return true;  // not ours any more
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            failures.push_back({child.what, child.program + " exited with status " + std::to_string(WEXITSTATUS(status))});
        else if (WIFSIGNALED(status))
            failures.push_back({child.what, child.program + " was stopped by signal " + std::to_string(WTERMSIG(status))});
        return true;
    });
    return failures;
}

}  // namespace desktop
