// "sound/bg.mp3": a gentle 24-second loop at 80 beats a minute — bell melody, warm pad, soft bass
// and a light shaker over C – Am – F – G. Note tails wrap round, so the loop has no seam.
#include "tools/assetgen/mp3.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

constexpr double kBeat = 60.0 / 80.0;
constexpr int kBeats = 32;  // 8 bars of 4

struct Chord {
    int root;         // bass note
    int notes[3];     // pad
    int scale[5];     // melody notes that sit well on the chord
};

// C, Am, F, G; two bars each.
constexpr Chord kChords[4] = {
    {48, {60, 64, 67}, {72, 74, 76, 79, 84}},
    {45, {57, 60, 64}, {69, 72, 74, 76, 81}},
    {41, {57, 60, 65}, {69, 72, 74, 77, 81}},
    {43, {55, 59, 62}, {67, 71, 74, 79, 83}},
};

// Melody: per half-beat, an index into the chord's notes, or -1 for a rest. Two bars (16 steps).
constexpr int kPhraseA[16] = {2, -1, 3, 2, 1, -1, 0, -1, 1, 2, -1, 3, 4, -1, -1, -1};
constexpr int kPhraseB[16] = {4, -1, 3, -1, 2, 3, 2, 1, 0, -1, 1, -1, 2, -1, -1, -1};

}  // namespace

void writeBackgroundMusic(Package& pkg) {
    Pcm pcm = Pcm::silence(kBeats * kBeat);
    const Envelope bellEnv{.attack = 0.004, .decay = 0.45, .release = 0.1};
    const Envelope padEnv{.attack = 0.6, .decay = 4.0, .release = 0.6};
    const Envelope bassEnv{.attack = 0.01, .decay = 0.9, .release = 0.1};

    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = kChords[bar / 2];
        const double barStart = bar * 4 * kBeat;
        if (bar % 2 == 0) {
            for (int n : chord.notes) {
                addTone(pcm, barStart, 8 * kBeat + 0.5, noteHz(n), 0.07, padEnv, Wave::Triangle, true);
            }
        }
        addTone(pcm, barStart, 2 * kBeat, noteHz(chord.root), 0.22, bassEnv, Wave::Sine, true);
        addTone(pcm, barStart + 2 * kBeat, 2 * kBeat, noteHz(chord.root + 7), 0.16, bassEnv, Wave::Sine, true);

        const int* phrase = (bar / 2) % 2 == 0 ? kPhraseA : kPhraseB;
        for (int step = 0; step < 8; ++step) {
            int index = phrase[(bar % 2) * 8 + step];
            if (index < 0) continue;
            double at = barStart + step * kBeat / 2;
            addTone(pcm, at, 2.0, noteHz(chord.scale[index]), 0.2, bellEnv, Wave::Soft, true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            addNoise(pcm, barStart + (beat + 0.5) * kBeat, 0.08, 0.03, {.attack = 0.005, .decay = 0.025},
                     0.05, 500 + bar * 4 + beat);
        }
    }
    normalize(pcm, 0.7);
    writeMp3(pkg, "sound/bg.mp3", pcm, 96);
}

}  // namespace assetgen
