/*
 * Resolves a text path to nodes in three stages: an optional "@layer" prefix narrows the roots,
 * the rest is split into name and tag steps, and each node below the chosen roots is then tried as
 * the start of the chain. The single-node lookup runs the full search and takes its first result.
 */
#include "hosts/common/node_path.h"

#include <cstdlib>
#include <optional>

#include "engine/core/node.h"

namespace hosts {
namespace {

struct Step {
    std::string name;
    // Empty when the path gives no tag, and then a node with whatever tag matches.
    std::optional<int> tag;
};

eng::Status parseSteps(const std::string& path, std::vector<Step>& steps) {
    size_t start = 0;
    // The test is <= so that a trailing slash still yields one more, empty word: "a/" and an empty
    // path are both refused instead of being quietly accepted.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string word = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (word.empty()) return eng::Status(eng::StatusCode::Malformed, "empty name in node path '" + path + "'");
        Step step;
        size_t hash = word.find('#');
        // Without a '#', the npos length takes the whole word. "#3" passes with an empty name and
        // so matches unnamed nodes tagged 3.
        step.name = word.substr(0, hash);
        if (hash != std::string::npos) {
            char* end = nullptr;
            std::string tag = word.substr(hash + 1);
            long value = std::strtol(tag.c_str(), &end, 10);
            // Leftover characters after the number make the tag bad, so "b#1x" and "b#1#2" fail,
            // as does "b#".
            if (tag.empty() || *end) return eng::Status(eng::StatusCode::Malformed, "bad tag in node path '" + path + "'");
            step.tag = int(value);
        }
        steps.push_back(step);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return eng::Status::ok();
}

bool matches(const eng::Node* node, const Step& step) {
    return node->getName() == step.name && (!step.tag || node->getTag() == *step.tag);
}

// Collects the nodes that end a chain of steps[i..] starting with node itself.
void matchChain(eng::Node* node, const std::vector<Step>& steps, size_t i, std::vector<eng::Node*>& out) {
    // Needs i to be a valid index, which holds because a successful parse gives at least one step.
    if (!matches(node, steps[i])) return;
    if (i + 1 == steps.size()) {
        out.push_back(node);
        return;
    }
    for (eng::Node* child : node->getChildren()) matchChain(child, steps, i + 1, out);
}

// Visits every node in drawing order: children with negative z, the node, then the others.
template <class Fn>
void forEachInDrawOrder(eng::Node* node, Fn&& fn) {
    const auto& children = node->getChildren();
    size_t i = 0;
    // Stops at the first child whose z is not negative, so it relies on children being sorted by
    // z. Children at -1, 0 and 2 give: the -1 child, the node, then the other two.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) forEachInDrawOrder(children[i], fn);
    fn(node);
    for (; i < children.size(); ++i) forEachInDrawOrder(children[i], fn);
}
}  // namespace

eng::Result<std::vector<eng::Node*>> findNodes(const NamedRoots& roots, const std::string& path) {
    std::string rest = path;
    NamedRoots searched = roots;
    if (!rest.empty() && rest[0] == '@') {
        size_t slash = rest.find('/');
        std::string layer = rest.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        searched.clear();
        for (const auto& r : roots)
            if (r.first == layer) searched.push_back(r);
        if (searched.empty()) return eng::Status(eng::StatusCode::NotFound, "unknown root layer '@" + layer + "'");
        // A bare "@ui" yields the root itself without any matching, even if that root is null.
        if (slash == std::string::npos) return std::vector<eng::Node*>{searched.front().second};
        rest = rest.substr(slash + 1);
    }
    std::vector<Step> steps;
    if (eng::Status parsed = parseSteps(rest, steps); !parsed) return parsed;
    std::vector<eng::Node*> found;
    for (const auto& root : searched) {
        if (!root.second) continue;
        forEachInDrawOrder(root.second, [&](eng::Node* n) { matchChain(n, steps, 0, found); });
    }
    return found;
}

eng::Result<eng::Node*> findNode(const NamedRoots& roots, const std::string& path) {
    eng::Result<std::vector<eng::Node*>> all = findNodes(roots, path);
    if (!all) return all.status();
    // No match is a successful result holding null, so callers must check both the status and the
    // pointer.
    return all->empty() ? nullptr : all->front();
}

}  // namespace hosts
