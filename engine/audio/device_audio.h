// The sound device of the platform the build is for: SDL_mixer natively (opened at the first
// sound), the page's Web Audio in the web build (backends/device_audio_*.cpp). Hosts that play
// sound install it; headless runs record instead.
#pragma once

#include <memory>

#include "engine/core/audio_engine.h"

namespace eng {

/// The platform's player; it stays silent, with one log line, when there is no device.
std::unique_ptr<AudioEngine> openDeviceAudio();

}  // namespace eng
