// Counts heap allocations made by the benchmark program, so a benchmark can report how many
// one operation makes (an idle frame or a painting stroke should make none).
#pragma once

#include <cstdint>

namespace bench {

/// Allocations made through operator new since the program started.
uint64_t allocationCount();

}  // namespace bench
