// Loads one skeleton and one atlas and builds displays of them. Each owner (a view) keeps its
// own factory, so the data lives exactly as long as that owner and no two owners share it;
// displays keep the data they were built from alive on their own.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/media/texture.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas_data.h"

namespace eng {

class ArmatureDisplay;
class Engine;
class FileUtils;

class SkeletonFactory {
public:
    /// A factory reading files through the engine's file utilities and textures.
    explicit SkeletonFactory(Engine& engine) : engine_(engine) {}

    /// Reads a skeleton file (through the search paths), replacing the one held. False after
    /// one error line when it cannot be read; the factory then holds no skeleton.
    bool loadSkeleton(const std::string& file);
    /// Reads an atlas file and its picture, which its imagePath names beside it. False after
    /// one error line; the factory then holds no atlas.
    bool loadAtlas(const std::string& file);
    /// Drops the loaded data (displays already built keep theirs).
    void clear();

    std::shared_ptr<const SkeletonData> getSkeleton() const { return skeleton_; }
    std::shared_ptr<const TextureAtlasData> getAtlas() const { return atlas_; }
    Texture2D* getAtlasTexture() const { return texture_.get(); }

    /// A new display of an armature of the loaded skeleton (autoreleased), showing the atlas
    /// pictures. Null (after one error line) without a skeleton or such an armature.
    ArmatureDisplay* buildArmatureDisplay(int armatureIndex = 0) const;

private:
    FileUtils& files() const;

    Engine& engine_;
    std::shared_ptr<const SkeletonData> skeleton_;
    std::shared_ptr<const TextureAtlasData> atlas_;
    RefPtr<Texture2D> texture_;
};

}  // namespace eng
