// The readers' fuzzing entry points: each turns bytes into the reader's input and runs it as
// far as the game would (parse, then build, pose, lay out or run what parsed), leaving nothing
// behind for the next input.
#include "tests/fuzz-inputs/reader_feeds.h"

#include <string_view>

#include "engine/core/ref.h"
#include "engine/media/bmfont.h"
#include "engine/media/image.h"
#include "engine/media/particle_config.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "engine/platform/store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"
#include "engine/skeleton/atlas_json.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_json.h"
#include "hosts/common/script.h"

namespace fuzzing {
namespace {

// The size is passed along, so zero bytes inside the input are kept and no terminator is needed.
std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Frees the objects a feed left in the current pool, which would otherwise pile up from one input
// to the next. Call it after the last use of such objects.
void dropAutoreleased() { eng::AutoreleasePool::current()->drain(); }

}  // namespace

void feedSceneFile(const uint8_t* data, size_t size) {
    auto scene = eng::parseSceneFile(std::string_view(reinterpret_cast<const char*>(data), size));
    // The built tree is not kept; building it without trouble is the whole check.
    if (scene) eng::buildSceneNode(scene->root);
    dropAutoreleased();
}

void feedSkeleton(const uint8_t* data, size_t size) {
    auto skeleton = eng::parseSkeletonData(text(data, size), "fuzz_ske.json");
    if (!skeleton) return;
    for (const eng::Armature& armature : skeleton->armatures) {
        // Posing without an animation first means an armature that has none is still evaluated.
        // One with two animations is posed 1 + 2 * 3 = 7 times.
        eng::evaluatePose(armature, nullptr, 0, 1);
        for (const eng::SkeletonAnimation& animation : armature.animations)
            for (float t : {0.0f, 0.37f, 5.0f}) eng::evaluatePose(armature, &animation, t, -1);
    }
}

void feedAtlas(const uint8_t* data, size_t size) { (void)eng::parseTextureAtlasData(text(data, size), "fuzz_tex.json"); }

void feedParticle(const uint8_t* data, size_t size) {
    auto config = eng::parseParticleConfig(text(data, size));
    if (!config) return;
    config->textureFileName.clear();  // only what the file itself holds
    eng::Image picture = eng::loadParticleTexture(*config, "fuzz.plist", nullptr);
    eng::ParticleSystem* system = eng::ParticleSystem::createWithConfig(*config, nullptr);
    // Creation may yield null, so the run is skipped then, but the pool is still drained. No scene
    // holds the system, so it is entered and exited by hand around 30 steps, half a second in all.
    if (system) {
        system->onEnter();
        for (int frame = 0; frame < 30; ++frame) system->update(1.0f / 60.0f);
        system->onExit();
    }
    dropAutoreleased();
}

void feedBitmapFont(const uint8_t* data, size_t size) {
    auto font = eng::parseBMFont(text(data, size), "fuzz.fnt");
    // The sample has a space, digits, a line break and a two-byte UTF-8 letter, so layout meets
    // more than plain letters.
    if (font) eng::layoutText(*font, std::string_view("Tessaluna 0123\nab\xc3\xa9"));
}

void feedPicture(const uint8_t* data, size_t size) {
    (void)eng::decodeImage(std::vector<uint8_t>(data, data + size));
}

void feedStoreFile(const uint8_t* data, size_t size) {
    (void)eng::KeyValueStore::parseValues(std::string_view(reinterpret_cast<const char*>(data), size));
}

void feedScript(const uint8_t* data, size_t size) {
    (void)hosts::parseScript(text(data, size));
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A new feed must be added here too, or code that walks this list will not run it.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"scene", feedSceneFile},   {"skeleton", feedSkeleton}, {"atlas", feedAtlas},
        {"particle", feedParticle}, {"bmfont", feedBitmapFont}, {"picture", feedPicture},
        {"store", feedStoreFile},   {"script", feedScript},
    };
    return all;
}

}  // namespace fuzzing
