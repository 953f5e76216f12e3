// Levelled logging to stderr. Quiet by default: only errors are printed until the host
// raises the level (the desktop program's --verbose, or a test).
#pragma once

#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Error = 0, Warning = 1, Info = 2, Debug = 3 };

/// Sets the most detailed level that is printed.
void setLogLevel(LogLevel level);
/// The current level.
LogLevel getLogLevel();
/// Prints one line "[level] tag: message" when level is enabled. Control characters in the
/// message (a newline in a URL or a file name) are escaped, so one call is always one line.
void logMessage(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// The text with control characters written as \n, \r, \t or \xNN; other bytes (UTF-8) as they are.
std::string escapeControls(std::string_view text);

}  // namespace eng

#define ENG_LOG_ERROR(tag, ...) ::eng::logMessage(::eng::LogLevel::Error, tag, __VA_ARGS__)
#define ENG_LOG_WARN(tag, ...) ::eng::logMessage(::eng::LogLevel::Warning, tag, __VA_ARGS__)
#define ENG_LOG_INFO(tag, ...) ::eng::logMessage(::eng::LogLevel::Info, tag, __VA_ARGS__)
#define ENG_LOG_DEBUG(tag, ...) ::eng::logMessage(::eng::LogLevel::Debug, tag, __VA_ARGS__)
