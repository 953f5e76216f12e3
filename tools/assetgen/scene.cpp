/*
 * Builds a tree of scene nodes and writes it as JSON text. The static makers start a node with its
 * type and name, the chained setters fill in its fields, and add() hangs a finished node below a
 * parent. writeScene turns the tree into JSON, then walks it a second time to queue the files it
 * names with the package, which checks them when it is finished.
 */
#include "tools/assetgen/scene.h"

#include "tools/assetgen/package.h"

namespace assetgen {

using nlohmann::json;

SceneNode::SceneNode(const char* type, std::string name) {
    fields_["type"] = type;
    fields_["name"] = std::move(name);
}

SceneNode SceneNode::node(std::string name) { return {"node", std::move(name)}; }

SceneNode SceneNode::layer(std::string name) { return {"layer", std::move(name)}; }

SceneNode SceneNode::sprite(std::string name, std::string picture) {
    SceneNode n("sprite", std::move(name));
    // The name is copied into the JSON first and moved into reference_ after that; the other way
    // round the field would be left with a moved-from string. reference_ is what collectReferences
    // later reports.
    n.fields_["picture"] = picture;
    n.reference_ = std::move(picture);
    return n;
}

SceneNode SceneNode::label(std::string name, std::string font, std::string text) {
    SceneNode n("label", std::move(name));
    n.fields_["font"] = font;
    n.fields_["text"] = std::move(text);
    n.reference_ = std::move(font);
    return n;
}

SceneNode SceneNode::particle(std::string name, std::string file) {
    SceneNode n("particle", std::move(name));
    n.fields_["particle"] = file;
    n.reference_ = std::move(file);
    return n;
}

SceneNode SceneNode::loadingBar(std::string name, std::string picture, double percent) {
    SceneNode n("loadingbar", std::move(name));
    n.fields_["picture"] = picture;
    n.fields_["percent"] = percent;
    n.reference_ = std::move(picture);
    return n;
}

SceneNode& SceneNode::tag(int tag) { fields_["tag"] = tag; return *this; }
// The braced pair becomes a two-element JSON array. As with the other setters, a second call
// replaces the earlier value.
SceneNode& SceneNode::at(double x, double y) { fields_["position"] = {x, y}; return *this; }
SceneNode& SceneNode::size(double w, double h) { fields_["size"] = {w, h}; return *this; }
SceneNode& SceneNode::anchor(double ax, double ay) { fields_["anchor"] = {ax, ay}; return *this; }
SceneNode& SceneNode::scale(double s) { return scale(s, s); }
SceneNode& SceneNode::scale(double sx, double sy) { fields_["scale"] = {sx, sy}; return *this; }
SceneNode& SceneNode::rotation(double degrees) { fields_["rotation"] = degrees; return *this; }
SceneNode& SceneNode::opacity(int opacity) { fields_["opacity"] = opacity; return *this; }
SceneNode& SceneNode::visible(bool visible) { fields_["visible"] = visible; return *this; }
SceneNode& SceneNode::color(Rgb c) { fields_["color"] = {c.r8(), c.g8(), c.b8()}; return *this; }
SceneNode& SceneNode::z(int z) { fields_["z"] = z; return *this; }

// Appends one key to the property's track, which starts as null and becomes an array on the first
// push. Keys stay in the order of the calls and are not sorted by frame. A "tween" field is
// written only when it differs from "linear".
SceneNode& SceneNode::key(const std::string& property, int frame, json value, const char* tween) {
    json k = {{"frame", frame}, {"value", std::move(value)}};
    if (std::string(tween) != "linear") k["tween"] = tween;
    timeline_[property].push_back(std::move(k));
    return *this;
}

// The child is taken by value, so finish it before adding it: later changes to the caller's copy
// do not reach the tree.
SceneNode& SceneNode::add(SceneNode child) {
    children_.push_back(std::move(child));
    return *this;
}

// Copies the node's fields and recurses into its children. "timeline" and "children" appear only
// when there is something in them.
json SceneNode::toJson() const {
    json j = fields_;
    if (!timeline_.is_null()) j["timeline"] = timeline_;
    if (!children_.empty()) {
        json& kids = j["children"];
        for (const SceneNode& c : children_) kids.push_back(c.toJson());
    }
    return j;
}

void SceneNode::collectReferences(std::vector<std::string>& out) const {
    if (!reference_.empty()) out.push_back(reference_);
    // A node without keys has a null timeline, for which contains() is false. Each picture key
    // names a file of its own, and its value must be a string or get() throws.
    if (timeline_.contains("picture")) {
        for (const json& k : timeline_["picture"]) out.push_back(k["value"].get<std::string>());
    }
    for (const SceneNode& c : children_) c.collectReferences(out);
}

void writeScene(Package& pkg, const std::string& path, const SceneNode& root, SceneInfo info) {
    json file = {{"format", "tessaluna-scene"},
                 {"version", 1},
                 {"canvas", {info.canvasWidth, info.canvasHeight}},
                 {"duration", info.duration},
                 {"root", root.toJson()}};
    pkg.writeText(path, file.dump(1) + "\n");
    std::vector<std::string> refs;
    root.collectReferences(refs);
    // Repeats are kept, so a missing picture used by two nodes counts as two problems in finish().
    for (const std::string& r : refs) pkg.requireAsset(path, r);
}

}  // namespace assetgen
