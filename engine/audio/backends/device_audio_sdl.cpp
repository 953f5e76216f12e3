// The native build's device: SDL_mixer, opened when the first sound is to be heard.
#include "engine/audio/device_audio.h"
#include "engine/audio/lazy_audio.h"
#include "engine/audio/sdl_mixer_audio.h"

namespace eng {

std::unique_ptr<AudioEngine> openDeviceAudio() {
    return std::make_unique<LazyAudio>([] { return SdlMixerAudio::open(); });
}

}  // namespace eng
