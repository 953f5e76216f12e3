// Programmer errors: a broken promise between two pieces of code (a null child, an action
// added twice), as opposed to bad data, which is reported through Status. ENG_ASSERT and
// ENG_FAIL_IF log the file and line; in strict mode (debug builds and every test program) they
// then stop the program so the fault is seen where it happens; in release they return safely.
#pragma once

namespace eng {

enum class AssertMode {
    Strict,   ///< log, then abort: debug builds and tests
    Lenient,  ///< log and let the caller return safely: release builds
};

/// Chooses what a failed check does after logging (the default follows NDEBUG).
void setAssertMode(AssertMode mode);
/// The current mode.
AssertMode getAssertMode();
/// Number of failed checks so far (lenient mode goes on, so tests can count them).
unsigned getAssertFailureCount();

namespace detail {
/// Logs "file:line: message" and aborts in strict mode.
void assertFailed(const char* file, int line, const char* expression, const char* message);
}  // namespace detail

}  // namespace eng

/// Checks a condition the code relies on; logs and stops (strict) or goes on (lenient).
#define ENG_ASSERT(cond)                                                               \
    do {                                                                               \
        if (!(cond)) ::eng::detail::assertFailed(__FILE__, __LINE__, #cond, nullptr);  \
    } while (0)

/// Refuses a call whose precondition fails: logs msg, stops in strict mode, otherwise returns
/// from the enclosing function with the optional value (`ENG_FAIL_IF(!child, "...")` or
/// `ENG_FAIL_IF(!node, "...", false)`).
#define ENG_FAIL_IF(cond, msg, ...)                                              \
    do {                                                                         \
        if (cond) {                                                              \
            ::eng::detail::assertFailed(__FILE__, __LINE__, #cond, msg);         \
            return __VA_ARGS__;                                                  \
        }                                                                        \
    } while (0)
