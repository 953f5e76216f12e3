// Finding nodes for scripts: PATH is node names joined by '/', each optionally "name#tag".
// It matches a chain of direct children starting at any node; matches come in drawing order.
// A leading "@bg", "@main", "@button", "@ui" or "@effect" searches one root layer only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/status.h"

namespace eng {
class Node;
}

namespace hosts {

using NamedRoots = std::vector<std::pair<std::string, eng::Node*>>;

/// Every node matching the path, in drawing order (none is not a failure). Malformed when the
/// path has an empty name or a bad tag, NotFound when it names an unknown root layer.
eng::Result<std::vector<eng::Node*>> findNodes(const NamedRoots& roots, const std::string& path);
/// The first match, or null when nothing matches (same failures).
eng::Result<eng::Node*> findNode(const NamedRoots& roots, const std::string& path);

}  // namespace hosts
