// Desktop helpers the host starts for the player (the mail composer, the browser): each is
// started from an argument list, never through a shell, so a path or address reaches it as one
// word whatever it holds; finished ones are collected so none is left behind as a zombie.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace desktop {

class ChildPrograms {
public:
    ChildPrograms() = default;
    ChildPrograms(const ChildPrograms&) = delete;
    ChildPrograms& operator=(const ChildPrograms&) = delete;
    ~ChildPrograms() { reap(); }

    /// Starts argv[0] (looked up on the PATH) with the arguments; false when it cannot start.
    bool start(const std::vector<std::string>& argv);
    /// Collects the programs that have finished.
    void reap();

private:
    std::vector<pid_t> running_;
};

}  // namespace desktop
