// The script language of headless and scripted runs (docs/script.md): one command a line,
// '#' starts a comment. Parsing checks every line up front, so a malformed script runs nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/status.h"
#include "hosts/common/number_words.h"

namespace hosts {

struct Command {
    int line = 0;
    std::string verb;               // "wait", "tap", "expect", ...
    std::vector<std::string> args;  // the words after the verb
    std::string source;             // the line as written, for messages
};

/// Parses a whole script; a malformed line gives a Malformed status saying "LINE: why: line".
eng::Result<std::vector<Command>> parseScript(const std::string& text);
/// Coordinates a script may name, in points either way from the origin.
constexpr double kMaxScriptPoint = 1e6;
/// The longest time one command may let pass (an hour of frames).
constexpr double kMaxScriptSeconds = 3600;


}  // namespace hosts
