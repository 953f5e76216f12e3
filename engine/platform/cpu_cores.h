// How many processor cores this process may use, for sizing worker threads.
#pragma once

namespace eng {

/// The cores this process may run on: its CPU affinity where the system tells it (taskset, a
/// container's cpuset), else the machine's count; at least one.
unsigned usableCores();

}  // namespace eng
