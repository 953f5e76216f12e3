/*
 * Plays a parsed script against a running game and reports the first thing that goes wrong. run()
 * passes the commands in order to execute(), which queues touches and keys at the director, lets
 * frames pass through frame(), or reads and changes the game through link_. The finger (touch_,
 * touching_, overlayFinger_) is state shared between commands, so a press lasts until a later
 * release. Arguments are indexed without checks here, so commands must come from parseScript.
 * Failures travel up as a Status, and only run() prints them and picks the exit code.
 */
#include "hosts/common/script_runner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/headless_audio.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/assert.h"
#include "engine/render/software_renderer.h"
#include "hosts/common/node_path.h"
#include "hosts/common/process_memory.h"
#include "hosts/common/state_dump.h"

namespace hosts {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

/// A command that cannot run here (a missing node, a link without the feature, a bad value).
eng::Status failure(std::string message) {
    return eng::Status(eng::StatusCode::InvalidArgument, std::move(message));
}

// The parse result can be ignored because parseScript has already refused commands whose numeric
// words do not parse.
double number(const std::string& word) {
    double v = 0;
    parseScriptNumber(word, v);
    return v;
}

/// Commands that only queue input or let frames pass.
bool isInputVerb(const std::string& verb) {
    // tap-node, press-node and drag-node are left out although they press: they look up a node's
    // position first, so waiting input must reach the game before that.
    for (const char* v : {"wait", "press", "move", "release", "tap", "drag", "key"})
        if (verb == v) return true;
    return false;
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is 0, so such a wait
// lets no frame pass. The longest script time, 3600 s, gives 216000 frames, well within int.
int framesFor(double seconds) { return int(std::lround(seconds / kFrameSeconds)); }

// Rebuilds a value the parser split at white space, so runs of spaces come back as one. One outer
// pair of quotes is then removed, which lets a script write "" for empty text.
std::string joinFrom(const std::vector<std::string>& words, size_t first) {
    std::string out;
    for (size_t i = first; i < words.size(); ++i) out += (i > first ? " " : "") + words[i];
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') out = out.substr(1, out.size() - 2);
    return out;
}

// Compares as numbers when both sides parse as numbers, else as text. Equality allows 1e-4 of the
// expected value, but never less than 1e-4: against 540 the tolerance is 0.054, so 540.05 is equal
// and 540.1 is not. The strict orderings have no tolerance, so a value can be both equal to and
// greater than the expected one.
bool compare(const std::string& actual, const std::string& op, const std::string& expected) {
    double a = 0, e = 0;
    if (parseScriptNumber(actual, a) && parseScriptNumber(expected, e)) {
        if (op == "==") return std::fabs(a - e) <= 1e-4 * std::max(1.0, std::fabs(e));
        if (op == "!=") return std::fabs(a - e) > 1e-4 * std::max(1.0, std::fabs(e));
        if (op == "<") return a < e;
        if (op == "<=") return a <= e + 1e-9;
        if (op == ">") return a > e;
        return a >= e - 1e-9;
    }
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    return false;  // ordering needs numbers
}
}  // namespace

ScriptRunner::ScriptRunner(GameLink& link, std::function<void()> step, const eng::HeadlessAudio* sounds,
                           std::string scriptName)
    : link_(link), step_(std::move(step)), sounds_(sounds), scriptName_(std::move(scriptName)) {}

eng::Director& ScriptRunner::director() const { return link_.engine().director(); }

int ScriptRunner::run(const std::vector<Command>& commands) {
    // The assertion counter is global to the engine, so only its growth since this point is
    // charged to the script.
    const unsigned failedBefore = eng::getAssertFailureCount();
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        eng::Status status = execute(c);
        // Looked at only after a command succeeds, so a failed command keeps its own message.
        if (status) status = noNewAssertFailures(failedBefore);
        // A game that ends on the last command is no error and falls through. With five commands
        // and the end at i = 2, the message reports 5 - 2 - 1 = 2 that did not run.
        if (status && hasEnded() && i + 1 < commands.size()) {
            // Nothing would answer the rest: the game no longer runs.
            std::fprintf(stderr, "%s:%d: %s: the game ended here (the player quit or closed the window); "
                                 "the %zu line%s after it did not run\n",
                         scriptName_.c_str(), c.line, c.source.c_str(), commands.size() - i - 1,
                         commands.size() - i - 1 == 1 ? "" : "s");
            return kEndedEarly;
        }
        if (status) continue;
        std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName_.c_str(), c.line, c.source.c_str(),
                     status.message().c_str());
        return 1;
    }
    // Input queued by the last commands has had no later frame to deliver it. Draining it here
    // lets the assertion check below cover its effects too.
    director().drainInput();
    if (eng::Status status = noNewAssertFailures(failedBefore); !status) {
        std::fprintf(stderr, "%s: at the end: %s\n", scriptName_.c_str(), status.message().c_str());
        return 1;
    }
    return 0;
}

