/*
 * Turns the command line into an Options value or the first error met. parseOptions walks argv
 * once from left to right: a flag sets its field directly or takes the word after it through the
 * value lambda, with two small parsers checking sizes and numbers. An error returns at once, so a
 * half-filled Options never reaches the caller. A flag given twice keeps its last value, and
 * --help only sets a field, so a bad flag after it is still an error.
 */
#include "hosts/common/options.h"

#include <cstdlib>
#include <cstring>

namespace hosts {
namespace {

bool parseSize(const std::string& text, int& w, int& h) {
    char extra = 0;
    // The %c catches trailing text: "540x960" converts two items and passes, "540x960p" converts
    // three and "540x" one, so both fail. w and h may already be overwritten on failure, so
    // callers must drop them then.
    return std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &extra) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

bool parseNumber(const std::string& text, long long& out) {
    // On empty text strtoll leaves end at the terminator, which the last test would take for a
    // valid 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0';
}
}  // namespace

const char* usageText() {
    return "usage: tessaluna [options]\n"
           "  --size WxH        render size in points (default 540x960)\n"
           "  --assets DIR      asset package (default: the demo package built with the program)\n"
           "  --data-dir DIR    saved state and pictures (default: the user's data directory)\n"
           "  --seed N          seed of the random source (default 1)\n"
           "  --headless        no window and no audio device; runs on the virtual clock\n"
           "  --script FILE     run a script (see docs/script.md); the script ends the run\n"
           "  --frames N        headless without a script: run N frames, print the count, quit\n"
           "  --first-frame     quit, printing nothing, once the first frame is drawn\n"
           "  --monkey N        random play of N events checking the game's invariants (see docs/reliability.md)\n"
           "  --show FILE       show one scene file instead of the game\n"
           "  --demo            a small built-in scene instead of the game\n"
           "  --more-games-page URL   page the more-games buttons open in the browser\n"
           "  --privacy-page URL      page the privacy-policy badge opens in the browser\n"
           "  --verbose         log at debug level\n"
           "  --help            this text\n"
           "keys in the window: the mouse is the finger; Escape or Backspace = back\n"
           "without a display, run with --headless or under xvfb-run\n";
}

eng::Result<Options> parseOptions(int argc, char** argv) {
    Options o;
    auto fail = [](const std::string& why) -> eng::Result<Options> {
        return eng::Status(eng::StatusCode::InvalidArgument, why + " (try --help)");
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i onto the value, so the loop's own ++i goes on to the next flag. Returns false
        // when the flag is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--verbose") o.verbose = true;
        else if (arg == "--demo") o.demo = true;
        else if (arg == "--first-frame") o.firstFrame = true;
        else if (arg == "--size") {
            if (!value(v) || !parseSize(v, o.width, o.height)) return fail("--size needs WxH, for example 540x960");
        } else if (arg == "--assets") {
            if (!value(o.assetsDir)) return fail("--assets needs a directory");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a directory");
        } else if (arg == "--seed") {
            // Negative seeds are refused before the cast, which would turn -1 into the largest
            // uint64_t.
            if (!value(v) || !parseNumber(v, n) || n < 0) return fail("--seed needs a non-negative integer");
            o.seed = uint64_t(n);
        } else if (arg == "--script") {
            if (!value(o.scriptFile)) return fail("--script needs a file");
        } else if (arg == "--frames") {
            // The upper bound keeps the cast to int in range. 0 is accepted and differs from the
            // default -1, which means no count was given.
            if (!value(v) || !parseNumber(v, n) || n < 0 || n > 100000000) return fail("--frames needs a frame count");
            o.frames = int(n);
        } else if (arg == "--more-games-page") {
            if (!value(o.moreGamesPage)) return fail("--more-games-page needs an address");
        } else if (arg == "--privacy-page") {
            if (!value(o.privacyPage)) return fail("--privacy-page needs an address");
        } else if (arg == "--monkey") {
            if (!value(v) || !parseNumber(v, n) || n <= 0) return fail("--monkey needs a positive event count");
            o.monkeyEvents = uint64_t(n);
        } else if (arg == "--show") {
            if (!value(o.showScene)) return fail("--show needs a scene file");
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop because flags may come in any order: "--monkey 500 --headless" must
    // pass just as "--headless --monkey 500" does.
    if (o.monkeyEvents > 0 && (!o.headless || !o.scriptFile.empty() || o.demo || !o.showScene.empty()))
        return eng::Status(eng::StatusCode::InvalidArgument,
                           "--monkey plays the game headless: use it with --headless and without --script, --demo or --show");
    return o;
}

}  // namespace hosts
