// A log for messages a careless caller repeats by the thousand (a host calling step before init
// every frame): the first of a run of equal messages from one source is logged, the repeats are
// only counted, and one line gives their count when the run ends.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/platform/log.h"

namespace eng {

class RepeatLog {
public:
    explicit RepeatLog(const char* tag, LogLevel level = LogLevel::Warning) : tag_(tag), level_(level) {}

    /// Logs "source message" unless it repeats the source's last message, which is only counted.
    /// Safe from any thread.
    void note(const std::string& source, const std::string& message);
    /// Ends the source's run: logs how many repeats were counted, if any.
    void end(const std::string& source);
    /// Ends every source's run.
    void endAll();

private:
    struct Run {
        std::string message;
        uint64_t repeats = 0;
    };
    void flush(const std::string& source, Run& run);

    const char* tag_;
    LogLevel level_;
    std::mutex mutex_;
    std::map<std::string, Run> runs_;
};

}  // namespace eng
