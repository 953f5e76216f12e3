// A scene file once parsed (docs/scene-format.md): the node definitions, and the key frames of
// every animated node together with where that node sits in a tree built from the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/status.h"

namespace eng {

enum class SceneNodeType { Node, Sprite, Label, Particle, Layer, LoadingBar };

/// One node of the file, with the defaults of the format.
struct SceneNodeDef {
    SceneNodeType type = SceneNodeType::Node;
    std::string name;
    int tag = -1;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 skew;
    std::optional<Vec2> anchor;  ///< absent: the type's default (sprite, label 0.5; others 0)
    std::optional<Size> size;    ///< absent: sprite picture size, label text size, others 0 x 0
    bool visible = true;
    uint8_t opacity = 255;
    Color3B color;
    int z = 0;
    std::string picture;   ///< sprite, loading bar
    std::string font;      ///< label
    std::string text;      ///< label
    std::string particle;  ///< particle
    float percent = 100;   ///< loading bar, 0..100
    std::vector<SceneNodeDef> children;  ///< in file order
};

/// How a value moves from its key to the next one.
enum class Tween { Linear, Step };

template <class T>
struct KeyFrame {
    int frame = 0;
    T value{};
    Tween tween = Tween::Linear;
};

/// The key frames of one node, per property; an empty list leaves the property alone.
struct NodeTimeline {
    std::vector<KeyFrame<Vec2>> position;
    std::vector<KeyFrame<Vec2>> scale;
    std::vector<KeyFrame<float>> rotation;
    std::vector<KeyFrame<float>> opacity;
    std::vector<KeyFrame<bool>> visible;          ///< always step
    std::vector<KeyFrame<std::string>> picture;   ///< always step; sprites only

    bool empty() const {
        return position.empty() && scale.empty() && rotation.empty() && opacity.empty() && visible.empty() &&
               picture.empty();
    }
};

/// One step from a node down to a child of a tree built from the file: the child's place among
/// its siblings in drawing order (z, then file order), its name, and its rank among the
/// siblings of the same name.
struct NodePathStep {
    int index = 0;
    std::string name;
    int sameNameBefore = 0;  ///< siblings of the same name drawn before it
    int sameNameCount = 1;   ///< siblings of this name in the file, itself included
};

/// A node that has key frames: the path from the root to it (empty for the root itself).
struct AnimatedNode {
    std::vector<NodePathStep> path;
    NodeTimeline timeline;
};

struct SceneFileData {
    std::string file;  ///< the name it was loaded under, for messages
    Size canvas{768, 1024};
    int duration = 0;  ///< frames at 60 per second; 0 = no timeline
    SceneNodeDef root;
    std::vector<AnimatedNode> animated;

    bool hasTimeline() const { return duration > 0; }
};

/// Parses the text of a scene file; when it is not a readable one, a Malformed status whose
/// message says what is wrong and where, in words that say how to fix it.
Result<SceneFileData> parseSceneFile(std::string_view text);

/// The order siblings take in a built tree: file indices sorted by z, then by file order.
std::vector<size_t> builtOrder(const std::vector<SceneNodeDef>& siblings);

}  // namespace eng
