/*
 * Scans the kernel's status text key by key and gives a result only when both figures were found.
 */
#include "hosts/common/process_memory.h"

#include <fstream>
#include <string>

namespace hosts {

std::optional<ProcessMemory> readProcessMemory() {
    std::ifstream status("/proc/self/status");
    if (!status) return std::nullopt;
    ProcessMemory memory;
    bool resident = false, peak = false;
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && (status >> value)) resident = true, memory.residentKb = value;
        else if (key == "VmHWM:" && (status >> value)) peak = true, memory.peakKb = value;
        // Drops the rest of the line, units included, so the next read starts at a key.
        status.ignore(4096, '\n');
    }
    if (!resident || !peak) return std::nullopt;
    return memory;
}

}  // namespace hosts
