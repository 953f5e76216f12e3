// Bad data (a missing file, a malformed scene, a damaged store) is reported with one type:
// Status says ok or carries a code and a message fit for a log line; Result<T> is a value or
// the Status that explains why there is none. Readers of outside input never throw.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/assert.h"

namespace eng {

enum class StatusCode {
    Ok = 0,
    NotFound,         ///< the file or key does not exist
    Malformed,        ///< the input does not parse or breaks its format
    LimitExceeded,    ///< the input is well formed but larger than the reader accepts
    Unsupported,      ///< a version or feature this reader does not know
    IoError,          ///< the operating system refused a read or write
    InvalidArgument,  ///< a caller's value is out of range
    Mismatch,         ///< a checked value is not the one expected (a script's expectation)
};

/// Short lower-case name of a code ("not found", "malformed", ...).
const char* statusCodeName(StatusCode code);

/// What Status::ok() answers: success, as a type of its own, so that making a Result of it (which
/// would hold neither a value nor an error) does not compile.
struct OkStatus {};

class [[nodiscard]] Status {
public:
    /// Success.
    Status() = default;
    Status(OkStatus) {}  // NOLINT(google-explicit-constructor): `return Status::ok();`
    /// A failure with its code and a message naming what failed and how to fix it.
    Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}
    static OkStatus ok() { return {}; }

    bool isOk() const { return code_ == StatusCode::Ok; }
    explicit operator bool() const { return isOk(); }
    StatusCode code() const { return code_; }
    /// The message ("" on success).
    const std::string& message() const { return message_; }

private:
    StatusCode code_ = StatusCode::Ok;
    std::string message_;
};

/// A value, or the Status saying why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    /// A failure. An ok status here is a programmer error (a Result with neither a value nor an
    /// error): it is refused and the Result holds an InvalidArgument failure instead.
    Result(Status failure) : status_(std::move(failure)) { refuseOk(); }  // NOLINT(google-explicit-constructor)
    Result(StatusCode code, std::string message) : status_(code, std::move(message)) { refuseOk(); }
    /// Status::ok() is no failure: return the value instead.
    Result(OkStatus) = delete;

    bool isOk() const { return value_.has_value(); }
    explicit operator bool() const { return isOk(); }
    const Status& status() const { return status_; }
    /// The value; only valid when isOk().
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    /// The value, or fallback when there is none.
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    void refuseOk() {
        if (!status_.isOk()) return;
        detail::assertFailed(__FILE__, __LINE__, "!failure.isOk()", "a Result was given an ok status and no value");
        status_ = Status(StatusCode::InvalidArgument, "no value (the Result was made from an ok status)");
    }

    std::optional<T> value_;
    Status status_;
};

}  // namespace eng
