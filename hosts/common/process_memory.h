// The program's own memory as the kernel counts it (/proc/self/status): what is resident now and
// the most that was resident at once. Scripts write it so long runs can be checked for growth.
#pragma once

#include <optional>

namespace hosts {

struct ProcessMemory {
    long residentKb = 0;  // VmRSS
    long peakKb = 0;      // VmHWM, since the program started
};

/// The current figures; nullopt where /proc is not there to read.
std::optional<ProcessMemory> readProcessMemory();

}  // namespace hosts
