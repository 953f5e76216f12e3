// Drawing the frame with our rasteriser and showing it through one streaming SDL texture.
#include "engine/render/sdl_software_window.h"

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/platform/sdl_library.h"

namespace eng {
namespace {

// Shows a picture drawn in memory through SDL. The base class hands over the changed box; the
// matching part of one streaming texture is converted from RGBA and refreshed, then the whole
// texture is stretched onto the window and presented. The texture is made at the first show and
// kept until destruction, and its format must stay in step with the one pixels are converted to.
constexpr const char* kTag = "render";

/// SDL's calls: loaded, as the SDL renderer drawn through exists.
const SdlLibrary& sdl() { return *sdlLibrary(); }

/// The window's own format when it is one SDL converts RGBA into directly, else RGBA.
uint32_t windowFormat(SDL_Renderer* renderer) {
    SDL_Window* window = renderer ? sdl().RenderGetWindow(renderer) : nullptr;
    const uint32_t format = window ? sdl().GetWindowPixelFormat(window) : uint32_t(SDL_PIXELFORMAT_UNKNOWN);
    if (format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) == 32 && !SDL_ISPIXELFORMAT_INDEXED(format))
        return format;
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

SdlSoftwareWindow::SdlSoftwareWindow(SDL_Renderer* renderer, Size renderSize, unsigned workers)
    : SoftwareWindow(renderSize, workers), renderer_(renderer), format_(windowFormat(renderer)) {
    if (!renderer_) ENG_LOG_ERROR(kTag, "window backend created without an SDL renderer; nothing will be drawn");
}

SdlSoftwareWindow::~SdlSoftwareWindow() {
    if (texture_) sdl().DestroyTexture(texture_);
}

bool SdlSoftwareWindow::ensureTexture() {
    if (texture_) return true;
    if (!renderer_) return false;
    texture_ = sdl().CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, picture_.width, picture_.height);
    if (!texture_ && format_ != SDL_PIXELFORMAT_RGBA32) {
        // Stored, not just passed on, because show() converts into format_ and must match the
        // texture really made.
        format_ = SDL_PIXELFORMAT_RGBA32;
        texture_ = sdl().CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, picture_.width, picture_.height);
    }
    if (!texture_) {
        if (!reportedTexture_) ENG_LOG_ERROR(kTag, "could not create the window's streaming texture: %s", sdl().GetError());
        // The texture stays null, so each later show() tries again, but the error is logged once.
        reportedTexture_ = true;
        return false;
    }
    sdl().SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // With a logical size set, the null rectangles given to RenderCopy mean the letterboxed
    // picture area.
    sdl().RenderSetLogicalSize(renderer_, picture_.width, picture_.height);
    return true;
}

void SdlSoftwareWindow::show(const raster::PixelBox& changed) {
    if (!ensureTexture()) return;
    // With nothing changed the texture still holds the last picture, so only the presenting below
    // is repeated.
    if (!changed.empty()) {
        // The box's far edges are exclusive: x0 = 64, x1 = 128 gives a width of 64.
        const SDL_Rect rect{changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (sdl().LockTexture(texture_, &rect, &pixels, &pitch) == 0) {
            sdl().ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGBA32, picture_.at(rect.x, rect.y), picture_.width * 4,
                              format_, pixels, pitch);
            sdl().UnlockTexture(texture_);
        }
    }
    // Clearing also blackens the bars beside the picture, as the buffer's contents are undefined
    // after a present.
    sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl().RenderClear(renderer_);
    sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
    sdl().RenderPresent(renderer_);
}

// Each call stores the size it reads, so a change is reported once; the stored 0x0 makes the first
// real size count as one.
bool SdlSoftwareWindow::outputResized() {
    int width = 0, height = 0;
    if (renderer_) sdl().GetRendererOutputSize(renderer_, &width, &height);
    const bool resized = width != outputWidth_ || height != outputHeight_;
    outputWidth_ = width;
    outputHeight_ = height;
    return resized;
}

}  // namespace eng
