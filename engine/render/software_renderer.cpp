// The software backend at work: a frame is recorded, compared with the last one to find the
// regions to redraw (or all of it), cut into jobs of whole tiles, and each job cleared and drawn
// call by call, on this thread or shared with the tile pool; single calls draw straight away.
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/media/texture.h"
#include "engine/platform/log.h"
#include "engine/render/occlusion.h"
#include "engine/render/tile_pool.h"

namespace eng {
namespace {

constexpr const char* kTag = "render";
// Changed regions are redrawn in whole tiles of this grid; with worker threads a whole frame
// is shared out as rows of tiles, taken one at a time.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;
constexpr size_t kPoolMinimumPixels = 256 * 1024;

raster::PixelBox wholeSurface(const Image& s) { return {0, 0, s.width, s.height}; }

/// The four vertices of a call that draws one quad (bottom-left, bottom-right, top-left,
/// top-right, as drawQuad takes them), or null.
const Vertex* quadVertices(const DrawList& list, const DrawRecord& r) {
    if (r.vertexCount != 4 || r.indexCount != 6) return nullptr;
    const uint16_t* i = list.indices().data() + r.firstIndex;
    const uint16_t base = uint16_t(r.firstVertex - r.baseVertex);
    const uint16_t quadOrder[6] = {0, 1, 2, 2, 1, 3};
    for (int k = 0; k < 6; ++k)
        if (i[k] != base + quadOrder[k]) return nullptr;
    return list.vertices().data() + r.firstVertex;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        ENG_LOG_ERROR(kTag, "software renderer size %dx%d is empty; give it a positive pixel size", width, height);
        return;
    }
    own_ = Image::blank(width, height);
}

SoftwareRenderer::SoftwareRenderer(Image* surface) { setTarget(surface); }

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::setTarget(Image* surface) {
    target_ = surface ? surface : &own_;
    reportedBadSurface_ = false;
    pictureKnown_ = false;
}

void SoftwareRenderer::setIncremental(bool on) {
    incremental_ = on;
    pictureKnown_ = false;
}

void SoftwareRenderer::setWorkerThreads(unsigned workers) {
    if (pool_ && pool_->workers() == workers) return;
    pool_ = workers ? std::make_unique<TilePool>(workers) : nullptr;
}

bool SoftwareRenderer::surfaceUsable() const {
    const Image& s = *target_;
    return s.width > 0 && s.height > 0 && s.pixels.size() == size_t(s.width) * s.height * 4;
}

raster::Mapping SoftwareRenderer::mappingFor(Size targetSize) const {
    const Size target = targetSize.width > 0 && targetSize.height > 0 ? targetSize
                                                                       : Size(float(target_->width), float(target_->height));
    raster::Mapping m;
    m.scaleX = float(target_->width) / target.width;
    m.scaleY = float(target_->height) / target.height;
    m.targetHeight = target.height;
    return m;
}

void SoftwareRenderer::clearBox(Color4B color, const raster::PixelBox& box) {
    const uint8_t rgba[4] = {color.r, color.g, color.b, color.a};
    uint32_t pixel;
    std::memcpy(&pixel, rgba, 4);
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(target_->at(box.x0, y));
        std::fill(row, row + (box.x1 - box.x0), pixel);
    }
}

void SoftwareRenderer::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    targetSize_ = targetSize;
    pictureKnown_ = false;  // drawn into by hand: the next whole frame starts afresh
    if (!surfaceUsable()) {
        if (!reportedBadSurface_) {
            ENG_LOG_ERROR(kTag, "software renderer target %dx%d holds %zu bytes, not width*height*4; nothing is drawn",
                          target_->width, target_->height, target_->pixels.size());
            reportedBadSurface_ = true;
        }
        return;
    }
    if (clear) clearBox(clearColor, wholeSurface(*target_));
}

bool SoftwareRenderer::prepareSetup(const Texture2D* texture, BlendFunc blend, raster::TriangleSetup& setup,
                                    raster::TextureView& view) {
    if (texture && !raster::makeTextureView(texture, view)) return false;  // a texture with no picture shows nothing
    setup.surface = target_;
    setup.texture = texture ? &view : nullptr;
    setup.bilinear = filter_ == SampleFilter::Bilinear;
    setup.path = path_;
    setup.blend = blend;
    setup.blendKind = raster::classifyBlend(blend);
    if (setup.blendKind == raster::BlendKind::Generic &&
        !(raster::isKnownFactor(blend.src) && raster::isKnownFactor(blend.dst))) {
        if (!reportedBadBlend_) {
            ENG_LOG_ERROR(kTag, "unknown blend factors (%u, %u); drawing with the alpha blend instead", blend.src,
                          blend.dst);
            reportedBadBlend_ = true;
        }
        setup.blend = BlendFunc::alpha();
        setup.blendKind = raster::BlendKind::Alpha;
    }
    return true;
}

void SoftwareRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                     const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    if (!vertices || !indices || !surfaceUsable()) return;
    pictureKnown_ = false;
    raster::TriangleSetup setup;
    raster::TextureView view;
    if (!prepareSetup(texture, blend, setup, view)) return;
    setup.mapping = mappingFor(targetSize_);
    const raster::PixelBox clip = wholeSurface(*target_);
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            if (!reportedBadIndices_) {
                ENG_LOG_ERROR(kTag, "triangle index beyond the %zu vertices given; that triangle is skipped",
                              vertexCount);
                reportedBadIndices_ = true;
            }
            continue;
        }
        raster::rasterizeTriangle(setup, clip, vertices[a], vertices[b], vertices[c]);
    }
}

void SoftwareRenderer::drawFrame(Node* root, Size targetSize, Color4B clearColor) {
    list_.record(root, targetSize, clearColor, getFrameOrigin());
    drawList(list_);
}

void SoftwareRenderer::prepare(const DrawList& list, const raster::Mapping& mapping) {
    // Made on this thread before any worker starts: texture views bring their alpha summaries
    // up to date, which must not happen from several threads at once.
    prepared_.resize(list.records().size());
    size_t used = 0;
    for (const DrawRecord& r : list.records()) {
        Prepared& p = prepared_[used];
        p = Prepared{};
        if (!prepareSetup(r.texture, r.blend, p.setup, p.view)) continue;
        p.setup.mapping = mapping;
        p.box = raster::pixelsAround(r.bounds, mapping, target_->width, target_->height);
        if (p.box.empty()) continue;
        p.cover = opaqueCover(list, r, mapping);
        if (const Vertex* quad = quadVertices(list, r))
            p.occluder = raster::makeOccluder(quad, r.texture ? &p.view : nullptr, p.setup.blendKind, mapping,
                                              target_->width, target_->height);
        p.record = &r;
        ++used;
    }
    prepared_.resize(used);
    for (Prepared& p : prepared_) p.setup.texture = p.record->texture ? &p.view : nullptr;
}

