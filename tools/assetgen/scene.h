// Builder for the game's JSON scene files (".csb"): a node tree with chainable setters.
//
//   SceneNode root = SceneNode::node("root").size(768, 1024);
//   root.add(SceneNode::sprite("star", "xingxing.png").at(384, 512).tag(1)
//                .key("scale", 0, {0, 0}).key("scale", 30, {1, 1}));
//   writeScene(pkg, "stars.csb", root, {.duration = 30});
#pragma once

#include "tools/assetgen/palette.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace assetgen {

class Package;

class SceneNode {
public:
    /// Plain container node (anchor defaults to the bottom-left corner).
    static SceneNode node(std::string name);
    /// Full-size container layer.
    static SceneNode layer(std::string name);
    /// Sprite showing a picture (found through the search paths); its size is the picture's.
    static SceneNode sprite(std::string name, std::string picture);
    /// Bitmap-font label.
    static SceneNode label(std::string name, std::string font, std::string text);
    /// Particle system from a Particle Designer file.
    static SceneNode particle(std::string name, std::string file);
    /// Progress bar showing the left `percent` (0..100) of a picture.
    static SceneNode loadingBar(std::string name, std::string picture, double percent);

    SceneNode& tag(int tag);
    /// Position in the parent's space, y up.
    SceneNode& at(double x, double y);
    SceneNode& size(double w, double h);
    SceneNode& anchor(double ax, double ay);
    SceneNode& scale(double s);
    SceneNode& scale(double sx, double sy);
    /// Degrees, clockwise positive.
    SceneNode& rotation(double degrees);
    SceneNode& opacity(int opacity);
    SceneNode& visible(bool visible);
    SceneNode& color(Rgb c);
    SceneNode& z(int z);
    /// Add a key frame to the node's timeline ("linear" or "step" tween).
    SceneNode& key(const std::string& property, int frame, nlohmann::json value, const char* tween = "linear");
    /// Append a child (copied into the tree).
    SceneNode& add(SceneNode child);

    /// The node as scene-file JSON.
    nlohmann::json toJson() const;
    /// Every picture, font and particle file the subtree refers to.
    void collectReferences(std::vector<std::string>& out) const;

private:
    SceneNode(const char* type, std::string name);

    nlohmann::json fields_;
    nlohmann::json timeline_;
    std::vector<SceneNode> children_;
    std::string reference_;
};

/// File-level settings of a scene.
struct SceneInfo {
    int canvasWidth = 768;
    int canvasHeight = 1024;
    int duration = 0;  ///< timeline length in frames (60 per second), 0 for none
};

/// Write a scene file and register its references for the package check.
void writeScene(Package& pkg, const std::string& path, const SceneNode& root, SceneInfo info = {});

}  // namespace assetgen
