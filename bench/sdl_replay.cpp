// Replaying a draw list through SDL's software renderer: quads become SDL_RenderCopyEx calls
// (source rectangle from the texture coordinates, angle and flips from the corners), flat
// quads filled rectangles, anything else SDL_RenderGeometry.
#include "bench/sdl_replay.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/media/texture.h"

namespace bench {
namespace {

// Blend pairs other than additive and one/zero fall through to SDL's ordinary alpha blend, so a
// new blend mode in the engine needs its own case here.
SDL_BlendMode sdlBlend(eng::BlendFunc b) {
    if (b == eng::BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    if (b == eng::BlendFunc{eng::kBlendOne, eng::kBlendZero}) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

// When either creation fails, renderer_ stays null, and prepare and replay then return without
// drawing.
SdlReplay::SdlReplay(int width, int height) {
    // ARGB8888 is the format SDL's own blitters are fastest in.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

// The order matters: the textures belong to the renderer and the renderer draws into the surface,
// so each is destroyed before what it depends on.
SdlReplay::~SdlReplay() {
    for (auto& [texture, sdl] : textures_) SDL_DestroyTexture(sdl);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Textures are cached by the engine texture's address and uploaded on first use, so later changes
// to its pixels are not picked up.
SDL_Texture* SdlReplay::textureFor(const eng::Texture2D* texture) {
    auto it = textures_.find(texture);
    if (it != textures_.end()) return it->second;
    const eng::Image& image = texture->getImage();
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (sdl) {
        std::vector<uint8_t> argb(image.pixels.size());
        // RGBA32 names the byte order in memory while ARGB8888 is a packed 32-bit value. Both take
        // four bytes a pixel, so the converted picture fits a buffer of the same size.
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
        SDL_UpdateTexture(sdl, nullptr, argb.data(), image.width * 4);
    }
    // A failed creation is stored as null too, so it is not tried again for every record that uses
    // the texture.
    textures_[texture] = sdl;
    return sdl;
}

// Has to run before replay, which relies on the scales and height set here. A 960 pixel wide
// surface for a 480 point wide target gives scaleX_ = 2.
void SdlReplay::prepare(const eng::DrawList& list) {
    if (!renderer_) return;
    scaleX_ = float(surface_->w) / list.targetSize().width;
    scaleY_ = float(surface_->h) / list.targetSize().height;
    height_ = list.targetSize().height;
    for (const eng::DrawRecord& r : list.records())
        if (r.texture) textureFor(r.texture);
}

void SdlReplay::drawQuad(const eng::DrawRecord& r, const eng::Vertex* v, SDL_Texture* texture) {
    // Corners: bottom-left, bottom-right, top-left, top-right, in world points (y up).
    auto px = [&](const eng::Vertex& p) { return SDL_FPoint{p.position.x * scaleX_, (height_ - p.position.y) * scaleY_}; };
    const SDL_FPoint bl = px(v[0]), br = px(v[1]), tl = px(v[2]), tr = px(v[3]);
    // Edge lengths stay the same however the quad is turned, so they give the size of the
    // unrotated rectangle.
    const float w = std::hypot(br.x - bl.x, br.y - bl.y), h = std::hypot(bl.x - tl.x, bl.y - tl.y);
    // With y pointing down a positive angle turns clockwise, which is how SDL counts its degrees.
    const double angle = std::atan2(br.y - bl.y, br.x - bl.x) * 180.0 / M_PI;
    // SDL turns the picture about the centre of dst, so dst sits around the midpoint of the quad's
    // diagonal. Corners bl (10, 40) and tr (30, 20) give centre (20, 30) and, at 20 x 20, dst (10,
    // 20, 20, 20).
    const SDL_FRect dst{(bl.x + tr.x) / 2 - w / 2, (bl.y + tr.y) / 2 - h / 2, w, h};
    const eng::Color4B c = v[0].color;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(r.blend));
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = v[0].uv.x, u1 = v[1].uv.x, vTop = v[2].uv.y, vBottom = v[0].uv.y;
    // A source rectangle cannot have a negative size, so mirrored coordinates become a positive
    // rectangle and a flip: u0 = 0.75 and u1 = 0.25 on a 64 pixel wide texture give x = 16, width
    // 32 and a horizontal flip.
    const SDL_Rect src{int(std::lround(std::min(u0, u1) * float(tw))), int(std::lround(std::min(vTop, vBottom) * float(th))),
                       int(std::lround(std::fabs(u1 - u0) * float(tw))), int(std::lround(std::fabs(vBottom - vTop) * float(th)))};
    const int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
    // Blend mode and colour are state of the texture, which other quads share, so they are set
    // again for each quad.
    SDL_SetTextureBlendMode(texture, sdlBlend(r.blend));
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
}

void SdlReplay::replay(const eng::DrawList& list) {
    if (!renderer_) return;
    const eng::Color4B clear = list.clearColor();
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    const auto& vertices = list.vertices();
    for (const eng::DrawRecord& r : list.records()) {
        SDL_Texture* texture = r.texture ? textureFor(r.texture) : nullptr;
        // A null texture means a flat quad to drawQuad, so a record whose upload failed is skipped
        // rather than drawn as a solid rectangle.
        if (r.texture && !texture) continue;
        // Quads (four corners, two triangles each) are what sprites, labels and particles draw.
        if (r.vertexCount % 4 == 0 && r.indexCount == r.vertexCount / 4 * 6) {
            // The corners are read straight from the vertices, four at a time, without the
            // indices, so they must lie in the order drawQuad expects.
            for (uint32_t q = 0; q < r.vertexCount; q += 4) drawQuad(r, &vertices[r.firstVertex + q], texture);
            continue;
        }
        // Other shapes are unrolled through the indices into a plain triangle list, with the
        // colour carried by each vertex.
        std::vector<SDL_Vertex> sdl;
        for (uint32_t i = 0; i < r.indexCount; ++i) {
            const eng::Vertex& p = vertices[r.baseVertex + list.indices()[r.firstIndex + i]];
            sdl.push_back({{p.position.x * scaleX_, (height_ - p.position.y) * scaleY_},
                           {p.color.r, p.color.g, p.color.b, p.color.a},
                           {p.uv.x, p.uv.y}});
        }
        if (texture) SDL_SetTextureBlendMode(texture, sdlBlend(r.blend));
        SDL_RenderGeometry(renderer_, texture, sdl.data(), int(sdl.size()), nullptr, 0);
    }
    // SDL may only queue the calls above; the flush makes it carry them out, so a timed replay
    // includes the drawing itself.
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
