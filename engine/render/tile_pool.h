// A small pool of worker threads for the software rasteriser. A job is a count of items
// (tiles) and one function; the calling thread works too, and every thread takes the next
// item as soon as it is free, so items of unequal cost still spread evenly. The workers only
// ever run such jobs; the engine's state stays on the engine thread, which waits for the job.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class TilePool {
public:
    /// A pool of `workers` threads besides the caller (0 runs every job on the caller).
    explicit TilePool(unsigned workers);
    ~TilePool();
    TilePool(const TilePool&) = delete;
    TilePool& operator=(const TilePool&) = delete;

    /// The worker count that suits this process (its usable cores less one, at most seven).
    static unsigned suggestedWorkers();
    /// Threads besides the caller.
    unsigned workers() const { return unsigned(threads_.size()); }

    /// Runs fn(item) for every item in [0, count) across the pool and returns when all ran.
    template <class Fn>
    void run(size_t count, Fn& fn) {
        runJob(count, [](void* f, size_t item) { (*static_cast<Fn*>(f))(item); }, &fn);
    }

private:
    using ItemFn = void (*)(void*, size_t);
    void runJob(size_t count, ItemFn fn, void* context);
    void workLoop();
    void drain();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;  // counts jobs, so a worker knows a new one came
    unsigned busy_ = 0;        // workers still inside the current job
    bool stopping_ = false;
    ItemFn fn_ = nullptr;
    void* context_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
};

}  // namespace eng
