// Turns parsed node definitions into a live node tree.
#pragma once

#include <functional>

namespace eng {

class Node;
struct SceneNodeDef;

/// A new tree for the definition (autoreleased); children are added in file order with their
/// z, so the tree's drawing order is the one the file's timeline paths expect. Children of the
/// root that keepTopPart turns down are not built (without a filter, all are).
Node* buildSceneNode(const SceneNodeDef& def, const std::function<bool(const SceneNodeDef&)>& keepTopPart = {});

}  // namespace eng
