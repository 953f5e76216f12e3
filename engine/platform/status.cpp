/*
 * Maps status codes to fixed phrases; they are string literals, so callers must not free them.
 */
#include "engine/platform/status.h"

namespace eng {

const char* statusCodeName(StatusCode code) {
    switch (code) {
        case StatusCode::Ok: return "ok";
        case StatusCode::NotFound: return "not found";
        case StatusCode::Malformed: return "malformed";
        case StatusCode::LimitExceeded: return "limit exceeded";
        case StatusCode::Unsupported: return "unsupported";
        case StatusCode::IoError: return "i/o error";
        case StatusCode::InvalidArgument: return "invalid argument";
        case StatusCode::Mismatch: return "mismatch";
    }
    // Reached by a value without a case, such as a number cast to the enum.
    return "unknown";
}

}  // namespace eng
