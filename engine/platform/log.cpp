/*
 * Filters messages against one process-wide level, formats those that pass into a fixed buffer,
 * and escapes the text before it goes to stderr.
 */
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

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
    // Larger values are more detailed: at Warning (1), Error (0) prints and Info (2) is dropped.
    if (level > gLevel) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Cuts longer messages to 1023 bytes and the terminator; escaping comes afterwards and may
    // lengthen the text.
    std::vsnprintf(text, sizeof text, format, args);  // NOLINT(clang-analyzer-valist.Uninitialized): started above
    va_end(args);
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag, escapeControls(text).c_str());
}

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, since a UTF-8 byte such as 0xC3 can be negative as a char and would fail the
        // 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            // Four characters and the terminator, as in \x1b.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

}  // namespace eng
