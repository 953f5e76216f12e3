// The window backend for machines whose SDL renderer draws in software anyway: our own
// rasteriser draws the frame into a picture it keeps (SoftwareWindow), and the changed part goes
// into one streaming texture in the window's own pixel format, which SDL stretches onto the
// window.
#pragma once

#include <cstdint>

#include "engine/render/software_window.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlSoftwareWindow final : public SoftwareWindow {
public:
    /// Draws a picture of renderSize points (one pixel each) through `renderer` (kept by the
    /// host), sharing the drawing with `workers` threads. Destroy it before the SDL renderer.
    SdlSoftwareWindow(SDL_Renderer* renderer, Size renderSize, unsigned workers);
    ~SdlSoftwareWindow() override;

private:
    void show(const raster::PixelBox& changed) override;
    bool outputResized() override;
    bool ensureTexture();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t format_ = 0;  // the window's pixel format, which the texture uses
    int outputWidth_ = 0, outputHeight_ = 0;
    bool reportedTexture_ = false;
};

}  // namespace eng
