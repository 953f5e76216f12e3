// The rasteriser's worker threads and their dynamic sharing of a job's items.
#include "engine/render/tile_pool.h"

#include <algorithm>

#include "engine/platform/cpu_cores.h"

namespace eng {

TilePool::TilePool(unsigned workers) {
    threads_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { workLoop(); });
}

TilePool::~TilePool() {
    {
        // Setting the flag under the mutex keeps it from falling between a worker's check and its
        // wait, where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned TilePool::suggestedWorkers() {
    const unsigned cores = usableCores();
    // 4 cores give 3 workers and 16 give 7; testing for 0 or 1 first keeps the unsigned
    // subtraction from wrapping.
    return cores <= 1 ? 0 : std::min(cores - 1, 7u);
}

void TilePool::drain() {
    // fetch_add gives each index to one thread. Relaxed order is enough because the mutex already
    // publishes the job's fields.
    for (size_t item = next_.fetch_add(1, std::memory_order_relaxed); item < count_;
         item = next_.fetch_add(1, std::memory_order_relaxed)) {
        fn_(context_, item);
    }
}

void TilePool::runJob(size_t count, ItemFn fn, void* context) {
    if (count == 0) return;
    if (threads_.empty() || count == 1) {
        for (size_t i = 0; i < count; ++i) fn(context, i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fn_ = fn;
        context_ = context;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        // Every worker must check out, even one that finds no items left; otherwise the next job
        // could replace fn_ and count_ while drain() still reads them.
        busy_ = unsigned(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
}

void TilePool::workLoop() {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing generations stops a worker from entering the same job twice.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        drain();
        std::lock_guard<std::mutex> lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace eng
