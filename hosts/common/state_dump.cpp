/*
 * Turns the running game into JSON for scripted runs, and answers single node properties as text.
 * dumpState gathers the director's counters, the link's record and host calls, and the stored
 * keys, then walks each root layer through the recursive dumpNode. Sprite and label details come
 * from shared helpers that give an empty string for other nodes, so the dump and nodeProperty
 * agree on them. Every file path passes through packageName before it is written.
 */
#include "hosts/common/state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/audio/headless_audio.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"

namespace hosts {
using nlohmann::json;

namespace {
json point(eng::Vec2 p) { return json::array({p.x, p.y}); }
json rect(const eng::Rect& r) { return json::array({r.origin.x, r.origin.y, r.size.width, r.size.height}); }

// A file as the package names it: the asset root (and the data directory) left out, so dumps
// of two builds or two data directories compare equal.
std::string packageName(const eng::FileUtils& files, const std::string& path) {
    // The asset root is tried before the writable path, and an empty root is skipped because it
    // would match every path. With a writable path of "/home/u/save", "/home/u/save/a.png" becomes
    // "data:a.png"; under the asset root it would be plain "a.png".
    for (const auto& [root, prefix] : {std::pair{files.getAssetRoot(), ""}, std::pair{files.getWritablePath(), "data:"}}) {
        if (root.empty() || path.compare(0, root.size(), root) != 0) continue;
        size_t rest = root.size();
        // The match must end at a folder boundary: root "/a/data" also begins "/a/data2/x", but
        // the next character is '2' and the root has no trailing slash, so that path is not taken
        // as inside it.
        if (rest < path.size() && path[rest] == '/') ++rest;
        else if (root.back() != '/') continue;
        return prefix + path.substr(rest);
    }
    // A path under neither root stays as it was, and so does one equal to a root that has no
    // trailing slash.
    return path;
}

std::string textureOf(const eng::Node* node) {
    auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite ? packageName(sprite->director().getFileUtils(), sprite->getTextureFile()) : std::string();
}

std::string textOf(const eng::Node* node) {
    auto* label = dynamic_cast<const eng::Label*>(node);
    return label ? label->getString() : std::string();
}

// Six significant digits hide float rounding: 0.1f widened to double prints as "0.1", and 120 as
// "120" without trailing zeros. Large values turn to exponents, 1234567 giving "1.23457e+06", so
// an expected text must be written the same way.
std::string number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}
}  // namespace

// The node must not be null. The recursion goes as deep as the tree.
json dumpNode(const eng::Node* node) {
    json j;
    j["name"] = node->getName();
    j["tag"] = node->getTag();
    j["type"] = node->getTypeName();
    j["visible"] = node->isVisible();
    j["opacity"] = node->getOpacity();
    j["position"] = point(node->getPosition());
    // A position is relative to the parent, so the parent converts it; a node without one is
    // already in world terms.
    j["world"] = point(node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition());
    j["size"] = json::array({node->getContentSize().width, node->getContentSize().height});
    j["anchor"] = point(node->getAnchorPoint());
    j["bbox"] = rect(node->getWorldBoundingBox());
    j["scale"] = json::array({node->getScaleX(), node->getScaleY()});
    j["rotation"] = node->getRotation();
    j["z"] = node->getLocalZOrder();
    if (auto t = textureOf(node); !t.empty()) j["texture"] = t;
    if (auto t = textOf(node); !t.empty()) j["text"] = t;
    j["actions"] = node->getNumberOfRunningActions();
    json children = json::array();
    for (const eng::Node* c : node->getChildren()) children.push_back(dumpNode(c));
    j["children"] = std::move(children);
    return j;
}

// Without sounds, "sounds" and "loops" are still there as empty arrays, while "music" is left out.
json dumpState(const GameLink& link, const eng::HeadlessAudio* sounds) {
    eng::Director& d = link.engine().director();
    const eng::FileUtils& files = d.getFileUtils();
    json j;
    j["frame"] = d.getTotalFrames();
    j["time"] = d.getTotalTime();
    j["assertFailures"] = eng::getAssertFailureCount();  // programmer errors so far: 0 in a sound run
    if (auto scene = link.currentScene()) j["scene"] = *scene;
    // Started as an object so that no fields gives {}; a default json value would be written as
    // null. The same holds for the store and the layers.
    json data = json::object();
    for (const auto& [field, value] : link.dataFields()) data[field] = value;
    j["data"] = std::move(data);
    json store = json::object();
    for (const auto& [key, value] : d.getStore().values()) {
        // Booleans keep their JSON type. Whatever else is stored must be an int, or std::get
        // throws.
        if (std::holds_alternative<bool>(value)) store[key] = std::get<bool>(value);
        else store[key] = std::get<int>(value);
    }
    j["store"] = std::move(store);
    json layers = json::object();
    for (const auto& [name, root] : link.roots())
        if (root) layers[name] = dumpNode(root);
    j["layers"] = std::move(layers);
    j["hostCalls"] = link.hostCalls();
    json played = json::array();
    if (sounds)
        for (const eng::AudioCall& call : sounds->calls())
            if (call.kind == eng::AudioCall::Kind::PlayEffect) played.push_back(packageName(files, call.path));
    j["sounds"] = std::move(played);
    // Looping effects still playing: one left behind would sound on for ever.
    json loops = json::array();
    if (sounds)
        for (const auto& [id, path] : sounds->loopingEffects()) loops.push_back(packageName(files, path));
    j["loops"] = std::move(loops);
    if (sounds) j["music"] = {{"path", packageName(files, sounds->getMusicPath())}, {"playing", sounds->isBackgroundMusicPlaying()}};
    return j;
}

// "exists" is answered before the null check, so a script can expect a node to be absent. An empty
// answer may mean no node, an unknown property, or a node without texture or text.
std::string nodeProperty(const eng::Node* node, const std::string& property) {
    if (property == "exists") return node ? "true" : "false";
    if (!node) return "";
    if (property == "visible") return node->isVisible() ? "true" : "false";
    if (property == "opacity") return std::to_string(node->getOpacity());
    if (property == "x") return number(node->getPositionX());
    if (property == "y") return number(node->getPositionY());
    if (property == "scaleX") return number(node->getScaleX());
    if (property == "scaleY") return number(node->getScaleY());
    if (property == "rotation") return number(node->getRotation());
    if (property == "texture") return textureOf(node);
    if (property == "text") return textOf(node);
    if (property == "actions") return std::to_string(node->getNumberOfRunningActions());
    return "";
}

}  // namespace hosts
