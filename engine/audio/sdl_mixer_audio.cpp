/*
 * Plays music and effects through the SDL_mixer call table. An effect goes from loadEffect, which
 * finds it in chunks_ or decodes it, to a channel from findFreeChannel, and its new id is written
 * to channelIds_ at that channel's index; stopping and asking search that vector for the id. Both
 * libraries must have loaded before any other member runs, because mix() and sdl() dereference
 * their pointers unchecked.
 */
#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_library.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_library.h"

namespace eng {
namespace {

constexpr const char* kTag = "audio";
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

bool gDeviceOpen = false;  // SDL_mixer is one device per process

/// The mixer's and SDL's calls; open() makes sure both loaded before any player exists.
const MixerLibrary& mix() { return *mixerLibrary(); }
const SdlLibrary& sdl() { return *sdlLibrary(); }

// std::clamp would let NaN through to the rounding in playEffect, so a non-finite value becomes 0,
// infinity included.
float unitInterval(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { mix().FreeChunk(chunk); }

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (gDeviceOpen) {
        ENG_LOG_ERROR(kTag, "the audio device is already open; use the existing player");
        return nullptr;
    }
    if (!mixerLibrary() || !sdlLibrary()) return nullptr;  // logged
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENG_LOG_ERROR(kTag, "no audio device (%s); running without sound", sdl().GetError());
        return nullptr;
    }
    if (mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENG_LOG_ERROR(kTag, "cannot open the audio device (%s); running without sound", sdl().GetError());
        // SDL counts subsystem starts, so the successful InitSubSystem above has to be paired
        // before giving up.
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Decoders for compressed files; without one, loading such a file fails with its own log line.
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    if ((mix().Init(wanted) & wanted) != wanted) ENG_LOG_INFO(kTag, "some audio decoders are missing: %s", sdl().GetError());
    mix().AllocateChannels(kInitialChannels);
    gDeviceOpen = true;
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    // One id slot per mixer channel: getChannelCount() reports this vector's size, so it has to
    // change together with AllocateChannels.
    audio->channelIds_.assign(kInitialChannels, 0);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Playback stops before its data is freed. chunks_ is cleared by hand because its deleter
    // calls the mixer, and member destruction would do that only after CloseAudio and Quit.
    mix().HaltChannel(-1);
    mix().HaltMusic();
    if (music_) mix().FreeMusic(music_);
    chunks_.clear();
    mix().CloseAudio();
    mix().Quit();
    sdl().QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    // The new file is loaded before the old track is stopped, so a path that fails leaves the
    // current music untouched.
    Mix_Music* music = mix().LoadMUS(path.c_str());
    if (!music) {
        ENG_LOG_ERROR(kTag, "cannot play music \"%s\" (%s); the music stays as it was", path.c_str(), sdl().GetError());
        return;
    }
    stopBackgroundMusic();
    music_ = music;
    // PlayMusic counts plays, so once is 1, while PlayChannelTimed counts repeats, so once is 0
    // there; -1 is endless in both. After a failed start music_ stays set, and the next stop or
    // play frees it.
    if (mix().PlayMusic(music_, loop ? -1 : 1) != 0) {
        ENG_LOG_ERROR(kTag, "cannot start music \"%s\" (%s)", path.c_str(), sdl().GetError());
    }
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!music_) return;
    mix().HaltMusic();
    mix().FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (music_) mix().PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (music_ && mix().PausedMusic()) mix().ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    // PlayingMusic is also true for a paused track, so the pause is asked about separately.
    return music_ && mix().PlayingMusic() && !mix().PausedMusic();
}

// The returned chunk is borrowed: chunks_ owns it until unloadEffect or releaseIdleEffects drops
// it. A cache hit sets asked again, which protects the effect from the next releaseIdleEffects; a
// new entry starts with it set.
Mix_Chunk* SdlMixerAudio::loadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        it->second.asked = true;
        return it->second.chunk.get();
    }
    if (failedPaths_.count(path)) return nullptr;
    // The final 1 makes the mixer close the stream itself. A file that cannot be opened gives a
    // null stream, which LoadWAV_RW reports as a failure too.
    Mix_Chunk* chunk = mix().LoadWAV_RW(sdl().RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) {
        ENG_LOG_ERROR(kTag, "cannot load effect \"%s\" (%s); it stays silent", path.c_str(), sdl().GetError());
        failedPaths_.insert(path);
        return nullptr;
    }
    chunks_.emplace(path, Effect{ChunkPtr(chunk)});
    return chunk;
}

