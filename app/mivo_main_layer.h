// The second root layer: it hosts the current scene's view.
#pragma once

#include "engine/core/node.h"

class MivoMainLayer : public eng::Layer {
public:
    /// The layer, created on first use and kept for the whole process.
    static MivoMainLayer* getInstance();
    /// Tests only: drops the singleton's reference (the layer dies with its last owner).
    static void destroyInstance();

    /// Adds the view (z 0) and remembers it as the current view; null changes nothing.
    void addUINode(eng::Node* view);
    /// The last view added (not reset when the layer is cleared).
    eng::Node* getUINode() const { return UINode; }
    void setUINode(eng::Node* view) { UINode = view; }

private:
    eng::Node* UINode = nullptr;  // not owned
};
