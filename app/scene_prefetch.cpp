/*
 * Turns a view's file names into a list of pictures, hands it to the texture cache for early
 * decoding, and learns from each build what to ask for next time. For one view the order is start,
 * beforeBuild, the build itself, then afterBuild, since the notes taken between the last two
 * become the list that the next start reads.
 */
#include "app/scene_prefetch.h"

#include "app/mivo_view_factory.h"
#include "engine/core/engine.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_reader.h"

namespace {
/// Whether the file is a single picture rather than a scene file.
bool isPicture(const std::string& file) {
    return file.ends_with(".png") || file.ends_with(".jpg") || file.ends_with(".jpeg");
}
}  // namespace

std::vector<std::string> ScenePrefetch::picturesOf(eng::Engine& engine, const std::vector<std::string>& files) {
    std::vector<std::string> pictures;
    for (const std::string& file : files) {
        if (isPicture(file)) {
            pictures.push_back(file);
            continue;
        }
        for (std::string& picture : engine.sceneReader().listPictures(file)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

void ScenePrefetch::start(const MivoViewFactory& views, const std::string& viewName) {
    std::vector<std::string> pictures = picturesOf(engine_, views.getPrefetchFiles(viewName));
    // A first visit has no entry here. Later, 3 named and 5 remembered pictures give a list of 8,
    // even if some are in both.
    if (auto it = lastBuilt_.find(viewName); it != lastBuilt_.end())
        pictures.insert(pictures.end(), it->second.begin(), it->second.end());
    engine_.textures().prefetch(pictures);
    ENG_LOG_DEBUG("scenes", "%s: %zu pictures named, %zu decoding ahead", viewName.c_str(), pictures.size(),
                  engine_.textures().prefetchedCount());
}

void ScenePrefetch::prefetchFiles(eng::Engine& engine, const std::vector<std::string>& files) {
    engine.textures().prefetch(picturesOf(engine, files));
}

void ScenePrefetch::beforeBuild() { engine_.textures().startNoting(); }

void ScenePrefetch::afterBuild(const std::string& viewName) {
    eng::TextureCache* textures = &engine_.textures();
    // Replaces the older list, so a picture the latest build did not ask for is forgotten.
    lastBuilt_[viewName] = textures->stopNoting();
    textures->dropPrefetched();
}
