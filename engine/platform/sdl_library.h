// SDL2, loaded with dlopen when a window or a sound first needs it rather than linked: Debian's
// SDL brings some fifty libraries (X, Wayland, ALSA, PulseAudio and their codecs), which a
// program linking it loads and relocates before main, about 5 ms of every start, headless ones
// included. The table holds the calls the engine's SDL backends and the desktop's SDL window
// make, each typed from SDL's own declaration (the field CreateTexture is SDL_CreateTexture).
#pragma once

#include <SDL.h>

// Every SDL call made through the table.
#define ENG_SDL_CALLS(X)                                                                                              \
    X(InitSubSystem) X(QuitSubSystem) X(GetError) X(SetHint) X(GetCurrentVideoDriver) X(RWFromFile) X(CreateWindow)  \
    X(DestroyWindow) X(GetWindowSize) X(GetWindowPixelFormat) X(PollEvent) X(GL_GetProcAddress) X(CreateRenderer)    \
    X(DestroyRenderer) X(GetRendererInfo) X(GetRendererOutputSize) X(RenderGetWindow) X(RenderSetLogicalSize)        \
    X(RenderGetLogicalSize) X(RenderWindowToLogical) X(SetRenderDrawColor) X(SetRenderDrawBlendMode) X(RenderClear)  \
    X(RenderCopy) X(RenderGeometryRaw) X(RenderReadPixels) X(RenderPresent) X(CreateTexture) X(DestroyTexture)      \
    X(QueryTexture) X(UpdateTexture) X(LockTexture) X(UnlockTexture) X(SetTextureBlendMode)                          \
    X(ComposeCustomBlendMode) X(ConvertPixels)

namespace eng {

struct SdlLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a field, it is no expression
#define ENG_SDL_FIELD(name) decltype(&::SDL_##name) name = nullptr;
    ENG_SDL_CALLS(ENG_SDL_FIELD)
#undef ENG_SDL_FIELD
};

/// SDL's calls, loading the library on the first ask; null (with one log line, once) when it
/// is not installed or lacks one of them.
const SdlLibrary* sdlLibrary();

}  // namespace eng