eng::Status ScriptRunner::noNewAssertFailures(unsigned failedBefore) {
    const unsigned failed = eng::getAssertFailureCount() - failedBefore;
    if (failed == 0) return eng::Status::ok();
    return eng::Status(eng::StatusCode::Mismatch, std::to_string(failed) + " assertion failure" + (failed > 1 ? "s" : "") +
                                                      " (a programmer error; its file and line are logged above)");
}

// Lets one frame pass and tells whether the game still runs. It never steps a game that has ended,
// so loops can use it as their condition and stop early.
bool ScriptRunner::frame() {
    if (hasEnded()) return false;
    step_();
    return !hasEnded();
}

void ScriptRunner::wait(double seconds) {
    // The condition does the work: i is tested first, so a wait of 0 frames steps nothing.
    for (int i = framesFor(seconds); i > 0 && frame(); --i) {
    }
}

void ScriptRunner::press(eng::Vec2 p) {
    // There is one finger. A second press lifts it where it last was, so the game gets an Ended
    // before the next Began.
    if (touching_) release(touch_.getLocation());
    // A press the filter takes never reaches the game. overlayFinger_ then makes move() do nothing
    // until release() clears it.
    if (pressFilter_ && pressFilter_(p)) {
        overlayFinger_ = true;
        return;
    }
    touch_.begin(0, p);
    touching_ = true;
    director().queueTouch(eng::TouchPhase::Began, &touch_);
}

void ScriptRunner::move(eng::Vec2 p) {
    if (overlayFinger_) return;
    // A move with no finger down starts a touch at that point.
    if (!touching_) return press(p);
    touch_.moveTo(p);
    director().queueTouch(eng::TouchPhase::Moved, &touch_);
}

void ScriptRunner::release(eng::Vec2 p) {
    overlayFinger_ = false;
    // With no touch in progress there is nothing to end, so no Ended is queued without its Began.
    if (!touching_) return;
    touch_.moveTo(p);
    touching_ = false;
    director().queueTouch(eng::TouchPhase::Ended, &touch_);
}

void ScriptRunner::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
    press(from);
    // At least one step, so that even a drag of 0 seconds moves to its target and the division
    // below has a nonzero divisor.
    const int n = std::max(1, framesFor(seconds));
    for (int i = 1; i <= n && frame(); ++i) {
        // Each step lets a frame pass, then moves. A drag from x = 100 to x = 400 in 0.05 s takes
        // 3 frames and moves to 200, 300 and 400.
        move(from + (to - from) * (float(i) / float(n)));
    }
    // Runs even when the game ended on the way and cut the loop short, so the finger is not left
    // down.
    release(to);
}

eng::Result<eng::Vec2> ScriptRunner::nodeCentre(const std::string& path) {
    const eng::Result<eng::Node*> node = findNode(link_.roots(), path);
    // A path that cannot be used and a path that matches nothing are separate cases: the first
    // comes as an error status, the second as a null node.
    if (!node) return failure(node.status().message());
    if (!*node) return failure("no node matches '" + path + "'");
    return (*node)->getWorldBoundingBox().center();
}

