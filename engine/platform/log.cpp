/*
 * Drops messages more detailed than one process-wide level and formats the rest into a fixed
 * buffer for stderr.
 */
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {
LogLevel gLevel = LogLevel::Error;
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "error";
        case LogLevel::Warning: return "warning";
        case LogLevel::Info: return "info";
        case LogLevel::Debug: return "debug";
    }
    return "?";
}
}  // namespace

void setLogLevel(LogLevel level) { gLevel = level; }
LogLevel getLogLevel() { return gLevel; }

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
    // Larger values mean more detail: at the default Error (0), a Warning (1) stops here, before
    // any formatting.
    if (level > gLevel) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag, text);
}

}  // namespace eng
