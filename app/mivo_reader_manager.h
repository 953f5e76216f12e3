// Loads studio scene files, scales their design canvas to the window and places it against a
// window edge, so every view keeps one layout rule. Two canvases exist: 768 x 1024 (most
// screens) and 680 x 1024 (narrower screens such as dialogs). `align` is an ALIGNTYPE and
// `scale` a SCALETYPE value. A missing or broken file gives an empty node (the scene reader
// reports it once).
#pragma once

#include <string>

#include "engine/scene/scene_reader.h"

namespace eng {
class Action;
class Node;
}  // namespace eng

class MivoReaderManager {
public:
    /// A new node tree of the file, fitted to the window on the 768 x 1024 canvas.
    static eng::Node* getNodeFromStudio(const std::string& file, int align, int scale);
    /// The same on the 680 x 1024 canvas (the anchor is never changed here). With a filter,
    /// only the top-level parts it keeps are built (eng::SceneReader::createNode).
    static eng::Node* getNodeFromStudio680_1024(const std::string& file, int align, int scale,
                                                const eng::SceneReader::PartFilter& keepPart = {});
    /// getNodeFromStudio with the file's timeline playing from frame 0. A one-shot timeline
    /// (loop false) removes the node from its parent when its last frame has played.
    static eng::Node* getActionNodeFromStudio(const std::string& file, int align, int scale, bool loop);
    /// getNodeFromStudio680_1024 with the timeline playing; it never removes the node.
    static eng::Node* getActionNodeFromStudio680_1024(const std::string& file, int align, int scale, bool loop);
    /// The file's timeline from frame 0, not yet run on any node; null when the file has none.
    static eng::Action* getActionFromStudio(const std::string& file, bool loop);

    /// Sets the scale of a SCALETYPE on the node, with the factors of the 768 x 1024 canvas
    /// (or of the 680 x 1024 one when `narrow`).
    static void applyScale(eng::Node* node, int scale, bool narrow);

    MivoReaderManager() = delete;

private:
    static eng::Node* playTimeline(eng::Node* node, const std::string& file, bool loop);
};