bool SoftwareRenderer::findRegions(const DrawList& list, const raster::Mapping& mapping) {
    const FrameShape shape{target_, target_->width, target_->height, list.targetSize(), list.clearColor(), filter_};
    bool partial = incremental_ && list.clears() && diff_.compare(list.records(), dirty_);
    if (!incremental_) diff_.reset();
    partial = partial && pictureKnown_ && shape == lastShape_;
    lastShape_ = shape;
    pictureKnown_ = incremental_ && list.clears();

    jobs_.clear();
    const raster::PixelBox whole = wholeSurface(*target_);
    size_t marked = 0;
    const int columns = (whole.x1 + kTileWidth - 1) / kTileWidth, rows = (whole.y1 + kTileHeight - 1) / kTileHeight;
    if (partial) {
        // Mark the tiles every changed region touches.
        tileMarks_.assign(size_t(columns) * rows, 0);
        for (const Rect& r : dirty_) {
            const raster::PixelBox b = raster::pixelsAround(r, mapping, whole.x1, whole.y1);
            if (b.empty()) continue;
            for (int ty = b.y0 / kTileHeight; ty <= (b.y1 - 1) / kTileHeight; ++ty)
                for (int tx = b.x0 / kTileWidth; tx <= (b.x1 - 1) / kTileWidth; ++tx) {
                    uint8_t& mark = tileMarks_[size_t(ty) * columns + tx];
                    marked += mark == 0;
                    mark = 1;
                }
        }
    }
    // Past half the picture, many short runs cost more than one whole frame of long spans.
    if (!partial || marked * 2 > tileMarks_.size()) {
        if (!pool_) {
            jobs_.push_back(whole);
        } else {
            for (int y = 0; y < whole.y1; y += kTileHeight) jobs_.push_back({0, y, whole.x1, std::min(whole.y1, y + kTileHeight)});
        }
        return true;
    }
    // Each tile row's runs of marked tiles are drawn as one job.
    for (int ty = 0; ty < rows; ++ty) {
        for (int tx = 0; tx < columns;) {
            if (!tileMarks_[size_t(ty) * columns + tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < columns && tileMarks_[size_t(ty) * columns + tx]) ++tx;
            jobs_.push_back(raster::PixelBox{start * kTileWidth, ty * kTileHeight, tx * kTileWidth, (ty + 1) * kTileHeight}
                                .intersect(whole));
        }
    }
    return true;
}

raster::PixelBox SoftwareRenderer::opaqueCover(const DrawList& list, const DrawRecord& r,
                                               const raster::Mapping& mapping) const {
    // An unrotated quad of an untinted opaque picture (or an opaque colour) under the alpha
    // blend, or any quad under the copy blend, sets every pixel it covers without reading it.
    const Vertex* v = quadVertices(list, r);
    if (!v) return {};
    if (!(v[0].position.x == v[2].position.x && v[1].position.x == v[3].position.x &&
          v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y))
        return {};
    for (int k = 0; k < 4; ++k) {
        if (!(std::isfinite(v[k].uv.x) && std::isfinite(v[k].uv.y))) return {};
        if (!(v[k].color == v[0].color)) return {};
    }
    const raster::BlendKind kind = raster::classifyBlend(r.blend);
    const bool opaqueSource = r.texture ? r.texture->isOpaque() && v[0].color == Color4B{} : v[0].color.a == 255;
    if (!(kind == raster::BlendKind::Copy || (kind == raster::BlendKind::Alpha && opaqueSource))) return {};
    // Whole pixels inside the rectangle: their centres lie well inside, away from any edge.
    const float xa = v[0].position.x * mapping.scaleX, xb = v[1].position.x * mapping.scaleX;
    const float ya = (mapping.targetHeight - v[0].position.y) * mapping.scaleY;
    const float yb = (mapping.targetHeight - v[2].position.y) * mapping.scaleY;
    const float limit = float(1 << 19);
    if (!(std::fabs(xa) < limit && std::fabs(xb) < limit && std::fabs(ya) < limit && std::fabs(yb) < limit)) return {};
    const raster::PixelBox inside{int(std::ceil(std::min(xa, xb))), int(std::ceil(std::min(ya, yb))),
                                  int(std::floor(std::max(xa, xb))), int(std::floor(std::max(ya, yb)))};
    return inside.intersect(wholeSurface(*target_));
}

void SoftwareRenderer::drawBox(const DrawList& list, const raster::PixelBox& box) {
    // Whatever lies under the last call that paints the whole box over is never seen.
    size_t first = prepared_.size();
    while (first > 0) {
        const raster::PixelBox& c = prepared_[first - 1].cover;
        if (c.x0 <= box.x0 && c.y0 <= box.y0 && c.x1 >= box.x1 && c.y1 >= box.y1) break;
        --first;
    }
    if (first > 0) --first;
    else if (list.clears()) clearBox(list.clearColor(), box);
    // Then, row by row, what the opaque parts of later calls cover: front to back to learn it,
    // back to front to draw. Each thread keeps its own notes (jobs run on several at once).
    thread_local raster::RowCover cover;
    cover.begin(box.y0, box.y1, prepared_.size());
    for (size_t k = prepared_.size(); k-- > first;) {
        const Prepared& p = prepared_[k];
        if (!p.box.intersect(box).empty()) cover.add(k, p.box.y0, p.box.y1, p.occluder);
    }
    const Vertex* vertices = list.vertices().data();
    const uint16_t* indices = list.indices().data();
    for (size_t k = first; k < prepared_.size(); ++k) {
        const Prepared& p = prepared_[k];
        if (p.box.intersect(box).empty()) continue;
        const DrawRecord& r = *p.record;
        const Vertex* base = vertices + r.baseVertex;
        const raster::RowCut* cut = cover.cutOf(k);
        for (uint32_t i = r.firstIndex, end = r.firstIndex + r.indexCount; i + 3 <= end; i += 3)
            raster::rasterizeTriangle(p.setup, box, base[indices[i]], base[indices[i + 1]], base[indices[i + 2]], cut);
    }
}

void SoftwareRenderer::drawList(const DrawList& list) {
    lastFramePixels_ = 0;
    lastFrameBounds_ = {};
    targetSize_ = list.targetSize();
    if (!surfaceUsable()) {
        beginFrame(list.targetSize(), list.clearColor(), list.clears());  // reports the bad surface once
        return;
    }
    const raster::Mapping mapping = mappingFor(list.targetSize());
    findRegions(list, mapping);
    if (jobs_.empty()) return;
    prepare(list, mapping);
    lastFrameBounds_ = jobs_.front();
    for (const raster::PixelBox& b : jobs_) {
        lastFramePixels_ += size_t(b.x1 - b.x0) * size_t(b.y1 - b.y0);
        lastFrameBounds_ = {std::min(lastFrameBounds_.x0, b.x0), std::min(lastFrameBounds_.y0, b.y0),
                            std::max(lastFrameBounds_.x1, b.x1), std::max(lastFrameBounds_.y1, b.y1)};
    }
    auto drawJob = [&](size_t job) { drawBox(list, jobs_[job]); };
    // Waking the workers costs more than a small region takes to draw.
    if (pool_ && lastFramePixels_ >= kPoolMinimumPixels) pool_->run(jobs_.size(), drawJob);
    else
        for (size_t job = 0; job < jobs_.size(); ++job) drawJob(job);
}

}  // namespace eng
