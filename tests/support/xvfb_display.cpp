/*
 * Starts Xvfb as a child process, learns its display number through a pipe, then tries its Unix
 * socket until a connection succeeds. The display name is set only after that, so it stays empty
 * when an earlier step fails. The destructor ends the child and waits for it.
 */
#include "tests/support/xvfb_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace tessaluna::testing {
namespace {

bool accepts(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int ready[2];
    if (pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Descriptor 3 in the child is the one "-displayfd 3" tells the server to write its number to.
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // Closed before the read: with a write end still open here, a server that died without writing
    // would leave the read waiting for ever instead of at end of file.
    close(ready[1]);
    char number[16] = {};
    const ssize_t got = pid_ ? read(ready[0], number, sizeof number - 1) : 0;  // blocks until ready
    close(ready[0]);
    if (got <= 0) return;
    // The number arrives with a newline after it; counting the digits cuts that off, so "99\n"
    // gives "99".
    const std::string digits(number, size_t(std::count_if(number, number + got, ::isdigit)));
    // Its socket may take a moment longer to accept clients than the number to arrive.
    for (int attempt = 0; attempt < 200 && display_.empty(); ++attempt) {
        // 200 tries with 10 ms between them give the server about two seconds.
        if (accepts("/tmp/.X11-unix/X" + digits)) display_ = ":" + digits;
        else usleep(10000);
    }
}

XvfbDisplay::~XvfbDisplay() {
    // Tests the process, not the name: a server that never accepted a client still has to be
    // stopped.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace tessaluna::testing
