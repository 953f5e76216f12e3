// The peer twin of a software-drawn frame: a recorded draw list replayed through SDL's own
// software renderer (SDL_CreateSoftwareRenderer over a surface in SDL's fastest format, each
// quad one SDL_RenderCopyEx), so both draw the same sprites into the same pixel count.
#pragma once

#include <map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bench {

class SdlReplay {
public:
    /// A surface of width x height pixels and SDL's software renderer over it.
    SdlReplay(int width, int height);
    ~SdlReplay();
    SdlReplay(const SdlReplay&) = delete;
    SdlReplay& operator=(const SdlReplay&) = delete;

    /// Uploads the list's textures once (not part of a replay).
    void prepare(const eng::DrawList& list);
    /// Clears the surface and draws the list's calls, waiting until SDL has drawn them.
    void replay(const eng::DrawList& list);

private:
    SDL_Texture* textureFor(const eng::Texture2D* texture);
    void drawQuad(const eng::DrawRecord& r, const eng::Vertex* v, SDL_Texture* texture);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1, height_ = 0;
    std::map<const eng::Texture2D*, SDL_Texture*> textures_;
};

}  // namespace bench
