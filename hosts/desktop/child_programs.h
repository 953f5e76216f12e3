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

    /// A program that finished with an error.
    struct Failure {
        std::string what;  // what it was started for ("the more games page")
        std::string why;   // "xdg-open exited with status 4"
    };

    /// Starts argv[0] (looked up on the PATH) with the arguments, for `what`; false when it
    /// cannot start.
    bool start(const std::vector<std::string>& argv, const std::string& what = {});
    /// Collects the programs that have finished; those that failed (a status other than 0, or a
    /// signal) are answered, so the host can say so.
    std::vector<Failure> reap();

private:
    struct Child {
        pid_t pid;
        std::string program, what;
    };
    std::vector<Child> running_;
    std::vector<Failure> unreported_;
};

}  // namespace desktop
