// One entry point per reader of outside input, taking raw bytes as a damaged or hostile file
// would give them. The libFuzzer targets (fuzz/) call them with generated inputs; the replay
// test calls them with every input that once broke a reader, kept beside this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

using Feed = void (*)(const uint8_t* data, size_t size);

/// Scene files: parsed, and built into a node tree when they parse.
void feedSceneFile(const uint8_t* data, size_t size);
/// Skeleton files: parsed, and every animation posed at a few moments.
void feedSkeleton(const uint8_t* data, size_t size);
/// Texture-atlas files of skeletons.
void feedAtlas(const uint8_t* data, size_t size);
/// Particle files: parsed, the embedded picture decoded, a system run for a few frames.
void feedParticle(const uint8_t* data, size_t size);
/// Bitmap fonts: parsed and a text laid out.
void feedBitmapFont(const uint8_t* data, size_t size);
/// Pictures (PNG, JPEG).
void feedPicture(const uint8_t* data, size_t size);
/// The saved-state store file.
void feedStoreFile(const uint8_t* data, size_t size);
/// Scripts of headless runs.
void feedScript(const uint8_t* data, size_t size);

struct Reader {
    const char* name;  ///< also the folder of its inputs and the fuzz target's suffix
    Feed feed;
};

/// Every reader, by name.
const std::vector<Reader>& readers();

}  // namespace fuzzing
