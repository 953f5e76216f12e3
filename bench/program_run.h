// Runs the real tessaluna program from a benchmark, as a user starts it: a fresh process with
// its own data directory, timed from the spawn to its exit, or to the moment it closes its
// output (what "--first-frame" does once the frame is shown, before the process is taken down).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ProgramRun {
    int status = -1;        // exit status; -1 when it could not start or did not exit normally
    double seconds = 0;     // spawn to exit (or to its output closed), wall clock
    double exitSeconds = 0;  // spawn to exit, wall clock
};

/// Where a run's time ends.
enum class TimedUntil { Exit, OutputClosed };

/// Runs the tessaluna built with the benchmarks with these arguments (and "--data-dir", a fresh
/// directory), extra environment entries ("NAME=value") on top of ours; what it prints is
/// dropped. The run is always waited for; `until` says where its time ends.
ProgramRun runTessaluna(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                        TimedUntil until = TimedUntil::Exit);
/// A fresh, empty scratch directory of the benchmarks under the system's temporary directory.
std::string scratchDir(const std::string& name);

}  // namespace bench
