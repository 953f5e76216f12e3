// A stand-in for the engine's node and its handle, so the source rules can tell node types in
// this small tree.
#pragma once

namespace eng {
class Ref {};
class Node : public Ref {};
class Sprite : public Node {};
template <class T>
class NodeRef {
    T* node_ = nullptr;  // the engine's handle holds the pointer it guards
};
}  // namespace eng
