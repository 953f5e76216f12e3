// Per-target timed callbacks. Timers are keyed by (target, key); a target's timers pause and
// resume together (a node pauses its own when it leaves the stage). Timers added or removed
// while the scheduler runs take effect safely: removed ones never fire again, added ones
// start counting from the next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/spare_nodes.h"

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    /// Schedules callback on target: every interval seconds (0 = every frame), repeat+1 calls in
    /// all (kRepeatForever for ever), the first after delay. Replaces a timer with the same key.
    void schedule(Callback callback, const void* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    /// The same with a callback the caller keeps: a timer scheduled again and again allocates
    /// nothing for it.
    void schedule(std::shared_ptr<const Callback> callback, const void* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    /// Gives a timer a new interval as scheduling it again with its own callback would: it
    /// counts afresh from now, repeats for ever and, as a new timer, runs after the others. No-op
    /// when absent.
    void reschedule(const void* target, const std::string& key, float interval);
    /// Removes one timer (no-op when absent).
    void unschedule(const void* target, const std::string& key);
    /// Removes every timer of the target.
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;
    /// Pauses / resumes every timer of the target, including ones scheduled later while paused.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Advances every running timer by dt seconds.
    void update(float dt);
    /// Number of live timers (for tests and dumps).
    size_t timerCount() const;

private:
    struct Timer {
        const void* target;
        std::string key;
        std::shared_ptr<const Callback> callback;  // shared, so firing copies no closure
        double interval;
        double delay;
        double elapsed = 0;
        unsigned repeat;
        unsigned timesFired = 0;
        bool delayDone;
        bool removed = false;
        double sinceFired = 0;  // what the next call is told: the time since the previous one
    };
    Timer* find(const void* target, const std::string& key);
    const Timer* find(const void* target, const std::string& key) const;
    void fire(Timer& timer, float dt);
    void sweep();

    std::vector<Timer> timers_;
    std::vector<Timer> added_;         // scheduled during update; merged afterwards
    using TargetSet = std::unordered_set<const void*>;
    TargetSet paused_;  // paused targets (every node off stage: many)
    SpareNodes<TargetSet> sparePaused_{256};  // nodes entering and leaving the stage allocate nothing
    bool updating_ = false;
};

}  // namespace eng