eng::Status ScriptRunner::shot(const std::string& file) {
    eng::Size size = director().getWinSize();
    // Draws the current scene afresh in software at the window size in points, so it needs no
    // window and works in headless runs.
    eng::SoftwareRenderer renderer(int(size.width), int(size.height));
    director().drawScene(renderer);
    if (!eng::savePng(renderer.surface(), file)) {
        return eng::Status(eng::StatusCode::IoError, "could not write the picture");
    }
    return eng::Status::ok();
}

eng::Status ScriptRunner::dump(const std::string& file) {
    std::ofstream out(file);
    out << dumpState(link_, sounds_).dump(2) << "\n";
    // One check covers opening and writing, since a file that did not open leaves the stream in a
    // failed state.
    if (!out) return eng::Status(eng::StatusCode::IoError, "could not write the dump");
    return eng::Status::ok();
}

eng::Status ScriptRunner::writeMemory(const std::string& file) {
    // Read before the output file is opened, so a system without these figures gets an error and
    // no empty file.
    const std::optional<ProcessMemory> memory = readProcessMemory();
    if (!memory) return failure("not available: this system has no /proc/self/status");
    const eng::TextureCache& textures = director().engine().textures();
    std::ofstream out(file);
    out << "{\"residentKb\": " << memory->residentKb << ", \"peakKb\": " << memory->peakKb
        << ", \"textureKb\": " << textures.bytes() / 1024 << ", \"unusedTextureKb\": " << textures.unusedBytes() / 1024
        << ", \"textureBudgetKb\": " << textures.byteBudget() / 1024 << "}\n";
    if (!out) return eng::Status(eng::StatusCode::IoError, "could not write the memory figures");
    return eng::Status::ok();
}

// Runs one command. Values that were legal in the script but cannot be used here, such as a path
// with no node, come back as a failed status, which makes run() stop.
eng::Status ScriptRunner::execute(const Command& c) {
    const auto& a = c.args;
    const std::string& v = c.verb;
    // Input waits for the next frame, as a window's does; anything that looks at the game or
    // changes it from outside first lets the waiting input arrive.
    if (!isInputVerb(v)) director().drainInput();
    if (v == "wait") wait(number(a[0]));
    else if (v == "press") press({float(number(a[0])), float(number(a[1]))});
    else if (v == "move") move({float(number(a[0])), float(number(a[1]))});
    else if (v == "release") release({float(number(a[0])), float(number(a[1]))});
    else if (v == "tap") {
        press({float(number(a[0])), float(number(a[1]))});
        // The frame between lets the game handle the press before the release is queued. The
        // release itself waits for the next frame or drain.
        frame();
        release({float(number(a[0])), float(number(a[1]))});
    } else if (v == "drag") {
        drag({float(number(a[0])), float(number(a[1]))}, {float(number(a[2])), float(number(a[3]))}, number(a[4]));
    } else if (v == "tap-node" || v == "press-node") {
        const eng::Result<eng::Vec2> p = nodeCentre(a[0]);
        if (!p) return p.status();
        press(p.value());
        if (v == "tap-node") {
            frame();
            // Uses the centre found before the frame, even if the node has moved since. After
            // press-node the finger stays down for later move and release commands.
            release(p.value());
        }
    } else if (v == "drag-node") {
        const eng::Result<eng::Vec2> p = nodeCentre(a[0]);
        if (!p) return p.status();
        // The two numbers are an offset, not a target: from a centre of (270, 480), "0 -200" ends
        // at (270, 280).
        drag(p.value(), p.value() + eng::Vec2{float(number(a[1])), float(number(a[2]))}, number(a[3]));
    } else if (v == "key") {
        // The script's key word is not looked at because parseScript accepts only "back". Both
        // halves of the key stroke are queued with no frame between them.
        director().queueKey(eng::KeyCode::Back, true);
        director().queueKey(eng::KeyCode::Back, false);
    } else if (v == "goto") {
        if (!link_.gotoScene(int(number(a[0])))) return failure("not available");
    } else if (v == "set") {
        if (eng::Status set = link_.setDataField(a[1], a[2]); !set) return failure(set.message());
    } else if (v == "host") {
        if (!link_.hostCallback(a[0])) return failure("not available");
    } else if (v == "shot") {
        return shot(a[0]);
    } else if (v == "shot-window") {
        if (!windowShot_) return failure("not available: there is no window (run without --headless)");
        if (!windowShot_(a[0])) {
            return eng::Status(eng::StatusCode::IoError, "could not write the picture of the window");
        }
    } else if (v == "dump") {
        return dump(a[0]);
    } else if (v == "memory") {
        return writeMemory(a[0]);
    } else if (v == "save") {
        const eng::Image* picture = link_.dataPicture(a[1]);
        if (!picture) return failure("the game record holds no picture in '" + a[1] + "'");
        if (!eng::savePng(*picture, a[2])) return eng::Status(eng::StatusCode::IoError, "could not write the picture");
    } else if (v == "expect") {
        return expect(c);
    }
    return eng::Status::ok();
}

