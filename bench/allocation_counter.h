// Counts heap allocations made by the benchmark program, so a benchmark can report how many
// one operation makes (an idle frame or a painting stroke should make none).
#pragma once

#include <cstdint>

namespace bench {

/// Allocations made through operator new since the program started.
uint64_t allocationCount();
/// While on, and when the environment sets TESSALUNA_BENCH_ALLOC_TRACE, writes the size and
/// call stack of every allocation to stderr (raw addresses: `addr2line -Cfe` names them).
void traceAllocations(bool on);

}  // namespace bench
