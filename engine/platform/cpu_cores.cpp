/*
 * Counts the cores in the caller's affinity mask on Linux, else takes the standard library's
 * figure.
 */
#include "engine/platform/cpu_cores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace eng {

unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return unsigned(CPU_COUNT(&allowed));
#endif
    // hardware_concurrency may answer 0 when the count is unknown, hence the floor.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace eng
