#include "engine/scene/scene_reader.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_set>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"

namespace eng {
namespace {
void collectPictures(const SceneNodeDef& def, std::unordered_set<std::string>& seen, std::vector<std::string>& out) {
    if (!def.picture.empty() && (def.type == SceneNodeType::Sprite || def.type == SceneNodeType::LoadingBar) &&
        seen.insert(def.picture).second)
        out.push_back(def.picture);
    for (const SceneNodeDef& child : def.children) collectPictures(child, seen, out);
}

constexpr size_t kDeepestPart = 64;  // deeper trees are not judged
using NodeChain = std::span<const Node* const>;

/// Whether the file defines a node along the chain of names below def (any namesake will do).
bool definesChain(const SceneNodeDef& def, NodeChain chain) {
    if (chain.empty()) return true;
    for (const SceneNodeDef& child : def.children)
        if (child.name == chain.front()->getName() && definesChain(child, chain.subspan(1))) return true;
    return false;
}

/// Whether the file defines a node of this name at any depth below def.
bool definesBelow(const SceneNodeDef& def, std::string_view name) {
    for (const SceneNodeDef& child : def.children)
        if (child.name == name || definesBelow(child, name)) return true;
    return false;
}

/// Whether the file defines a node at the path (or, reaching any depth, of the name) below the
/// end of the chain.
bool definesPart(const SceneNodeDef& def, NodeChain chain, std::string_view path, PartReach reach) {
    if (!chain.empty()) {
        for (const SceneNodeDef& child : def.children)
            if (child.name == chain.front()->getName() && definesPart(child, chain.subspan(1), path, reach)) return true;
        return false;
    }
    if (reach == PartReach::AnyDepth) return definesBelow(def, path);
    if (path.empty()) return true;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const SceneNodeDef& child : def.children)
        if (child.name == name && definesPart(child, chain, rest, reach)) return true;
    return false;
}

/// Appends "root/a/b", the names from the tree's root down to the end of the chain.
void appendChainPath(std::string& out, const Node& root, NodeChain chain) {
    out += root.getName();
    for (const Node* node : chain) out.append("/").append(node->getName());
}
}  // namespace

SceneReader& Engine::sceneReader() { return service<SceneReader>(); }

SceneReader::SceneReader(Engine& engine) : files_(engine.director().getFileUtils()) {}

SceneReader::~SceneReader() = default;

void SceneReader::reportOnce(const std::string& file, const std::string& problem) {
    if (reported_.insert(file).second)
        ENG_LOG_ERROR("scene", "scene file '%s': %s; it loads as an empty node", file.c_str(), problem.c_str());
}

std::shared_ptr<const SceneFileData> SceneReader::load(const std::string& file) {
    const FileUtils& files = files_;
    const std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "not found in the asset search paths");
        return nullptr;
    }
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::shared_ptr<const SceneFileData> data;
    if (std::optional<std::string> text = files.readText(path); !text) {
        reportOnce(file, "could not be read");
    } else {
        if (Result<SceneFileData> parsed = parseSceneFile(*text)) {
            parsed->file = file;
            data = std::make_shared<const SceneFileData>(std::move(parsed.value()));
        } else {
            reportOnce(file, parsed.status().message());
        }
    }
    cache_[path] = data;
    return data;
}

Node* SceneReader::createNode(const std::string& file, const PartFilter& keepPart) {
    std::shared_ptr<const SceneFileData> data = load(file);
    Node* node = data ? buildSceneNode(data->root, keepPart) : nullptr;
    if (!node) return Node::create();
    std::erase_if(trees_, [](const BuiltTree& tree) { return !tree.root; });
    trees_.push_back({node, std::move(data)});
    return node;
}

void SceneReader::reportMissingPart(const Node* parent, std::string_view path, PartReach reach) {
    std::array<const Node*, kDeepestPart> below;  // parent and its ancestors up to the tree's root, bottom first
    size_t depth = 0;
    for (const Node* node = parent; node && depth < below.size(); node = node->getParent()) {
        for (const BuiltTree& tree : trees_) {
            if (tree.root.get() != node) continue;
            std::reverse(below.begin(), below.begin() + depth);
            const NodeChain chain(below.data(), depth);
            const SceneNodeDef& rootDef = tree.data->root;
            // A node the game added itself cannot be judged; a part the file has was taken away.
            if (!definesChain(rootDef, chain) || definesPart(rootDef, chain, path, reach)) return;
            // "file:root/a" then "/path": built in a kept buffer, so a part looked for every
            // frame allocates nothing once it has been reported.
            partKey_.assign(tree.data->file).append(":");
            const size_t whereAt = partKey_.size();
            appendChainPath(partKey_, *node, chain);
            const int whereLength = int(partKey_.size() - whereAt);
            partKey_.append("/").append(path);
            if (!reportedParts_.insert(partKey_).second) return;  // a key already there is not copied
            ENG_LOG_ERROR("scene", "scene file '%s' has no node '%.*s' under '%.*s'; the game looks it up by name and "
                          "goes on without it: add it to the file (or use a package made for this version)",
                          tree.data->file.c_str(), int(path.size()), path.data(), whereLength, partKey_.c_str() + whereAt);
            return;
        }
        below[depth++] = node;
    }
}

TimelineAction* SceneReader::createTimeline(const std::string& file, bool loop) {
    std::shared_ptr<const SceneFileData> data = load(file);
    if (!data || !data->hasTimeline()) return nullptr;
    return TimelineAction::create(std::move(data), loop);
}

std::vector<std::string> SceneReader::listPictures(const std::string& file) {
    std::vector<std::string> pictures;
    std::shared_ptr<const SceneFileData> data = load(file);
    if (!data) return pictures;
    std::unordered_set<std::string> seen;
    collectPictures(data->root, seen, pictures);
    return pictures;
}

}  // namespace eng
