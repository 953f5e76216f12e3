// The default frame of a renderer backend: the visit's draw calls go straight to the backend,
// between one beginFrame and one endFrame; and checks on a draw call's vertices.
#include "engine/core/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace eng {

void Renderer::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    beginFrame(targetSize, clearColor, true);
    if (root) {
        DrawState origin;
        origin.transform = AffineTransform::translation(frameOrigin_.x, frameOrigin_.y);
        root->visit(*this, origin);
    }
    setSource(nullptr);
    endFrame();
}

bool verticesFinite(const Vertex* vertices, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        if (!(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x) &&
              std::isfinite(v.uv.y)))
            return false;
    }
    return true;
}

VertexExtent extentOfVertices(const Vertex* vertices, size_t count) {
    VertexExtent e{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
    for (size_t i = 1; i < count; ++i) {
        e.minX = std::min(e.minX, vertices[i].position.x);
        e.maxX = std::max(e.maxX, vertices[i].position.x);
        e.minY = std::min(e.minY, vertices[i].position.y);
        e.maxY = std::max(e.maxY, vertices[i].position.y);
    }
    return e;
}

}  // namespace eng
