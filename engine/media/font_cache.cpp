/*
 * Parses each font file once and shares the result by resolved path, so names leading to the same
 * file get the same font. Failures are logged but not stored, so a later ask tries the file again.
 */
#include "engine/media/font_cache.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace eng {

FontCache& Engine::fonts() { return service<FontCache>(); }

FontCache::FontCache(Engine& engine) : files_(engine.director().getFileUtils()) {}

std::shared_ptr<const BMFontData> FontCache::get(const std::string& name) {
    const std::string path = name.empty() ? std::string() : files_.fullPathForFilename(name);
    if (auto it = fonts_.find(path); !path.empty() && it != fonts_.end()) return it->second;
    Result<BMFontData> font = name.empty() ? Result<BMFontData>(StatusCode::NotFound, "a label was given no font file")
                                           : loadBMFont(files_, name);
    if (!font) {
        // The insert succeeds just the first time a name fails, which keeps repeated asks from
        // flooding the log.
        if (reported_.insert(name).second) {
            ENG_LOG_ERROR("label", "%s; its labels draw nothing", font.status().message().c_str());
        }
        return nullptr;
    }
    auto shared = std::make_shared<const BMFontData>(std::move(font.value()));
    fonts_[path] = shared;
    return shared;
}

}  // namespace eng
