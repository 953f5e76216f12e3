#include "engine/scene/scene_reader.h"

#include <unordered_set>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"

namespace eng {
namespace {
void collectPictures(const SceneNodeDef& def, std::unordered_set<std::string>& seen, std::vector<std::string>& out) {
    if (!def.picture.empty() && (def.type == SceneNodeType::Sprite || def.type == SceneNodeType::LoadingBar) &&
        seen.insert(def.picture).second)
        out.push_back(def.picture);
    for (const SceneNodeDef& child : def.children) collectPictures(child, seen, out);
}
}

SceneReader& Engine::sceneReader() { return service<SceneReader>(); }

SceneReader::SceneReader(Engine& engine) : files_(engine.director().getFileUtils()) {}

void SceneReader::reportOnce(const std::string& file, const std::string& problem) {
    if (reported_.insert(file).second)
        ENG_LOG_ERROR("scene", "scene file '%s': %s; it loads as an empty node", file.c_str(), problem.c_str());
}

std::shared_ptr<const SceneFileData> SceneReader::load(const std::string& file) {
    const FileUtils& files = files_;
    const std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "not found in the asset search paths");
        return nullptr;
    }
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::shared_ptr<const SceneFileData> data;
    if (std::optional<std::string> text = files.readText(path); !text) {
        reportOnce(file, "could not be read");
    } else {
        if (Result<SceneFileData> parsed = parseSceneFile(*text)) {
            parsed->file = file;
            data = std::make_shared<const SceneFileData>(std::move(parsed.value()));
        } else {
            reportOnce(file, parsed.status().message());
        }
    }
    cache_[path] = data;
    return data;
}

Node* SceneReader::createNode(const std::string& file) {
    std::shared_ptr<const SceneFileData> data = load(file);
    Node* node = data ? buildSceneNode(data->root) : nullptr;
    return node ? node : Node::create();
}

TimelineAction* SceneReader::createTimeline(const std::string& file, bool loop) {
    std::shared_ptr<const SceneFileData> data = load(file);
    if (!data || !data->hasTimeline()) return nullptr;
    return TimelineAction::create(std::move(data), loop);
}

std::vector<std::string> SceneReader::listPictures(const std::string& file) {
    std::vector<std::string> pictures;
    std::shared_ptr<const SceneFileData> data = load(file);
    if (!data) return pictures;
    std::unordered_set<std::string> seen;
    collectPictures(data->root, seen, pictures);
    return pictures;
}

}  // namespace eng
