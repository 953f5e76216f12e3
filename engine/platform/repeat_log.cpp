/*
 * Keeps one run per source under a mutex: note starts or extends it, while end and endAll report
 * its repeats and drop it.
 */
#include "engine/platform/repeat_log.h"

namespace eng {

void RepeatLog::note(const std::string& source, const std::string& message) {
    std::lock_guard lock(mutex_);
    Run& run = runs_[source];
    if (run.message == message) {
        ++run.repeats;
        return;
    }
    // Must come before the assignment: flush prints the old message with its count.
    flush(source, run);
    run.message = message;
    logMessage(level_, tag_, "%s %s", source.c_str(), message.c_str());
}

void RepeatLog::end(const std::string& source) {
    std::lock_guard lock(mutex_);
    auto it = runs_.find(source);
    if (it == runs_.end()) return;
    flush(source, it->second);
    runs_.erase(it);
}

void RepeatLog::endAll() {
    std::lock_guard lock(mutex_);
    for (auto& [source, run] : runs_) flush(source, run);
    runs_.clear();
}

// Callers hold mutex_. Three equal notes give one line at once, then "(and 2 more times)" here.
void RepeatLog::flush(const std::string& source, Run& run) {
    if (run.repeats > 0) {
        logMessage(level_, tag_, "%s %s (and %llu more time%s)", source.c_str(), run.message.c_str(),
                   static_cast<unsigned long long>(run.repeats), run.repeats == 1 ? "" : "s");
    }
    run.repeats = 0;
}

}  // namespace eng
