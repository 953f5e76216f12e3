/*
 * Keeps the results of two separate loads, a skeleton and an atlas with its picture, and hands
 * them together to ArmatureDisplay::create. Each load empties its own fields before reading and
 * fills them after its last check, so a failed load leaves them empty instead of holding the
 * earlier data. The loads may come in either order; buildArmatureDisplay passes on whatever is
 * held at that moment, so it comes after them.
 */
#include "engine/skeleton/skeleton_factory.h"

#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/log.h"
#include "engine/skeleton/armature_display.h"
#include "engine/skeleton/atlas_json.h"
#include "engine/skeleton/skeleton_json.h"

namespace eng {
namespace {

constexpr const char* kTag = "skeleton";

/// The atlas picture's path: imagePath taken relative to the folder the atlas file was found in.
std::string picturePathBeside(const std::string& atlasFullPath, const std::string& imagePath) {
    // An absolute path stands as it is. With the atlas at /res/ui/hero_tex.json, "hero.png"
    // becomes /res/ui/hero.png.
    if (!imagePath.empty() && imagePath[0] == '/') return imagePath;
    return (std::filesystem::path(atlasFullPath).parent_path() / imagePath).string();
}

}  // namespace

FileUtils& SkeletonFactory::files() const { return engine_.director().getFileUtils(); }

bool SkeletonFactory::loadSkeleton(const std::string& file) {
    skeleton_.reset();
    Result<SkeletonData> data = loadSkeletonData(files(), file);
    if (!data) {
        ENG_LOG_ERROR(kTag, "%s", data.status().message().c_str());
        return false;
    }
    skeleton_ = std::make_shared<const SkeletonData>(std::move(*data));
    return true;
}

bool SkeletonFactory::loadAtlas(const std::string& file) {
    atlas_.reset();
    // The texture goes with the atlas, so the rectangles of one file cannot be paired with the
    // picture of another.
    texture_ = {};
    Result<TextureAtlasData> data = loadTextureAtlasData(files(), file);
    if (!data) {
        ENG_LOG_ERROR(kTag, "%s", data.status().message().c_str());
        return false;
    }
    // The file may be found through a search path, so its folder is known only from the full path.
    std::string picture = picturePathBeside(files().fullPathForFilename(file), data->imagePath);
    if (!files().isFileExist(picture)) {
        ENG_LOG_ERROR(kTag, "%s: its picture \"%s\" is not beside it (looked for %s); put the picture there",
                      file.c_str(), data->imagePath.c_str(), picture.c_str());
        return false;
    }
    Texture2D* texture = engine_.textures().addImage(picture);
    if (!texture) return false;  // the texture cache has said why
    texture_ = texture;
    atlas_ = std::make_shared<const TextureAtlasData>(std::move(*data));
    return true;
}

void SkeletonFactory::clear() {
    skeleton_.reset();
    atlas_.reset();
    texture_ = {};
}

ArmatureDisplay* SkeletonFactory::buildArmatureDisplay(int armatureIndex) const {
    return ArmatureDisplay::create(skeleton_, atlas_, texture_.get(), armatureIndex);
}

}  // namespace eng
