/*
 * Resolves the SDL calls into one static table that lives as long as the process.
 */
#include "engine/platform/sdl_library.h"

#include "engine/platform/dynamic_library.h"

namespace eng {
namespace {

const SdlLibrary* load() {
    static SdlLibrary library;
    const DynamicLibrary sdl({.file = "libSDL2-2.0.so.0", .logTag = "platform", .without = "no window or sound through SDL"});
    if (!sdl.isOpen()) return nullptr;
    bool all = true;
// resolve stands before && so that it still runs, and logs, after an earlier call was missing.
#define ENG_SDL_RESOLVE(name) all = sdl.resolve("SDL_" #name, library.name) && all;
    ENG_SDL_CALLS(ENG_SDL_RESOLVE)
#undef ENG_SDL_RESOLVE
    return all ? &library : nullptr;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    // Initialized once even with concurrent first callers; a null result is kept too.
    static const SdlLibrary* library = load();
    return library;
}

}  // namespace eng
