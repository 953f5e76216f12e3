/*
 * Turns JSON text into SceneFileData or a Malformed status. parseSceneFile parses the text without
 * exceptions, readHeader checks the top-level fields, and NodeParser then walks the tree depth
 * first, filling the definitions and collecting the timelines. Fields are read through
 * FieldReader, whose reading functions return false on a bad value; callers pass that false
 * straight up, so reading stops at the first problem, with its message in one shared string. An
 * absent optional field leaves the default already in its target.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using json = nlohmann::json;

// The messages in readHeader spell out this name and version 1 as plain text, so they have to
// change together with these constants.
constexpr const char* kFormat = "tessaluna-scene";
constexpr int kVersion = 1;
// Limits that no screen of a phone game comes near; beyond them a file is refused rather than
// let it exhaust the stack or memory.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxNodes = 100000;
constexpr double kMaxMagnitude = 1e9;  // positions, scales, angles

/// A z-order read leniently (for sorting before the node itself is checked): clamped to int.
int clampedZ(double z) { return int(std::clamp(z, double(INT32_MIN), double(INT32_MAX))); }

/// The object itself, or an empty one to read defaults from (a reader keeps a reference).
const json& objectOr(const json& j) {
    // Static because FieldReader stores a reference to what it gets; a temporary would be gone by
    // the first lookup. Callers can thus build the reader first and use its fail() to report that
    // the value wasn't an object.
    static const json kEmpty = json::object();
    return j.is_object() ? j : kEmpty;
}

/// Reads fields of one JSON object; the first problem is kept in the error text together with
/// where it was found ("node 'root/star': ...").
class FieldReader {
public:
    // The object and the error string are held by reference and must outlive the reader; the place
    // text is its own copy.
    FieldReader(const json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    const json* find(const char* key) const {
        // The pointer leads into the parsed document. A key whose value is JSON null counts as
        // present, so it fails the type check instead of taking the default.
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    bool fail(const std::string& what) const {
        // Always returns false, so a caller can report and leave in one statement. A message
        // already there is kept.
        if (error_.empty()) error_ = where_.empty() ? what : where_ + ": " + what;
        return false;
    }

    bool number(const char* key, float& out) const {
        const json* v = find(key);
        // An absent key is a success that leaves out untouched, here and in the other readers that
        // take only a key. A caller that must tell absent from default asks find() first.
        if (!v) return true;
        if (!v->is_number()) return fail(std::string("'") + key + "' must be a number");
        return toFloat(*v, key, out);
    }
    /// A number within +-1e9, as a float.
    bool toFloat(const json& v, const char* key, float& out) const {
        const double d = v.get<double>();
        // The comparison is negated so that NaN is refused too. The limit is written out in the
        // message and has to follow kMaxMagnitude.
        if (!(std::abs(d) <= kMaxMagnitude)) return fail(std::string("'") + key + "' must lie within -1e9..1e9");
        out = float(d);
        return true;
    }
    bool integer(const char* key, int& out, long lo, long hi) const {
        const json* v = find(key);
        if (!v) return true;
        return toInteger(*v, key, out, lo, hi);
    }
    bool boolean(const char* key, bool& out) const {
        const json* v = find(key);
        if (!v) return true;
        if (!v->is_boolean()) return fail(std::string("'") + key + "' must be true or false");
        out = v->get<bool>();
        return true;
    }
    bool string(const char* key, std::string& out) const {
        const json* v = find(key);
        if (!v) return true;
        if (!v->is_string()) return fail(std::string("'") + key + "' must be a string");
        out = v->get<std::string>();
        return true;
    }
    /// A pair [a, b]; with allowNumber a single number n stands for [n, n].
    bool pair(const char* key, Vec2& out, bool allowNumber = false) const {
        const json* v = find(key);
        if (!v) return true;
        return toPair(*v, key, out, allowNumber);
    }
    bool toPair(const json& v, const char* key, Vec2& out, bool allowNumber) const {
        // With allowNumber, 2 becomes [2, 2].
        if (allowNumber && v.is_number()) {
            if (!toFloat(v, key, out.x)) return false;
            out.y = out.x;
            return true;
        }
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return fail(std::string("'") + key + "' must be a pair of numbers [a, b]" + (allowNumber ? " or a number" : ""));
        return toFloat(v[0], key, out.x) && toFloat(v[1], key, out.y);
    }
    bool toInteger(const json& v, const char* key, int& out, long lo, long hi) const {
        // Whole numbers written as floats count: 3.0 is read as 3, while 3.5 is refused.
        const bool whole = v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
        // The range test must come before the cast below, as converting a double that doesn't fit
        // an int is undefined behaviour.
        if (!whole || v.get<double>() < double(lo) || v.get<double>() > double(hi))
            return fail(std::string("'") + key + "' must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        out = int(v.get<double>());
        return true;
    }
    bool color(const char* key, Color3B& out) const {
        const json* v = find(key);
        if (!v) return true;
        auto channel = [](const json& c) { return c.is_number() && c.get<double>() >= 0 && c.get<double>() <= 255; };
        if (!v->is_array() || v->size() != 3 || !channel((*v)[0]) || !channel((*v)[1]) || !channel((*v)[2]))
            return fail(std::string("'") + key + "' must be [r, g, b] with channels 0..255");
        // Fractions are allowed and rounded, so 127.5 becomes 128. The range was tested before
        // rounding, so the result fits a byte, and -0.2 is refused rather than rounded to 0.
        out = {uint8_t(std::lround((*v)[0].get<double>())), uint8_t(std::lround((*v)[1].get<double>())),
               uint8_t(std::lround((*v)[2].get<double>()))};
        return true;
    }

private:
    const json& object_;
    std::string where_;
    std::string& error_;
};

// A node without a type is a plain node. Names must match exactly, so "Sprite" with a capital is
// an unknown type.
bool readType(const FieldReader& f, SceneNodeType& type) {
    std::string name = "node";
    if (!f.string("type", name)) return false;
    static constexpr std::pair<const char*, SceneNodeType> kTypes[] = {
        {"node", SceneNodeType::Node}, {"sprite", SceneNodeType::Sprite}, {"label", SceneNodeType::Label},
        {"particle", SceneNodeType::Particle}, {"layer", SceneNodeType::Layer},
        {"loadingbar", SceneNodeType::LoadingBar}};
    for (const auto& [text, value] : kTypes)
        if (name == text) {
            type = value;
            return true;
        }
    return f.fail("unknown type '" + name + "' (expected node, sprite, label, particle, layer or loadingbar)");
}

// --- key frames ------------------------------------------------------------------------------

bool readTween(const FieldReader& f, Tween& tween) {
    std::string text = "linear";
    if (!f.string("tween", text)) return false;
    if (text == "linear") tween = Tween::Linear;
    else if (text == "step") tween = Tween::Step;
    else return f.fail("'tween' must be \"linear\" or \"step\", not \"" + text + "\"");
    return true;
}

/// Reads one property's key list; readValue turns a key's "value" into T.
template <class T, class ReadValue>
bool readKeys(const json& keys, const std::string& where, std::string& error, bool alwaysStep,
              std::vector<KeyFrame<T>>& out, ReadValue readValue) {
    // An empty list is valid and adds no keys. Any bad key ends the reading, so out may then hold
    // the keys before it; the whole parse fails in that case.
    FieldReader list(objectOr(keys), where, error);
    if (!keys.is_array()) return list.fail("key frames must be a list of {\"frame\", \"value\"}");
    for (const json& key : keys) {
        FieldReader f(objectOr(key), where, error);
        if (!key.is_object()) return f.fail("a key frame must be an object {\"frame\": F, \"value\": V}");
        KeyFrame<T> k;
        const json* frame = f.find("frame");
        const json* value = f.find("value");
        if (!frame || !value) return f.fail("a key frame needs both \"frame\" and \"value\"");
        // The upper limit is 16777216 frames, about 77 hours at 60 per second.
        if (!f.toInteger(*frame, "frame", k.frame, 0, 1 << 24)) return false;
        // Frames must rise strictly: 0, 10, 10 is refused at the third key. The check relies on
        // out being empty at the start.
        if (!out.empty() && k.frame <= out.back().frame)
            return f.fail("key frames must be in increasing frame order (frame " + std::to_string(k.frame) +
                          " follows frame " + std::to_string(out.back().frame) + ")");
        if (!readValue(f, *value, k.value) || !readTween(f, k.tween)) return false;
        // The tween is still read for these properties, so a misspelt one is reported; after that,
        // step replaces whatever was given, including the linear default.
        if (alwaysStep) k.tween = Tween::Step;
        out.push_back(std::move(k));
    }
    return true;
}

bool readTimeline(const json& timeline, const std::string& where, std::string& error, NodeTimeline& out) {
    FieldReader f(objectOr(timeline), where, error);
    if (!timeline.is_object()) return f.fail("'timeline' must be an object of property key lists");
    // These readers differ in what they accept: a position needs both numbers, while a scale may
    // be a single one.
    auto pairValue = [](const FieldReader& r, const json& v, Vec2& value) { return r.toPair(v, "value", value, false); };
    auto scaleValue = [](const FieldReader& r, const json& v, Vec2& value) { return r.toPair(v, "value", value, true); };
    auto numberValue = [](const FieldReader& r, const json& v, float& value) {
        if (!v.is_number()) return r.fail("'value' must be a number");
        return r.toFloat(v, "value", value);
    };
    // Key frame opacities keep their fraction as a float, unlike a node's own opacity, which must
    // be a whole number.
    auto opacityValue = [](const FieldReader& r, const json& v, float& value) {
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 255) return r.fail("'value' must be an opacity 0..255");
        value = v.get<float>();
        return true;
    };
    auto boolValue = [](const FieldReader& r, const json& v, bool& value) {
        if (!v.is_boolean()) return r.fail("'value' must be true or false");
        value = v.get<bool>();
        return true;
    };
    auto stringValue = [](const FieldReader& r, const json& v, std::string& value) {
        if (!v.is_string()) return r.fail("'value' must be a picture path");
        value = v.get<std::string>();
        return true;
    };
    // nlohmann's default object keeps its keys sorted, so with two bad properties the
    // alphabetically first one is reported, whatever their order in the file.
    for (const auto& [property, keys] : timeline.items()) {
        const std::string at = where + " timeline '" + property + "'";
        bool ok = true;
        if (property == "position") ok = readKeys(keys, at, error, false, out.position, pairValue);
        else if (property == "scale") ok = readKeys(keys, at, error, false, out.scale, scaleValue);
        else if (property == "rotation") ok = readKeys(keys, at, error, false, out.rotation, numberValue);
        else if (property == "opacity") ok = readKeys(keys, at, error, false, out.opacity, opacityValue);
        else if (property == "visible") ok = readKeys(keys, at, error, true, out.visible, boolValue);
        else if (property == "picture") ok = readKeys(keys, at, error, true, out.picture, stringValue);
        else return f.fail("unknown timeline property '" + property +
                           "' (expected position, scale, rotation, opacity, visible or picture)");
        if (!ok) return false;
    }
    return true;
}

// --- nodes -----------------------------------------------------------------------------------

class NodeParser {
public:
    // The node count runs on through the parser's life, so the node limit holds per file only if
    // each file gets a new parser.
    NodeParser(std::string& error, std::vector<AnimatedNode>& animated) : error_(error), animated_(animated) {}

    /// Reads a node and its subtree; path leads from the root to it in the built tree.
    bool parse(const json& j, const std::string& nodePath, std::vector<NodePathStep>& path, SceneNodeDef& def) {
        const std::string where = "node '" + nodePath + "'";
        FieldReader f(objectOr(j), where, error_);
        if (!j.is_object()) return f.fail("a node must be a JSON object");
        // The path holds one step per level below the root, so the root has 0 and the deepest node
        // allowed has 63. Testing before the children are read bounds the recursion between parse
        // and parseChildren.
        if (path.size() >= size_t(kMaxDepth))
            return f.fail("nodes are nested more than " + std::to_string(kMaxDepth) + " deep; flatten the tree");
        if (++nodeCount_ > kMaxNodes)
            return f.fail("the file has more than " + std::to_string(kMaxNodes) + " nodes; split it");
        // Name and z may already be filled in by parseChildren, which skips bad values; here they
        // are read again strictly, so a z of 1.5 that was sorted as 1 is still refused.
        if (!readType(f, def.type) || !f.string("name", def.name) || !f.integer("tag", def.tag, INT32_MIN, INT32_MAX) ||
            !f.pair("position", def.position) || !f.pair("scale", def.scale, true) || !f.number("rotation", def.rotation) ||
            !f.pair("skew", def.skew) || !f.boolean("visible", def.visible) || !f.color("color", def.color) ||
            !f.integer("z", def.z, INT32_MIN, INT32_MAX) || !f.string("picture", def.picture) ||
            !f.string("font", def.font) || !f.string("text", def.text) || !f.string("particle", def.particle) ||
            !f.number("percent", def.percent))
            return false;
        if (!readOptional(f, def)) return false;
        if (const json* timeline = f.find("timeline")) {
            // The path is copied because the shared one shrinks again as the walk returns.
            AnimatedNode node{path, {}};
            if (!readTimeline(*timeline, where, error_, node.timeline)) return false;
            // A timeline whose lists are all empty is dropped. The node is added before its
            // children are read, so parents come before their descendants in animated_.
            if (!node.timeline.empty()) animated_.push_back(std::move(node));
        }
        return parseChildren(f, nodePath, path, def);
    }

private:
    bool readOptional(const FieldReader& f, SceneNodeDef& def) {
        // Read as an int first, so that 300 is refused instead of wrapping in the byte.
        int opacity = 255;
        if (!f.integer("opacity", opacity, 0, 255)) return false;
        def.opacity = uint8_t(opacity);
        // The optional is set only when the key exists, which lets buildSceneNode tell an absent
        // anchor or size from one given as zero.
        if (f.find("anchor")) {
            Vec2 anchor;
            if (!f.pair("anchor", anchor)) return false;
            def.anchor = anchor;
        }
        if (f.find("size")) {
            Vec2 size;
            if (!f.pair("size", size)) return false;
            if (size.x < 0 || size.y < 0) return f.fail("'size' must not be negative");
            def.size = Size{size.x, size.y};
        }
        return true;
    }

    bool parseChildren(const FieldReader& f, const std::string& nodePath, std::vector<NodePathStep>& path,
                       SceneNodeDef& def) {
        const json* children = f.find("children");
        if (!children) return true;
        if (!children->is_array()) return f.fail("'children' must be a list of nodes");
        // Tested before the resize, so an overlong list is refused before memory is taken for its
        // definitions. With 99990 nodes counted, 10 children pass and 11 don't. parse has already
        // held nodeCount_ to the limit, so the subtraction can't wrap.
        if (children->size() > kMaxNodes - nodeCount_)
            return f.fail("the file has more than " + std::to_string(kMaxNodes) + " nodes; split it");
        def.children.resize(children->size());
        // Names first: a child's path step needs its siblings' names.
        std::unordered_map<std::string, int> nameCount;
        for (size_t i = 0; i < children->size(); ++i) {
            const json& c = (*children)[i];
            // Skipped only for now: parse refuses it when its turn comes.
            if (!c.is_object()) continue;
            if (const auto name = c.find("name"); name != c.end() && name->is_string())
                def.children[i].name = name->get<std::string>();
            // The z is needed before the children are parsed, since it decides the place each one
            // takes in its path step.
            if (const auto z = c.find("z"); z != c.end() && z->is_number()) def.children[i].z = clampedZ(z->get<double>());
        }
        for (const SceneNodeDef& child : def.children) ++nameCount[child.name];
        const std::vector<size_t> order = builtOrder(def.children);
        std::unordered_map<std::string, int> nameSeen;
        // Take star (z 1), moon (z 0), star (z 0). The order is 1, 2, 0, so the last star in the
        // file gets place 1 with none of its name before it, and the first gets place 2 with one
        // before it; both have a count of 2. Unnamed siblings are counted together under the empty
        // name.
        for (size_t place = 0; place < order.size(); ++place) {
            const size_t i = order[place];
            NodePathStep step{int(place), def.children[i].name, 0, 0};
            step.sameNameCount = nameCount[step.name];
            step.sameNameBefore = nameSeen[step.name]++;
            // For messages only: an unnamed child shows its file index, as in "root/#2", not its
            // place in drawing order.
            const std::string childPath = nodePath + "/" + (step.name.empty() ? "#" + std::to_string(i) : step.name);
            path.push_back(step);
            // Children are visited in drawing order but stored at their file index, so
            // def.children keeps the file's order while animated_ follows the built one.
            const bool ok = parse((*children)[i], childPath, path, def.children[i]);
            // Popped before the result is tested, so the path is back at the caller's length on
            // failure too.
            path.pop_back();
            if (!ok) return false;
        }
        return true;
    }

    std::string& error_;
    std::vector<AnimatedNode>& animated_;
    size_t nodeCount_ = 0;
};

bool readHeader(const json& file, SceneFileData& data, std::string& error) {
    // The empty place text makes fail() leave out its prefix, as these fields belong to no node.
    FieldReader f(file, "", error);
    const json* format = f.find("format");
    if (!format || !format->is_string() || format->get<std::string>() != kFormat)
        return f.fail("JSON but not a scene file: expected \"format\": \"tessaluna-scene\" at the top level");
    const json* version = f.find("version");
    if (!version) return f.fail("\"version\" is missing (this reader reads version 1)");
    int v = 0;
    // The wide range separates two errors: a version that isn't a sensible whole number fails
    // here, while a well-formed one such as 2 gets the "not supported" message below.
    if (!f.toInteger(*version, "version", v, 1, 1 << 20)) return false;
    if (v != kVersion) return f.fail("version " + std::to_string(v) + " is not supported (this reader reads version 1)");
    Vec2 canvas{768, 1024};
    if (!f.pair("canvas", canvas)) return false;
    data.canvas = {canvas.x, canvas.y};
    if (!f.integer("duration", data.duration, 0, 1 << 24)) return false;
    if (!f.find("root")) return f.fail("\"root\" is missing: a scene file needs a root node");
    return true;
}

}  // namespace

std::vector<size_t> builtOrder(const std::vector<SceneNodeDef>& siblings) {
    std::vector<size_t> order(siblings.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort must be stable, as equal z values keep their file order: z values 2, 0, 2, 0 give
    // 1, 3, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return siblings[a].z < siblings[b].z; });
    return order;
}

Result<SceneFileData> parseSceneFile(std::string_view text) {
    std::string problem;
    // With exceptions off, a syntax error gives a discarded value, which is tested next together
    // with valid JSON that isn't an object.
    const json file = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (file.is_discarded() || !file.is_object()) {
        problem = "not a scene file: expected UTF-8 JSON with \"format\": \"tessaluna-scene\" "
                  "(binary editor exports cannot be read; export the scene as JSON)";
    } else {
        SceneFileData data;
        std::vector<NodePathStep> path;
        // The parser keeps references to problem and data.animated, so both have to outlive it.
        NodeParser nodes(problem, data.animated);
        // readHeader must run first: it makes sure "root" exists, and looking up a missing key
        // with [] on a const object is undefined in nlohmann's library. The file name in data
        // stays empty here, as only the text is known.
        if (readHeader(file, data, problem) && nodes.parse(file["root"], "root", path, data.root))
            return data;
    }
    return Status(StatusCode::Malformed, problem);
}

}  // namespace eng