// A channel with nothing playing; allocates more channels when all are busy.
int SdlMixerAudio::findFreeChannel() {
    int count = getChannelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (!mix().Playing(channel)) return channel;
    }
    if (count >= kMaxChannels) return -1;
    // The first new channel's index equals the old count: with 16 channels busy the table grows to
    // 32 and channel 16 is returned. Four doublings reach the limit of 256.
    int grown = std::min(count * 2, kMaxChannels);
    mix().AllocateChannels(grown);
    channelIds_.resize(static_cast<size_t>(grown), 0);
    return count;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    // 0 marks an empty slot in channelIds_, so searching for it would find an idle channel.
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
    // A channel keeps the volume and panning of its previous play, so both are set each time. A
    // gain of 0.5 gives 64 of 128.
    mix().Volume(channel, static_cast<int>(std::lround(unitInterval(gain) * MIX_MAX_VOLUME)));
    // Only the side away from the sound is lowered: pan 0.5 gives right 1.5, clamped to 1 and sent
    // as 255, and left 0.5, sent as 128.
    float right = unitInterval(1.0f + pan);  // pan -1: right silent
    float left = unitInterval(1.0f - pan);   // pan 1: left silent
    mix().SetPanning(channel, static_cast<Uint8>(std::lround(left * 255)), static_cast<Uint8>(std::lround(right * 255)));
    if (mix().PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        ENG_LOG_ERROR(kTag, "cannot play effect \"%s\" (%s)", path.c_str(), sdl().GetError());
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
    mix().HaltChannel(channel);
    channelIds_[static_cast<size_t>(channel)] = 0;
}

void SdlMixerAudio::stopAllEffects() {
    mix().HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0u);
}

bool SdlMixerAudio::isEffectPlaying(unsigned id) const {
    int channel = channelOf(id);
    // An effect that ended by itself leaves its id in the slot until the channel is reused, so
    // finding the id is not enough.
    return channel >= 0 && mix().Playing(channel);
}

void SdlMixerAudio::preloadEffect(const std::string& path) { loadEffect(path); }

void SdlMixerAudio::unloadEffect(const std::string& path) {
    failedPaths_.erase(path);
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    for (int channel = 0; channel < getChannelCount(); ++channel) {
        // The mixer names the last chunk given to a channel even after it has finished, so idle
        // channels can match as well; their old ids are cleared along with those still sounding.
        if (mix().GetChunk(channel) != it->second.chunk.get()) continue;
        mix().HaltChannel(channel);
        channelIds_[static_cast<size_t>(channel)] = 0;
    }
    chunks_.erase(it);
}

// Both tests are needed, since a finished channel still names its last chunk.
bool SdlMixerAudio::isPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < getChannelCount(); ++channel)
        if (mix().Playing(channel) && mix().GetChunk(channel) == chunk) return true;
    return false;
}

// An effect used since the previous call only loses its mark here and is freed by the next call if
// nobody asks for it in between. One still sounding, such as a long loop, stays however old its
// last request is.
void SdlMixerAudio::releaseIdleEffects() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        Effect& effect = it->second;
        if (!effect.asked && !isPlaying(effect.chunk.get())) {
            it = chunks_.erase(it);
            continue;
        }
        effect.asked = false;
        ++it;
    }
}

}  // namespace eng
