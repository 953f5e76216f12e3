#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kTag = "audio";
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

bool gDeviceOpen = false;  // SDL_mixer is one device per process

float unitInterval(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (gDeviceOpen) {
        ENG_LOG_ERROR(kTag, "the audio device is already open; use the existing player");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENG_LOG_ERROR(kTag, "no audio device (%s); running without sound", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENG_LOG_ERROR(kTag, "cannot open the audio device (%s); running without sound", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Decoders for compressed files; without one, loading such a file fails with its own log line.
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    if ((Mix_Init(wanted) & wanted) != wanted) ENG_LOG_INFO(kTag, "some audio decoders are missing: %s", Mix_GetError());
    Mix_AllocateChannels(kInitialChannels);
    gDeviceOpen = true;
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    audio->channelIds_.assign(kInitialChannels, 0);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        ENG_LOG_ERROR(kTag, "cannot play music \"%s\" (%s); the music stays as it was", path.c_str(), Mix_GetError());
        return;
    }
    stopBackgroundMusic();
    music_ = music;
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        ENG_LOG_ERROR(kTag, "cannot start music \"%s\" (%s)", path.c_str(), Mix_GetError());
    }
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (music_) Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (music_ && Mix_PausedMusic()) Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* SdlMixerAudio::loadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second.get();
    if (failedPaths_.count(path)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ENG_LOG_ERROR(kTag, "cannot load effect \"%s\" (%s); it stays silent", path.c_str(), Mix_GetError());
        failedPaths_.insert(path);
        return nullptr;
    }
    chunks_.emplace(path, ChunkPtr(chunk));
    return chunk;
}

// A channel with nothing playing; allocates more channels when all are busy.
int SdlMixerAudio::findFreeChannel() {
    int count = getChannelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= kMaxChannels) return -1;
    int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channelIds_.resize(static_cast<size_t>(grown), 0);
    return count;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
    return it == channelIds_.end() ? -1 : static_cast<int>(it - channelIds_.begin());
}

unsigned SdlMixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return 0;
    int channel = findFreeChannel();
    if (channel < 0) {
        ENG_LOG_ERROR(kTag, "all %d effect channels are busy; \"%s\" is skipped", kMaxChannels, path.c_str());
        return 0;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(unitInterval(gain) * MIX_MAX_VOLUME)));
    float right = unitInterval(1.0f + pan);  // pan -1: right silent
    float left = unitInterval(1.0f - pan);   // pan 1: left silent
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(left * 255)), static_cast<Uint8>(std::lround(right * 255)));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        ENG_LOG_ERROR(kTag, "cannot play effect \"%s\" (%s)", path.c_str(), Mix_GetError());
        return 0;
    }
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "failed"
    channelIds_[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelIds_[static_cast<size_t>(channel)] = 0;
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0u);
}

bool SdlMixerAudio::isEffectPlaying(unsigned id) const {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlMixerAudio::preloadEffect(const std::string& path) { loadEffect(path); }

void SdlMixerAudio::unloadEffect(const std::string& path) {
    failedPaths_.erase(path);
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    for (int channel = 0; channel < getChannelCount(); ++channel) {
        if (Mix_GetChunk(channel) != it->second.get()) continue;
        Mix_HaltChannel(channel);
        channelIds_[static_cast<size_t>(channel)] = 0;
    }
    chunks_.erase(it);
}

}  // namespace eng
