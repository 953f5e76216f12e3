#include "engine/platform/sdl_library.h"

#include <dlfcn.h>

#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

template <class Fn>
bool resolve(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out) ENG_LOG_ERROR("platform", "%s has no %s; no window or sound through SDL", kLibrary, name);
    return out != nullptr;
}

const SdlLibrary* load() {
    static SdlLibrary library;
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ENG_LOG_ERROR("platform", "cannot load %s (%s); no window or sound through SDL", kLibrary, dlerror());
        return nullptr;
    }
    // The library stays loaded for the life of the process, as a linked one would.
    bool all = true;
#define ENG_SDL_RESOLVE(name) all = resolve(handle, "SDL_" #name, library.name) && all;
    ENG_SDL_CALLS(ENG_SDL_RESOLVE)
#undef ENG_SDL_RESOLVE
    return all ? &library : nullptr;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* library = load();
    return library;
}

}  // namespace eng
