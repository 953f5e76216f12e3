// Turns parsed node definitions into a live node tree.
#pragma once

namespace eng {

class Node;
struct SceneNodeDef;

/// A new tree for the definition (autoreleased); children are added in file order with their
/// z, so the tree's drawing order is the one the file's timeline paths expect.
Node* buildSceneNode(const SceneNodeDef& def);

}  // namespace eng
