/*
 * Mixes sounds by adding samples into a buffer: create it with Pcm::silence, add any number of
 * tones, sweeps and noises, then call normalize last, since sums may exceed 1. Each add function
 * turns seconds into sample indexes and shapes the sound with envelopeAt. Phase, filter and noise
 * state live within one call.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Multiplies attack, decay and release. With length 1 and release 0.02, the release factor at t =
// 0.99 is 0.5. Decay divides unguarded, so it must be above zero.
double envelopeAt(const Envelope& env, double t, double length) {
    double a = env.attack > 0 ? std::min(1.0, t / env.attack) : 1.0;
    double d = std::exp(-std::max(0.0, t - env.attack) / env.decay);
    double r = env.release > 0 ? std::clamp((length - t) / env.release, 0.0, 1.0) : 1.0;
    return a * d * r;
}

double waveAt(Wave wave, double phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(phase);
    // asin(sin) folds the phase into a triangle of height pi/2, and 2/pi scales it to 1.
    case Wave::Triangle: return 2 / 3.14159265358979 * std::asin(std::sin(phase));
    case Wave::Soft: return 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    }
    return 0;
}

/// Small xorshift generator: the same seed gives the same noise on every machine.
struct Noise {
    uint32_t state;
    double next() {
        // Zero would map to itself forever, hence addNoise's replacement of seed 0.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

}  // namespace

Pcm Pcm::silence(double seconds, int rate) {
    Pcm p;
    p.rate = rate;
    p.samples.assign(size_t(seconds * rate), 0.0f);
    return p;
}

void addTone(Pcm& pcm, double start, double length, double freq, double gain, Envelope env, Wave wave, bool wrap) {
    const size_t n = pcm.samples.size();
    const long first = long(start * pcm.rate), count = long(length * pcm.rate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        // Needs a non-empty buffer. With 44100 samples, index 44200 becomes 100.
        if (wrap) at %= long(n);
        if (at < 0 || at >= long(n)) continue;
        double t = double(i) / pcm.rate;
        pcm.samples[size_t(at)] += float(gain * envelopeAt(env, t, length) * waveAt(wave, kTwoPi * freq * t));
    }
}

void addSweep(Pcm& pcm, double start, double length, double f0, double f1, double gain, Envelope env) {
    const long first = long(start * pcm.rate), count = long(length * pcm.rate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at < 0 || at >= long(pcm.samples.size())) continue;
        double t = double(i) / pcm.rate;
        double f = f0 + (f1 - f0) * (t / length);
        // Summed step by step because the frequency changes: sin(2 * pi * f * t) with a moving f
        // would miss the intended pitch.
        phase += kTwoPi * f / pcm.rate;
        pcm.samples[size_t(at)] += float(gain * envelopeAt(env, t, length) * std::sin(phase));
    }
}

void addNoise(Pcm& pcm, double start, double length, double gain, Envelope env, double smooth, uint32_t seed) {
    Noise noise{seed ? seed : 1u};
    const long first = long(start * pcm.rate), count = long(length * pcm.rate);
    double lowpassed = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        // Runs before the range check so clipped samples still advance the noise and filter.
        lowpassed = smooth * lowpassed + (1 - smooth) * noise.next();
        if (at < 0 || at >= long(pcm.samples.size())) continue;
        double t = double(i) / pcm.rate;
        // Darker noise is quieter; make up part of the loss so `gain` means about the same loudness.
        double makeUp = 1.0 / std::sqrt(std::max(0.02, 1 - smooth));
        pcm.samples[size_t(at)] += float(gain * makeUp * envelopeAt(env, t, length) * lowpassed);
    }
}

void normalize(Pcm& pcm, double peak) {
    float loudest = 0;
    for (float s : pcm.samples) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to divide by.
    if (loudest <= 0) return;
    float k = float(peak / loudest);
    for (float& s : pcm.samples) s *= k;
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace assetgen
