// The window backend: draws the node tree's triangles through an SDL_Renderer that the
// desktop host created for its window. Textures are uploaded on first use and afterwards
// only where they changed, so painting on a texture costs no full upload per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/renderer.h"
#include "engine/media/image.h"
#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlRenderer final : public Renderer {
public:
    /// Draws through `renderer` (kept by the host) a picture of renderSize points, scaled to fit
    /// the window whatever its size. Destroy this backend before the SDL renderer.
    SdlRenderer(SDL_Renderer* renderer, Size renderSize);
    ~SdlRenderer() override;

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Changes the picture size in points (the window keeps its own size).
    void setRenderSize(Size renderSize) { renderSize_ = renderSize; }
    /// The picture size in points.
    Size getRenderSize() const { return renderSize_; }
    /// The SDL renderer drawn through.
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    /// Fits the render size to the window (letterboxed) and clears the window when asked.
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Draws the triangles, uploading the texture or its changed part first.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    /// Shows the frame in the window.
    void endFrame() override;
    /// Records the tree's frame and draws it batch by batch; a frame equal to the last one
    /// shown (same calls, same texture versions, same window size) is not drawn again.
    void drawFrame(Node* root, Size targetSize, Color4B clearColor) override;
    /// Frames drawFrame left out because nothing had changed.
    uint64_t framesSkipped() const { return framesSkipped_; }
    /// The next frame is drawn even if it equals the last.
    void invalidate() override { lastFrameHash_ = 0; }

    /// Reads the whole window as drawn so far, at its pixel resolution, opaque. Call it after
    /// the frame's draws and before endFrame (the window's buffer is undefined after showing).
    bool readPixels(Image& out);

private:
    struct SdlTexture;
    SDL_Texture* textureFor(const Texture2D& texture);
    /// Uploads RGBA rows into the texture (or a rectangle of it) in the texture's format.
    bool upload(SDL_Texture* texture, const SDL_Rect* rect, const uint8_t* rgba, int pitch);
    void applyBlend(SDL_Texture* texture, BlendFunc blend);
    void reportOnce(bool& reported, const char* what);

    SDL_Renderer* renderer_ = nullptr;
    Size renderSize_;
    float scaleX_ = 1, scaleY_ = 1, targetHeight_ = 0;  // world points -> logical pixels
    std::vector<float> positions_;                     // this call's vertices in logical pixels
    DrawList list_;
    uint32_t textureFormat_ = 0;            // the SDL pixel format textures are uploaded in
    std::vector<uint8_t> converted_;        // an upload in the texture's format
    uint64_t lastFrameHash_ = 0;
    int lastOutputWidth_ = 0, lastOutputHeight_ = 0;
    uint64_t framesSkipped_ = 0;
    // Textures uploaded here hold a weak copy: once this backend is gone they leave their SDL
    // texture to the SDL renderer, which frees it.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool customBlendUnsupported_ = false;
    bool reportedGeometry_ = false, reportedTexture_ = false, reportedBlend_ = false;
};

}  // namespace eng
