// A stand-in for the engine's node, so the source rules can tell node types in this small tree.
#pragma once

namespace eng {
class Ref {};
class Node : public Ref {};
class Sprite : public Node {};
}  // namespace eng
