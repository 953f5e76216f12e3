#include "engine/core/scheduler.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {
// Frame times are sums of 1/60; compare with a little slack so 3 frames make 0.05 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (!t.removed && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Callback callback, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    schedule(std::make_shared<const Callback>(std::move(callback)), target, key, interval, repeat, delay, paused);
}

void Scheduler::schedule(std::shared_ptr<const Callback> callback, const void* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    unschedule(target, key);
    if (paused) pauseTarget(target);
    Timer timer{target, key, std::move(callback), std::max(0.0f, interval), std::max(0.0f, delay),
                0, repeat, 0, delay <= 0};
    (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::reschedule(const void* target, const std::string& key, float interval) {
    Timer* timer = find(target, key);
    if (!timer) return;
    // A new timer as schedule() makes one, taking the old one's key and callback: moved rather
    // than copied, they change hands without allocating.
    Timer again{target, std::move(timer->key), std::move(timer->callback), std::max(0.0f, interval), 0, 0,
                kRepeatForever, 0, true};
    timer->removed = true;
    (updating_ ? added_ : timers_).push_back(std::move(again));
    if (!updating_) sweep();
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* t = find(target, key)) {
        t->removed = true;
        t->callback = nullptr;
    }
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (t.target == target) {
                t.removed = true;
                t.callback = nullptr;
            }
    sparePaused_.erase(paused_, target);
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(const void* target) { sparePaused_.insert(paused_, target); }

void Scheduler::resumeTarget(const void* target) { sparePaused_.erase(paused_, target); }

bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.count(target) != 0;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto* list : {&timers_, &added_})
        for (const Timer& t : *list) n += t.removed ? 0 : 1;
    return n;
}

void Scheduler::fire(Timer& timer, float dt) {
    // The callback may unschedule this timer (or everything): copy it before calling.
    std::shared_ptr<const Callback> cb = timer.callback;
    ++timer.timesFired;
    if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) timer.removed = true;
    if (cb && *cb) (*cb)(dt);
}

void Scheduler::update(float dt) {
    updating_ = true;
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = timers_[i];
        if (timer.removed || isTargetPaused(timer.target)) continue;
        timer.elapsed += dt;
        timer.sinceFired += dt;
        if (!timer.delayDone) {
            if (timer.elapsed + kTimeSlack < timer.delay) continue;
            timer.delayDone = true;
            timer.elapsed -= timer.delay;
            timer.sinceFired = 0;
            fire(timers_[i], static_cast<float>(timer.delay));
            continue;
        }
        if (timer.interval <= 0) {
            fire(timer, dt);
            timer.elapsed = 0;
            timer.sinceFired = 0;
        } else if (timer.elapsed + kTimeSlack >= timer.interval) {
            // Keep the remainder so long runs keep the exact rate; one call per frame at most. The
            // call is told the time since the previous one, not the count with the remainder in
            // it: that would overstate it whenever frames do not divide the interval.
            const double since = std::exchange(timer.sinceFired, 0.0);
            timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
            fire(timers_[i], static_cast<float>(since));
        }
    }
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
    for (Timer& t : added_)
        if (!t.removed) timers_.push_back(std::move(t));
    added_.clear();
}

}  // namespace eng
