/*
 * Turns script text into a list of checked commands, or into an error for the first bad line. Each
 * line loses its comment, is split into words and then passes three checks in order: word count
 * and numeric ranges from the shapes() table, then the rules of the single verb in
 * checkVerbArguments. The order matters, since the later checks index arguments that the count
 * check has shown to exist. Code that runs the commands can rely on the same guarantee.
 */
#include "hosts/common/script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "app/mivo_screen_manager.h"

namespace hosts {
namespace {

// What a numeric word stands for, and so the range it must lie in.
enum class Number { Point, Seconds, Whole, Scene };

struct Range {
    double lo, hi;
    const char* what;
};

Range rangeOf(Number kind) {
    switch (kind) {
        case Number::Point: return {-kMaxScriptPoint, kMaxScriptPoint, "a coordinate"};
        case Number::Seconds: return {0, kMaxScriptSeconds, "a time in seconds"};
        case Number::Scene: return {double(kFirstScene), double(kLastScene), "a scene of the game"};
        case Number::Whole: break;
    }
    // Whole numbers are held to the range of a 32-bit int.
    return {-2147483648.0, 2147483647.0, "a whole number"};
}

// Word count per verb (min, max), and which argument positions must be which numbers.
struct Shape {
    size_t minArgs, maxArgs;
    // Keys are zero-based positions after the verb. Each must stay below minArgs, or parseScript
    // would index past the words of a short command.
    std::map<size_t, Number> numeric;
};

constexpr Number P = Number::Point, S = Number::Seconds;

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"wait", {1, 1, {{0, S}}}},
        {"press", {2, 2, {{0, P}, {1, P}}}},
        {"move", {2, 2, {{0, P}, {1, P}}}},
        {"release", {2, 2, {{0, P}, {1, P}}}},
        {"tap", {2, 2, {{0, P}, {1, P}}}},
        {"drag", {5, 5, {{0, P}, {1, P}, {2, P}, {3, P}, {4, S}}}},
        {"tap-node", {1, 1, {}}},
        {"press-node", {1, 1, {}}},
        {"drag-node", {4, 4, {{1, P}, {2, P}, {3, S}}}},
        {"key", {1, 1, {}}},
        {"goto", {1, 1, {{0, Number::Scene}}}},
        {"set", {3, 3, {}}},
        {"host", {1, 1, {}}},
        {"shot", {1, 1, {}}},
        {"shot-window", {1, 1, {}}},
        {"dump", {1, 1, {}}},
        {"memory", {1, 1, {}}},
        {"save", {3, 3, {}}},
        {"expect", {3, 64, {}}},
    };
    return table;
}

const std::set<std::string> kOps = {"==", "!=", "<", "<=", ">", ">="};

// Expects the word count to have been checked against shapes(), since it reads a[0] to a[2]
// without looking at the size.
eng::Status checkVerbArguments(const Command& c) {
    auto bad = [](std::string why) { return eng::Status(eng::StatusCode::Malformed, std::move(why)); };
    const auto& a = c.args;
    if (c.verb == "key" && a[0] != "back") return bad("key knows only 'back'");
    if (c.verb == "set" && a[0] != "data") return bad("set needs 'data FIELD VALUE'");
    if (c.verb == "save" && a[0] != "data") return bad("save needs 'data FIELD FILE.png'");
    if (c.verb == "host" && a[0] != "video-ready" && a[0] != "video-closed")
        return bad("host needs video-ready or video-closed");
    if (c.verb == "set" && !isFieldValue(a[2])) return bad("'" + a[2] + "' is not true, false or a whole number");
    if (c.verb != "expect") return eng::Status::ok();
    // expect WHAT [ARG [PROP]] OP VALUE
    static const std::map<std::string, size_t> subjectWords = {
        {"scene", 1}, {"data", 2}, {"store", 2}, {"node", 3}, {"count", 2}, {"host", 2}, {"sound", 2}};
    // The table value is both the number of words before the operator and the operator's index. In
    // "expect node PATH visible == true" node gives 3, so a[3] is "==", and at least 3 + 2 = 5
    // words are needed.
    auto it = subjectWords.find(a[0]);
    if (it == subjectWords.end()) return bad("expect needs scene, data, store, node, count, host or sound");
    if (a.size() < it->second + 2) return bad("expect " + a[0] + " needs an operator and a value");
    if (!kOps.count(a[it->second])) return bad("unknown operator '" + a[it->second] + "' (use == != < <= > >=)");
    if (a[0] == "node") {
        static const std::set<std::string> props = {"visible", "opacity", "x", "y", "scaleX", "scaleY", "rotation",
                                                    "texture", "text", "actions", "exists"};
        if (!props.count(a[2])) return bad("unknown node property '" + a[2] + "'");
    }
    return eng::Status::ok();
}

std::string formatNumber(double v) {
    char text[32];
    // Fifteen digits keep the range limits readable: 1e6 prints as 1000000, where plain %g would
    // give 1e+06.
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// A comment starts with '#' at the start of a word; inside a word it marks a tag (step#3).
size_t commentStart(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return i;
    return std::string::npos;
}
}  // namespace

eng::Result<std::vector<Command>> parseScript(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a comment commentStart gives npos, and substr then takes the whole line.
        std::string code = line.substr(0, commentStart(line));
        std::istringstream words(code);
        Command c;
        c.line = number;
        c.source = line;
        // Blank and comment-only lines yield no command but still count, so the numbers in
        // messages match the file.
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        auto fail = [&](const std::string& why) {
            // The message starts with the line number because loadScript puts the file name and a
            // colon before it, giving "FILE:3: why: line".
            return eng::Status(eng::StatusCode::Malformed, std::to_string(number) + ": " + why + ": " + line);
        };
        auto shape = shapes().find(c.verb);
        if (shape == shapes().end()) return fail("unknown command '" + c.verb + "'");
        if (c.args.size() < shape->second.minArgs || c.args.size() > shape->second.maxArgs)
            return fail("wrong number of words for '" + c.verb + "'");
        // The count check above must come first, as it makes c.args[i] valid for the positions in
        // the table.
        for (const auto& [i, kind] : shape->second.numeric) {
            double v = 0;
            if (!parseScriptNumber(c.args[i], v)) return fail("'" + c.args[i] + "' is not a finite number");
            const Range range = rangeOf(kind);
            const bool whole = kind == Number::Whole || kind == Number::Scene;
            // Both limits are included. A scene must also equal its own floor, so 2.5 is refused
            // even when it lies between the first and last scene.
            if (v < range.lo || v > range.hi || (whole && v != std::floor(v)))
                return fail("'" + c.args[i] + "' is not " + range.what + " from " + formatNumber(range.lo) + " to " +
                            formatNumber(range.hi));
        }
        if (eng::Status verb = checkVerbArguments(c); !verb) return fail(verb.message());
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace hosts
