/*
 * Resolves the mixer's functions by name into one static table, which is handed out only when
 * every lookup succeeded.
 */
#include "engine/audio/mixer_library.h"

#include "engine/platform/dynamic_library.h"

namespace eng {
namespace {

const MixerLibrary* load() {
    static MixerLibrary library;
    const DynamicLibrary mixer({.file = "libSDL2_mixer-2.0.so.0", .logTag = "audio", .without = "running without sound"});
    if (!mixer.isOpen()) return nullptr;
    bool all = true;
// resolve() stands left of && so one missing name does not skip the lookups after it.
#define ENG_MIXER_RESOLVE(name) all = mixer.resolve("Mix_" #name, library.name) && all;
    ENG_MIXER_CALLS(ENG_MIXER_RESOLVE)
#undef ENG_MIXER_RESOLVE
    return all ? &library : nullptr;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* library = load();
    return library;
}

}  // namespace eng
