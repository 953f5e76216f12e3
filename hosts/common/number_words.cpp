/*
 * Reads script words as numbers through strtod, accepting a word only when it is used up
 * completely.
 */
#include "hosts/common/number_words.h"

#include <cmath>
#include <cstdlib>

namespace hosts {

bool parseScriptNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool parseWholeNumber(const std::string& word, int& out) {
    double v = 0;
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. "3.0" passes, "2.5" does not.
    if (!parseScriptNumber(word, v) || v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    out = int(v);
    return true;
}

bool isFieldValue(const std::string& word) {
    int ignored = 0;
    return word == "true" || word == "false" || parseWholeNumber(word, ignored);
}

}  // namespace hosts
