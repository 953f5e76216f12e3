/*
 * Replaces the global operator new and delete so that allocations through them are counted and, on
 * request, traced to stderr. The plain and aligned forms do the counting, and the others forward
 * to them, so one request counts once. Direct calls to malloc are not counted.
 */
#include "bench/allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough, since the number guards no other memory.
std::atomic<uint64_t> allocations{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;  // the trace's own allocations are not traced

/// Writes the size and the call stack of an allocation to stderr while tracing.
void trace(std::size_t size) {
    // The flag is per thread, so other threads go on tracing meanwhile. Allocations made inside a
    // trace still count, because operator new counts before it calls this.
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    inTrace = true;
    void* frames[32];
    const int depth = backtrace(frames, 32);
    char head[48];
    // The longest line fits: 18 characters, up to 20 digits and 7 more make 45, plus the
    // terminator.
    const int length = std::snprintf(head, sizeof head, "=== allocation of %zu bytes\n", size);
    if (length > 0) {
        const ssize_t written = write(STDERR_FILENO, head, size_t(length));
        (void)written;  // a lost trace line is no failure of the benchmark
    }
    // Writes straight to the descriptor; backtrace_symbols would allocate its result with malloc.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    inTrace = false;
}
}  // namespace

uint64_t bench::allocationCount() { return allocations.load(std::memory_order_relaxed); }

void bench::traceAllocations(bool on) {
    // The environment is read once, at the first call.
    static const bool asked = std::getenv("TESSALUNA_BENCH_ALLOC_TRACE") != nullptr;
    tracing.store(on && asked, std::memory_order_relaxed);
}

// Every form of operator new funnels into these two; the matching deletes use free().
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    trace(size);
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    trace(size);
    const std::size_t alignment = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment: 100 bytes at 64 become 128.
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return operator new(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return operator new(size); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// free() also releases aligned_alloc memory, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
