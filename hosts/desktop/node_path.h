// Finding nodes for scripts: PATH is node names joined by '/', each optionally "name#tag".
// It matches a chain of direct children starting at any node; matches come in drawing order.
// A leading "@bg", "@main", "@button", "@ui" or "@effect" searches one root layer only.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {
class Node;
}

namespace desktop {

using NamedRoots = std::vector<std::pair<std::string, eng::Node*>>;

/// Every node matching the path, in drawing order. Sets *error when the path is malformed
/// or names an unknown root layer.
std::vector<eng::Node*> findNodes(const NamedRoots& roots, const std::string& path, std::string* error);
/// The first match, or null.
eng::Node* findNode(const NamedRoots& roots, const std::string& path, std::string* error);

}  // namespace desktop
