// The default frame of a renderer backend: the visit's draw calls go straight to the backend,
// between one beginFrame and one endFrame.
#include "engine/core/renderer.h"

#include "engine/core/node.h"

namespace eng {

void Renderer::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    beginFrame(targetSize, clearColor, true);
    if (root) root->visit(*this, DrawState{});
    setSource(nullptr);
    endFrame();
}

}  // namespace eng
