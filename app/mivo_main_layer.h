// The second root layer: it hosts the current scene's view.
#pragma once

#include "engine/core/current_instance.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

class MivoMainLayer : public eng::Layer, public eng::CurrentInstance<MivoMainLayer> {
public:
    /// The game's main layer (a member of the Game); null when no game runs.
    static MivoMainLayer* getInstance();

    /// Adds the view (z 0) and remembers it as the current view; null changes nothing.
    void addUINode(eng::Node* view);
    /// The last view added (not reset when the layer is cleared); null once that view is gone.
    eng::Node* getUINode() const { return UINode.get(); }
    void setUINode(eng::Node* view) { UINode = view; }

private:
    eng::NodeRef<eng::Node> UINode;  // not owned
};
