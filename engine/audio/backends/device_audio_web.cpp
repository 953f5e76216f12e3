// The web build's device: every call goes to the page's Module.tessalunaAudio, which plays the
// package's mp3s through Web Audio (docs/web.md). The page may lack a member, or the whole
// object: what it lacks is silent. Effect ids are ours; an effect plays from its start until it
// is stopped or the page reports its end (Module.effectEnded), unless the page answers
// isEffectPlaying itself.
#include <emscripten.h>

#include <string>

#include "engine/audio/device_audio.h"

namespace {

EM_JS(void, tl_audio_music, (int what, const char* path, int loop), {
    const audio = Module["tessalunaAudio"];
    const name = ["playMusic", "stopMusic", "pauseMusic", "resumeMusic"][what];
    if (audio && audio[name]) audio[name](path ? UTF8ToString(path) : "", loop !== 0);
});

EM_JS(void, tl_audio_play_effect, (unsigned id, const char* path, int loop, float pitch, float pan, float gain), {
    const audio = Module["tessalunaAudio"];
    if (!audio || !audio["playEffect"]) return;
    const playing = Module["tessalunaEffects"] || (Module["tessalunaEffects"] = new Set());
    playing.add(id);
    audio["playEffect"](id, UTF8ToString(path), loop !== 0, pitch, pan, gain);
});

// what: 0 stopEffect(id), 1 stopAllEffects(), 2 isEffectPlaying(id) (returned).
EM_JS(int, tl_audio_effect, (int what, unsigned id), {
    const audio = Module["tessalunaAudio"];
    const playing = Module["tessalunaEffects"] || (Module["tessalunaEffects"] = new Set());
    if (what === 2) {
        if (audio && audio["isEffectPlaying"]) return audio["isEffectPlaying"](id) ? 1 : 0;
        return playing.has(id) ? 1 : 0;
    }
    if (what === 0) playing.delete(id);
    else playing.clear();
    const name = what === 0 ? "stopEffect" : "stopAllEffects";
    if (audio && audio[name]) audio[name](id);
    return 0;
});

// what: 0 preloadEffect(path), 1 unloadEffect(path).
EM_JS(void, tl_audio_effect_file, (int what, const char* path), {
    const audio = Module["tessalunaAudio"];
    const name = ["preloadEffect", "unloadEffect"][what];
    if (audio && audio[name]) audio[name](UTF8ToString(path));
});

enum Music { kPlay, kStop, kPause, kResume };

class WebAudio final : public eng::AudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override {
        tl_audio_music(kPlay, path.c_str(), loop);
        music_ = State::Playing;
    }
    void stopBackgroundMusic() override {
        tl_audio_music(kStop, nullptr, 0);
        music_ = State::Stopped;
    }
    void pauseBackgroundMusic() override {
        if (music_ != State::Playing) return;
        tl_audio_music(kPause, nullptr, 0);
        music_ = State::Paused;
    }
    void resumeBackgroundMusic() override {
        if (music_ != State::Paused) return;
        tl_audio_music(kResume, nullptr, 0);
        music_ = State::Playing;
    }
    bool isBackgroundMusicPlaying() const override { return music_ == State::Playing; }

    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        const unsigned id = nextEffect_++;
        tl_audio_play_effect(id, path.c_str(), loop, pitch, pan, gain);
        return id;
    }
    void stopEffect(unsigned id) override { tl_audio_effect(0, id); }
    void stopAllEffects() override { tl_audio_effect(1, 0); }
    bool isEffectPlaying(unsigned id) const override { return tl_audio_effect(2, id) != 0; }
    void preloadEffect(const std::string& path) override { tl_audio_effect_file(0, path.c_str()); }
    void unloadEffect(const std::string& path) override { tl_audio_effect_file(1, path.c_str()); }

private:
    enum class State { Stopped, Playing, Paused };
    State music_ = State::Stopped;
    unsigned nextEffect_ = 1;
};

}  // namespace

namespace eng {

std::unique_ptr<AudioEngine> openDeviceAudio() { return std::make_unique<WebAudio>(); }

}  // namespace eng
