/*
 * Opens the mixer library at run time and fills a table of function pointers by symbol name.
 * mixerLibrary() runs load() once and keeps its answer, and a single missing symbol makes that
 * answer null, so callers get either a complete table or none.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Fn is deduced from the table field, and dlsym cannot check it: the field's type must match the
// library's own declaration.
template <class Fn>
bool resolve(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out) ENG_LOG_ERROR("audio", "%s has no %s; running without sound", kLibrary, name);
    return out != nullptr;
}

// The chain stops at the first missing symbol, which gives one log line. A field added to the
// table needs its resolve here, or it stays null.
bool resolveAll(void* handle, MixerLibrary& m) {
    return resolve(handle, "Mix_OpenAudio", m.OpenAudio) && resolve(handle, "Mix_CloseAudio", m.CloseAudio) &&
           resolve(handle, "Mix_Init", m.Init) && resolve(handle, "Mix_Quit", m.Quit) &&
           resolve(handle, "Mix_AllocateChannels", m.AllocateChannels) &&
           resolve(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW) && resolve(handle, "Mix_FreeChunk", m.FreeChunk) &&
           resolve(handle, "Mix_LoadMUS", m.LoadMUS) && resolve(handle, "Mix_FreeMusic", m.FreeMusic) &&
           resolve(handle, "Mix_PlayMusic", m.PlayMusic) && resolve(handle, "Mix_HaltMusic", m.HaltMusic) &&
           resolve(handle, "Mix_PauseMusic", m.PauseMusic) && resolve(handle, "Mix_ResumeMusic", m.ResumeMusic) &&
           resolve(handle, "Mix_PausedMusic", m.PausedMusic) && resolve(handle, "Mix_PlayingMusic", m.PlayingMusic) &&
           resolve(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
           resolve(handle, "Mix_HaltChannel", m.HaltChannel) && resolve(handle, "Mix_Playing", m.Playing) &&
           resolve(handle, "Mix_Volume", m.Volume) && resolve(handle, "Mix_SetPanning", m.SetPanning) &&
           resolve(handle, "Mix_GetChunk", m.GetChunk);
}

const MixerLibrary* load() {
    static MixerLibrary library;
    // RTLD_NOW binds the library's own references here, so a broken installation fails at this
    // point and not in a later call. RTLD_LOCAL keeps its symbols out of the lookups of other
    // libraries.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ENG_LOG_ERROR("audio", "cannot load %s (%s); running without sound", kLibrary, dlerror());
        return nullptr;
    }
    // The library stays loaded for the life of the process, as a linked one would.
    return resolveAll(handle, library) ? &library : nullptr;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    // A function-local static is initialised once, even with several threads, and a null result is
    // kept too.
    static const MixerLibrary* library = load();
    return library;
}

}  // namespace eng
