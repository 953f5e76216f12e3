// Drawing the frame with our rasteriser and showing it through one streaming SDL texture.
#include "engine/render/sdl_software_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kTag = "render";

/// The window's own format when it is one SDL converts RGBA into directly, else RGBA.
uint32_t windowFormat(SDL_Renderer* renderer) {
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    const uint32_t format = window ? SDL_GetWindowPixelFormat(window) : uint32_t(SDL_PIXELFORMAT_UNKNOWN);
    if (format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) == 32 && !SDL_ISPIXELFORMAT_INDEXED(format))
        return format;
    return SDL_PIXELFORMAT_RGBA32;
}

Image blankPicture(Size size) {
    return Image::blank(std::max(1, int(std::lround(size.width))), std::max(1, int(std::lround(size.height))));
}

}  // namespace

SdlSoftwareWindow::SdlSoftwareWindow(SDL_Renderer* renderer, Size renderSize, unsigned workers)
    : renderer_(renderer), picture_(blankPicture(renderSize)), software_(&picture_), format_(windowFormat(renderer)) {
    software_.setIncremental(true);
    software_.setWorkerThreads(workers);
    if (!renderer_) ENG_LOG_ERROR(kTag, "window backend created without an SDL renderer; nothing will be drawn");
}

SdlSoftwareWindow::~SdlSoftwareWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlSoftwareWindow::ensureTexture() {
    if (texture_) return true;
    if (!renderer_) return false;
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, picture_.width, picture_.height);
    if (!texture_ && format_ != SDL_PIXELFORMAT_RGBA32) {
        format_ = SDL_PIXELFORMAT_RGBA32;
        texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, picture_.width, picture_.height);
    }
    if (!texture_) {
        if (!reportedTexture_) ENG_LOG_ERROR(kTag, "could not create the window's streaming texture: %s", SDL_GetError());
        reportedTexture_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer_, picture_.width, picture_.height);
    return true;
}

void SdlSoftwareWindow::show(const raster::PixelBox& changed) {
    if (!ensureTexture()) return;
    if (!changed.empty()) {
        const SDL_Rect rect{changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) == 0) {
            SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGBA32, picture_.at(rect.x, rect.y), picture_.width * 4,
                              format_, pixels, pitch);
            SDL_UnlockTexture(texture_);
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool SdlSoftwareWindow::readPixels(Image& out) const {
    out = picture_;
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

void SdlSoftwareWindow::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    software_.beginFrame(targetSize, clearColor, clear);
}

void SdlSoftwareWindow::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                      const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    software_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void SdlSoftwareWindow::endFrame() { show({0, 0, picture_.width, picture_.height}); }

void SdlSoftwareWindow::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    software_.setFrameOrigin(getFrameOrigin());
    software_.drawFrame(root, targetSize, clearColor);
    int width = 0, height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    const bool resized = width != outputWidth_ || height != outputHeight_;
    outputWidth_ = width;
    outputHeight_ = height;
    raster::PixelBox changed = software_.lastFrameBounds();
    if (changed.empty() && !resized && !showWhole_) {
        ++framesSkipped_;
        return;
    }
    if (showWhole_) changed = {0, 0, picture_.width, picture_.height};
    showWhole_ = false;
    show(changed);
}

}  // namespace eng
