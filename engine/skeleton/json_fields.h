// Typed look-ups in parsed JSON that never throw: a key that is missing or of the wrong type
// yields the fallback, as the skeleton and atlas formats give a default for every key. Numbers
// too large for the field are clamped, so no conversion leaves its range.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/platform/status.h"

namespace eng::json_fields {

using Json = nlohmann::json;

/// The value under key when obj is an object holding it, else null.
inline const Json* member(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

/// A float field; values beyond the float range are clamped to it.
inline float number(const Json& obj, const char* key, float fallback) {
    const Json* v = member(obj, key);
    if (!v || !v->is_number()) return fallback;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v->get<double>(), -kMax, kMax));
}

/// An angle field in degrees, held to +-kMaxAngleDegrees.
inline float angle(const Json& obj, const char* key, float fallback) {
    const Json* v = member(obj, key);
    return v && v->is_number() ? clampAngleDegrees(v->get<double>()) : fallback;
}

/// An int field; fractions are cut off and values beyond the int range are clamped to it.
inline int integer(const Json& obj, const char* key, int fallback) {
    const Json* v = member(obj, key);
    if (!v || !v->is_number()) return fallback;
    constexpr double kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v->get<double>(), kLo, kHi));
}

inline bool flag(const Json& obj, const char* key, bool fallback) {
    const Json* v = member(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

inline std::string text(const Json& obj, const char* key, const std::string& fallback = {}) {
    const Json* v = member(obj, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

/// The array under key, or null when absent or not an array.
inline const Json* array(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    return v && v->is_array() ? v : nullptr;
}

/// Parses JSON text; on failure a Malformed status with the parser's message (line and column),
/// or LimitExceeded when the document does not fit in memory. Nothing escapes: a number beyond
/// the double range (1e400) is refused like a syntax error.
inline Result<Json> parse(std::string_view text) {
    try {
        return Result<Json>(Json::parse(text));
    } catch (const Json::exception& e) {
        return Status(StatusCode::Malformed, std::string("not valid JSON (") + e.what() + "); fix the file");
    } catch (const std::exception& e) {  // out of memory for a huge document
        return Status(StatusCode::LimitExceeded, std::string("cannot be read (") + e.what() + "); make the file smaller");
    }
}

}  // namespace eng::json_fields
