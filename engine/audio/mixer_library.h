// SDL2_mixer, loaded with dlopen when sound is first opened rather than linked: the mixer pulls
// in every decoder and synthesiser library it supports, which a program that links it loads
// (and relocates) at start-up before its first frame. The table holds the calls the SDL_mixer
// backend makes.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

struct MixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*Init)(int flags);
    void (*Quit)();
    int (*AllocateChannels)(int channels);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
    void (*FreeChunk)(Mix_Chunk* chunk);
    Mix_Music* (*LoadMUS)(const char* file);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*HaltMusic)();
    void (*PauseMusic)();
    void (*ResumeMusic)();
    int (*PausedMusic)();
    int (*PlayingMusic)();
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*HaltChannel)(int channel);
    int (*Playing)(int channel);
    int (*Volume)(int channel, int volume);
    int (*SetPanning)(int channel, Uint8 left, Uint8 right);
    Mix_Chunk* (*GetChunk)(int channel);
};

/// The mixer's calls, loading the library on the first call; null (with one log line, once)
/// when it is not installed or lacks one of them.
const MixerLibrary* mixerLibrary();

}  // namespace eng
