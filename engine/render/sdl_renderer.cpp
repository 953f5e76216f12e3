/*
 * Draws the engine's triangles through an SDL renderer, with the logical size standing in for the
 * surface. drawFrame records a node tree into list_, hashes it and submits it back to this class
 * unless nothing changed since the last submitted frame. beginFrame must come before
 * drawTriangles, because it sets the scale and target height that turn world points into logical
 * pixels. A textured draw goes through textureFor, which creates or refreshes an SDL copy stored
 * on the engine texture, then applyBlend, then the geometry call. The copies watch alive_ through
 * weak pointers, so one that outlives its renderer leaves its SDL handle alone.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "engine/media/texture.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_library.h"

namespace eng {
namespace {

constexpr const char* kTag = "render";

/// SDL's calls: loaded, as the SDL renderer drawn through exists.
const SdlLibrary& sdl() { return *sdlLibrary(); }

// Colours and texture coordinates go to SDL straight from the engine's vertices.
static_assert(sizeof(Color4B) == sizeof(SDL_Color) && offsetof(SDL_Color, r) == offsetof(Color4B, r) &&
              offsetof(SDL_Color, a) == offsetof(Color4B, a));
// The geometry call gets the address of uv.x alone and reads v from the float right after it, so
// Vec2 must stay two packed floats.
static_assert(sizeof(Vec2) == 2 * sizeof(float));

// Both sides must be above zero; a NaN side compares false and is refused too, which keeps it out
// of the divisions in beginFrame.
bool positive(Size s) { return s.width > 0 && s.height > 0; }

// Returns false for a factor outside the list and leaves out unset, so callers must check the
// result before reading it.
bool toSdlFactor(uint32_t factor, SDL_BlendFactor& out) {
    switch (factor) {
        case kBlendZero: out = SDL_BLENDFACTOR_ZERO; return true;
        case kBlendOne: out = SDL_BLENDFACTOR_ONE; return true;
        case kBlendSrcColor: out = SDL_BLENDFACTOR_SRC_COLOR; return true;
        case kBlendOneMinusSrcColor: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR; return true;
        case kBlendSrcAlpha: out = SDL_BLENDFACTOR_SRC_ALPHA; return true;
        case kBlendOneMinusSrcAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA; return true;
        case kBlendDstAlpha: out = SDL_BLENDFACTOR_DST_ALPHA; return true;
        case kBlendOneMinusDstAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA; return true;
        case kBlendDstColor: out = SDL_BLENDFACTOR_DST_COLOR; return true;
        case kBlendOneMinusDstColor: out = SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR; return true;
        default: return false;
    }
}

/// SDL's built-in mode for the common factor pairs, which every SDL renderer supports.
bool standardMode(BlendFunc b, SDL_BlendMode& out) {
    // The two MOD pairs give the same colour: dst * src + 0 and 0 + dst * src. With src 128 and
    // dst 200 both come to about 100.
    if (b == BlendFunc::alpha()) out = SDL_BLENDMODE_BLEND;
    else if (b == BlendFunc::additive()) out = SDL_BLENDMODE_ADD;
    else if (b == BlendFunc{kBlendOne, kBlendZero}) out = SDL_BLENDMODE_NONE;
    else if (b == BlendFunc{kBlendDstColor, kBlendZero} || b == BlendFunc{kBlendZero, kBlendSrcColor}) out = SDL_BLENDMODE_MOD;
    else if (b == BlendFunc{kBlendDstColor, kBlendOneMinusSrcAlpha}) out = SDL_BLENDMODE_MUL;
    else return false;
    // Reached only when a branch above has set out; on false it is still uninitialised in
    // applyBlend, which then composes a mode of its own.
    return true;
}

/// The nearest built-in mode for a renderer without custom blending.
SDL_BlendMode fallbackMode(BlendFunc b) { return b.dst == kBlendOne ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

/// The SDL copy of a texture, kept on the texture itself.
struct SdlRenderer::SdlTexture final : TextureBackendData {
    // Owned by this object and released in its destructor while the renderer that created it is
    // still there.
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t version = 0;  // the texture's version when last uploaded
    std::weak_ptr<const bool> owner;

    ~SdlTexture() override {
        // SDL frees a renderer's textures together with the renderer, so after the owner has
        // expired this handle may already be dangling and must not be destroyed again.
        if (!owner.expired()) sdl().DestroyTexture(texture);
    }
};

// RGBA32 is the starting format because it matches the byte order of Image pixels; it stays in
// force when the renderer is null, the query fails or the first-choice format does not qualify.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size renderSize)
    : renderer_(renderer), renderSize_(renderSize), textureFormat_(SDL_PIXELFORMAT_RGBA32) {
    if (!renderer_) {
        ENG_LOG_ERROR(kTag, "window backend created without an SDL renderer; nothing will be drawn");
        return;
    }
    // Textures go up in the renderer's own first-choice format, so the driver does not convert.
    SDL_RendererInfo info{};
    if (sdl().GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
        const uint32_t preferred = info.texture_formats[0];
        // upload sizes its buffer and pitch at 4 bytes a pixel, so packed 32-bit formats qualify
        // and FOURCC (YUV-like) ones do not. Alpha is required because blending reads it from the
        // texture.
        if (SDL_BITSPERPIXEL(preferred) == 32 && SDL_ISPIXELFORMAT_ALPHA(preferred) && !SDL_ISPIXELFORMAT_FOURCC(preferred))
            textureFormat_ = preferred;
    }
}

// Sends RGBA pixels to the whole texture (null rect) or to one rectangle of it. rgba points at the
// first pixel to send, and pitch is the byte length of a source row, which may be longer than the
// rectangle is wide.
bool SdlRenderer::upload(SDL_Texture* texture, const SDL_Rect* rect, const uint8_t* rgba, int pitch) {
    if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) return sdl().UpdateTexture(texture, rect, rgba, pitch) == 0;
    int width = 0, height = 0;
    if (rect) {
        width = rect->w;
        height = rect->h;
    } else {
        sdl().QueryTexture(texture, nullptr, nullptr, &width, &height);
    }
    // The converted rows are packed tightly, whatever the source pitch. A 10 x 5 region of a
    // 256-wide picture is read with pitch 1024 and written as 200 bytes with pitch 40.
    converted_.resize(size_t(width) * height * 4);
    if (sdl().ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, textureFormat_, converted_.data(),
                          width * 4) != 0)
        return false;
    return sdl().UpdateTexture(texture, rect, converted_.data(), width * 4) == 0;
}

// The SDL renderer is held by plain pointer and is not destroyed here. Letting go of alive_ is
// what tells surviving SdlTexture objects to leave their handles alone.
SdlRenderer::~SdlRenderer() = default;

// The caller passes its own flag, so a failure repeated on each draw logs one line per flag
// instead of flooding the log. Creating and uploading textures share a flag.
void SdlRenderer::reportOnce(bool& reported, const char* what) {
    if (reported) return;
    reported = true;
    ENG_LOG_ERROR(kTag, "%s: %s", what, sdl().GetError());
}

// The picture is renderSize_ when that is set, otherwise the target size, and a missing target
// falls back to the picture. With a 1280 x 720 picture and a 640 x 360 target both scales are 2,
// so world point (100, 50) lands on x = 200, y = (360 - 50) * 2 = 620.
void SdlRenderer::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    if (!renderer_) return;
    const Size picture = positive(renderSize_) ? renderSize_ : targetSize;
    const Size target = positive(targetSize) ? targetSize : picture;
    if (!positive(target)) return;

    const int width = std::max(1, int(std::lround(picture.width)));
    const int height = std::max(1, int(std::lround(picture.height)));
    int currentWidth = 0, currentHeight = 0;
    sdl().RenderGetLogicalSize(renderer_, &currentWidth, &currentHeight);
    // Set only on a change, since SDL recomputes its viewport and scale each time it is called.
    if (currentWidth != width || currentHeight != height) sdl().RenderSetLogicalSize(renderer_, width, height);
    scaleX_ = float(width) / target.width;
    scaleY_ = float(height) / target.height;
    targetHeight_ = target.height;

    if (!clear) return;
    sdl().SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    sdl().RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    // A trailing partial triangle is dropped: 8 indices draw as 6.
    const size_t usedIndices = indexCount - indexCount % 3;
    if (!renderer_ || !vertices || !indices || usedIndices == 0 || vertexCount == 0) return;
    // SDL takes both counts as int, so larger ones would wrap in the casts below.
    if (vertexCount > size_t(INT_MAX) || usedIndices > size_t(INT_MAX)) return;
    if (!verticesFinite(vertices, vertexCount)) return;  // nothing of a call with a NaN is drawn

    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textureFor(*texture);
        // Without its texture the call is skipped; passing null on would draw plain coloured
        // triangles instead.
        if (!sdlTexture) return;
    }
    // World points (y up) to the logical picture's pixels (y down).
    positions_.resize(vertexCount * 2);
    for (size_t i = 0; i < vertexCount; ++i) {
        positions_[2 * i] = vertices[i].position.x * scaleX_;
        positions_[2 * i + 1] = (targetHeight_ - vertices[i].position.y) * scaleY_;
    }
    // Must precede the geometry call, which picks up the blend mode in force at that moment.
    applyBlend(sdlTexture, blend);
    const int stride = int(sizeof(Vertex));
    int rc = sdl().RenderGeometryRaw(renderer_, sdlTexture, positions_.data(), int(2 * sizeof(float)),
                                   reinterpret_cast<const SDL_Color*>(&vertices[0].color), stride,
                                   &vertices[0].uv.x, stride, int(vertexCount), indices, int(usedIndices),
                                   int(sizeof(uint16_t)));
    if (rc != 0) reportOnce(reportedGeometry_, "drawing triangles failed (an index beyond the vertices?)");
}

void SdlRenderer::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    list_.record(root, targetSize, clearColor, getFrameOrigin());
    // The output size is compared along with the hash, because a resized window needs redrawing
    // even when the scene is the same.
    int width = 0, height = 0;
    if (renderer_) sdl().GetRendererOutputSize(renderer_, &width, &height);
    const uint64_t hash = list_.frameHash();
    // A hash of 0 doubles as "nothing drawn yet", so a frame hashing to 0 is submitted rather than
    // skipped.
    if (hash == lastFrameHash_ && width == lastOutputWidth_ && height == lastOutputHeight_ && lastFrameHash_ != 0) {
        ++framesSkipped_;
        return;
    }
    lastFrameHash_ = hash;
    lastOutputWidth_ = width;
    lastOutputHeight_ = height;
    list_.submit(*this);
}

void SdlRenderer::endFrame() {
    if (renderer_) sdl().RenderPresent(renderer_);
}

void SdlRenderer::applyBlend(SDL_Texture* texture, BlendFunc blend) {
    // SDL takes the blend mode from the texture for textured geometry and from the renderer's draw
    // state otherwise, so the mode goes to whichever this draw will use.
    auto set = [&](SDL_BlendMode mode) {
        return (texture ? sdl().SetTextureBlendMode(texture, mode) : sdl().SetRenderDrawBlendMode(renderer_, mode)) == 0;
    };
    SDL_BlendMode mode;
    if (standardMode(blend, mode)) {
        set(mode);
        return;
    }

    SDL_BlendFactor src, dst;
    if (!toSdlFactor(blend.src, src) || !toSdlFactor(blend.dst, dst)) {
        if (!reportedBlend_) {
            ENG_LOG_ERROR(kTag, "unknown blend factors (%u, %u); drawing with the alpha blend instead", blend.src,
                          blend.dst);
            reportedBlend_ = true;
        }
        set(SDL_BLENDMODE_BLEND);
        return;
    }
    if (!customBlendUnsupported_) {
        // A source weighted by its own alpha adds that alpha once, as in the software backend.
        const SDL_BlendFactor srcAlpha = blend.src == kBlendSrcAlpha ? SDL_BLENDFACTOR_ONE : src;
        // With source alpha 128 over an empty destination, a factor of one stores alpha 128;
        // weighting it by itself would store about 64.
        mode = sdl().ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, srcAlpha, dst, SDL_BLENDOPERATION_ADD);
        if (set(mode)) return;
        // Remembered for the renderer's lifetime, so later draws go straight to the fallback
        // without another failed attempt or warning.
        customBlendUnsupported_ = true;
        ENG_LOG_WARN(kTag, "this SDL renderer has no custom blending (%s); using the nearest built-in blend",
                     sdl().GetError());
    }
    set(fallbackMode(blend));
}

SDL_Texture* SdlRenderer::textureFor(const Texture2D& texture) {
    const Image& image = texture.getImage();
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return nullptr;
    // Uploading refreshes this backend's copy; the picture itself does not change.
    Texture2D& cached = const_cast<Texture2D&>(texture);
    // The cast yields null for data of another type, and the owner check refuses a copy made by a
    // different SdlRenderer; both cases lead to a new texture, as does a changed picture size.
    auto* data = dynamic_cast<SdlTexture*>(texture.getBackendData());
    const bool reusable = data && data->owner.lock() == alive_ && data->width == image.width &&
                          data->height == image.height;
    const int pitch = image.width * 4;
    if (!reusable) {
        SDL_Texture* created =
            sdl().CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!created) {
            reportOnce(reportedTexture_, "could not create an SDL texture (picture too large for this renderer?)");
            return nullptr;
        }
        auto fresh = std::make_unique<SdlTexture>();
        fresh->texture = created;
        fresh->width = image.width;
        fresh->height = image.height;
        fresh->owner = alive_;
        // Taken before the move below empties fresh; the pointer stays usable because the texture
        // now holds the object.
        data = fresh.get();
        cached.setBackendData(std::move(fresh));
        if (!upload(created, nullptr, image.pixels.data(), pitch))
            reportOnce(reportedTexture_, "uploading a texture failed");
    } else if (PixelRect dirty = texture.getDirtyRect(); !dirty.empty()) {
        // The dirty rectangle is clipped to the picture: x = -4 with width 10 becomes columns 0 to
        // 5, six wide. If nothing is left, no upload happens.
        const int x0 = std::max(0, dirty.x), y0 = std::max(0, dirty.y);
        const int x1 = std::min(image.width, dirty.x + dirty.width), y1 = std::min(image.height, dirty.y + dirty.height);
        if (x0 < x1 && y0 < y1) {
            const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            if (!upload(data->texture, &rect, image.at(x0, y0), pitch))
                reportOnce(reportedTexture_, "uploading a changed texture region failed");
        }
    } else if (data->version != texture.getVersion()) {
        // Changed, but its dirty rectangle was taken by someone else: upload it all.
        if (!upload(data->texture, nullptr, image.pixels.data(), pitch))
            reportOnce(reportedTexture_, "uploading a texture failed");
    }
    // Done after the branches above, which still need the rectangle and the old version to decide
    // what to upload.
    cached.clearDirtyRect();
    data->version = texture.getVersion();
    return data->texture;
}

// Replaces out only on success; a failure leaves the caller's image as it was.
bool SdlRenderer::readPixels(Image& out) {
    if (!renderer_) return false;
    // Without the logical size the viewport is the whole window, read pixel for pixel.
    int logicalWidth = 0, logicalHeight = 0;
    sdl().RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    sdl().RenderSetLogicalSize(renderer_, 0, 0);
    int width = 0, height = 0;
    bool ok = sdl().GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0;
    Image picture;
    if (ok) {
        picture = Image::blank(width, height);
        ok = sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), width * 4) == 0;
    }
    // Restored on failure as well, so later draws keep the scale that beginFrame set up.
    sdl().RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
    if (!ok) {
        ENG_LOG_ERROR(kTag, "reading the window's pixels failed: %s", sdl().GetError());
        return false;
    }
    // What the player sees is opaque, whatever the window buffer keeps in its alpha.
    for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    out = std::move(picture);
    return true;
}

}  // namespace eng
