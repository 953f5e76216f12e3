// Worker threads are sized from the cores the process may use, not the machine's: a process
// pinned to one core (taskset, a container's cpuset) starts one picture worker and no raster
// workers.
#include <gtest/gtest.h>

#include "engine/media/picture_prefetch.h"
#include "engine/platform/cpu_cores.h"
#include "engine/render/tile_pool.h"

#if defined(__linux__)
#include <sched.h>

namespace {

/// Pins the calling thread to its first allowed core for as long as it lives.
class PinnedToOneCore {
public:
    PinnedToOneCore() {
        CPU_ZERO(&saved_);
        if (sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &saved_)) continue;
            CPU_SET(cpu, &one);
            break;
        }
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~PinnedToOneCore() {
        if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    bool pinned() const { return pinned_; }

private:
    cpu_set_t saved_;
    bool pinned_ = false;
};

TEST(CpuCores, WorkersFollowTheProcessAffinity) {
    const unsigned all = eng::usableCores();
    EXPECT_GE(all, 1u);
    {
        const PinnedToOneCore pin;
        ASSERT_TRUE(pin.pinned());
        EXPECT_EQ(eng::usableCores(), 1u);
        EXPECT_EQ(eng::PicturePrefetch::defaultWorkers(), 1u) << "one worker still decodes ahead";
        EXPECT_EQ(eng::TilePool::suggestedWorkers(), 0u) << "the caller rasterises alone";
    }
    EXPECT_EQ(eng::usableCores(), all);
}

}  // namespace
#endif