eng::Status ScriptRunner::expect(const Command& c) {
    const auto& a = c.args;
    const std::string& what = a[0];
    // Must agree with subjectWords in checkVerbArguments, which checked the operator at this same
    // index. For "expect node PATH x >= 10" it is 3, and the expected value starts at a[4].
    size_t opIndex = what == "scene" ? 1 : what == "node" ? 3 : 2;
    const std::string& op = a[opIndex];
    const std::string expected = joinFrom(a, opIndex + 1);
    std::string actual;
    if (what == "scene") {
        auto scene = link_.currentScene();
        if (!scene) return failure("not available");
        actual = std::to_string(*scene);
    } else if (what == "data") {
        bool found = false;
        for (const auto& [field, value] : link_.dataFields())
            if (field == a[1]) actual = value, found = true;
        // An empty field list means the record is not available here, while a filled one means the
        // script named an unknown field.
        if (!found) return failure(link_.dataFields().empty() ? "not available" : "no game record field '" + a[1] + "'");
    } else if (what == "store") {
        const auto& values = director().getStore().values();
        auto it = values.find(a[1]);
        // An absent key is a value, not an error, so a script can test "expect store KEY ==
        // missing". An ordering such as "< 5" is then false, because "missing" is no number.
        if (it == values.end()) actual = "missing";
        else if (std::holds_alternative<bool>(it->second)) actual = std::get<bool>(it->second) ? "true" : "false";
        else actual = std::to_string(std::get<int>(it->second));
    } else if (what == "node") {
        const eng::Result<eng::Node*> node = findNode(link_.roots(), a[1]);
        if (!node) return failure(node.status().message());
        // Only the exists property may go on with a null node, so that a script can check for a
        // node's absence.
        if (!*node && a[2] != "exists") return failure("no node matches '" + a[1] + "'");
        actual = nodeProperty(*node, a[2]);
    } else if (what == "count") {
        const auto nodes = findNodes(link_.roots(), a[1]);
        if (!nodes) return failure(nodes.status().message());
        actual = std::to_string(nodes->size());
    } else if (what == "host") {
        if (!link_.hasHost()) return failure("not available");
        int n = 0;
        // Counts how often the named call was recorded. A name that never occurs gives 0 rather
        // than an error.
        for (const std::string& call : link_.hostCalls()) n += call == a[1] ? 1 : 0;
        actual = std::to_string(n);
    } else if (what == "sound") {
        if (!sounds_) return failure("not available");
        actual = std::to_string(sounds_->countEffectsPlayed(a[1]));
    }
    if (compare(actual, op, expected)) return eng::Status::ok();
    return eng::Status(eng::StatusCode::Mismatch,
                       "expected " + op + " " + expected + ", actual " + (actual.empty() ? "\"\"" : actual));
}

}  // namespace hosts
