// A tiny deterministic synthesiser for the package's sounds: enveloped tones, filtered noise and sweeps
// mixed into a mono buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

/// Mono samples in -1..1.
struct Pcm {
    int rate = 44100;
    std::vector<float> samples;

    /// A silent buffer of the given length.
    static Pcm silence(double seconds, int rate = 44100);
    double seconds() const { return double(samples.size()) / rate; }
};

enum class Wave { Sine, Triangle, Soft };  ///< Soft: sine with a little octave, bell-like

/// Attack and exponential decay: gain rises over `attack` s, then falls by e every `decay` s.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double release = 0.02;  ///< fade to zero at the end of the note
};

/// Add a note of `freq` Hz from `start` for `length` s. With `wrap`, samples past the end continue
/// at the start of the buffer (for seamless loops).
void addTone(Pcm& pcm, double start, double length, double freq, double gain, Envelope env,
             Wave wave = Wave::Sine, bool wrap = false);
/// Add a tone whose pitch glides from f0 to f1 Hz.
void addSweep(Pcm& pcm, double start, double length, double f0, double f1, double gain, Envelope env);
/// Add noise, low-passed by `smooth` (0 = white, towards 1 = darker), seeded for repeatable output.
void addNoise(Pcm& pcm, double start, double length, double gain, Envelope env, double smooth, uint32_t seed);
/// Scale so the loudest sample peaks at `peak`.
void normalize(Pcm& pcm, double peak = 0.85);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(int midi);

}  // namespace assetgen
