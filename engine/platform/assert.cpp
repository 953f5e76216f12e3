/*
 * Keeps the process-wide check mode and failure count; a failed check is counted and logged, then
 * aborts or returns according to the mode.
 */
#include "engine/platform/assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/log.h"

namespace eng {

namespace {
#ifdef NDEBUG
AssertMode gMode = AssertMode::Lenient;
#else
AssertMode gMode = AssertMode::Strict;
#endif
unsigned gFailures = 0;
}  // namespace

void setAssertMode(AssertMode mode) { gMode = mode; }

AssertMode getAssertMode() { return gMode; }

unsigned getAssertFailureCount() { return gFailures; }

namespace detail {

void assertFailed(const char* file, int line, const char* expression, const char* message) {
    ++gFailures;
    // ENG_ASSERT passes a null message, which %s must not be given.
    ENG_LOG_ERROR("assert", "%s:%d: %s (%s)", file, line, message ? message : "check failed", expression);
    if (gMode == AssertMode::Strict) {
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace detail
}  // namespace eng
