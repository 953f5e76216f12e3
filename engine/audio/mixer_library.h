// SDL2_mixer, loaded with dlopen when sound is first opened rather than linked: the mixer pulls
// in every decoder and synthesiser library it supports, which a program that links it loads
// (and relocates) at start-up before its first frame. The table holds the calls the SDL_mixer
// backend makes.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

// Every SDL_mixer call made through the table.
#define ENG_MIXER_CALLS(X)                                                                                          \
    X(OpenAudio) X(CloseAudio) X(Init) X(Quit) X(AllocateChannels) X(LoadWAV_RW) X(FreeChunk) X(LoadMUS)          \
    X(FreeMusic) X(PlayMusic) X(HaltMusic) X(PauseMusic) X(ResumeMusic) X(PausedMusic) X(PlayingMusic)             \
    X(PlayChannelTimed) X(HaltChannel) X(Playing) X(Volume) X(SetPanning) X(GetChunk)

/// The calls, each typed from SDL_mixer's own declaration (the field OpenAudio is Mix_OpenAudio).
struct MixerLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a field, it is no expression
#define ENG_MIXER_FIELD(name) decltype(&::Mix_##name) name = nullptr;
    ENG_MIXER_CALLS(ENG_MIXER_FIELD)
#undef ENG_MIXER_FIELD
};

/// The mixer's calls, loading the library on the first call; null (with one log line, once)
/// when it is not installed or lacks one of them.
const MixerLibrary* mixerLibrary();

}  // namespace eng
