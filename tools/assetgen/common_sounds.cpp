// Sound effects: short synthesised clicks, chimes, swishes and loops, encoded as MP3 under "sound/".
#include "tools/assetgen/mp3.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/synth.h"

#include <string>

namespace assetgen {

namespace {

// Notes as MIDI numbers.
constexpr int C5 = 72, E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88, G6 = 91, B6 = 95;

void bell(Pcm& p, double at, int midi, double gain, double decay = 0.35) {
    addTone(p, at, decay * 4, noteHz(midi), gain, {.attack = 0.003, .decay = decay, .release = 0.05}, Wave::Soft);
}

Pcm clickBtn() {  // a round, soft pop
    Pcm p = Pcm::silence(0.16);
    addSweep(p, 0, 0.12, 900, 420, 0.8, {.attack = 0.002, .decay = 0.035});
    addNoise(p, 0, 0.02, 0.25, {.attack = 0.001, .decay = 0.006}, 0.3, 11);
    return p;
}

Pcm lingling() {  // two-bell chime
    Pcm p = Pcm::silence(1.1);
    bell(p, 0, E6, 0.6);
    bell(p, 0.12, B6, 0.5);
    bell(p, 0.24, E6 + 12, 0.25, 0.25);
    return p;
}

Pcm hecai() {  // "ta-da": rising arpeggio with a glittering tail
    Pcm p = Pcm::silence(1.6);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) bell(p, i * 0.09, notes[i], 0.45, 0.3);
    addTone(p, 0.36, 1.1, noteHz(C6), 0.3, {.attack = 0.01, .decay = 0.5}, Wave::Triangle);
    addTone(p, 0.36, 1.1, noteHz(E6), 0.2, {.attack = 0.01, .decay = 0.5}, Wave::Triangle);
    for (int i = 0; i < 8; ++i) bell(p, 0.45 + i * 0.08, G6 + (i % 3) * 2, 0.12, 0.08);
    return p;
}

Pcm swish(double length, double smooth, uint32_t seed) {  // brush stroke
    Pcm p = Pcm::silence(length);
    addNoise(p, 0, length, 0.6, {.attack = length * 0.35, .decay = length * 0.35, .release = 0.04}, smooth, seed);
    return p;
}

Pcm tumo() {  // cream smeared on skin: dark, soft noise with a low hum
    Pcm p = swish(0.42, 0.93, 23);
    addTone(p, 0, 0.4, 140, 0.12, {.attack = 0.08, .decay = 0.2, .release = 0.08});
    return p;
}

Pcm xiangji() {  // camera shutter: two clicks and a short whirr
    Pcm p = Pcm::silence(0.4);
    addNoise(p, 0, 0.03, 0.9, {.attack = 0.001, .decay = 0.008}, 0.2, 31);
    addNoise(p, 0.03, 0.12, 0.25, {.attack = 0.01, .decay = 0.05}, 0.7, 37);
    addNoise(p, 0.16, 0.03, 0.8, {.attack = 0.001, .decay = 0.01}, 0.25, 41);
    return p;
}

Pcm xingxing() {  // twinkle: quick high bells climbing
    Pcm p = Pcm::silence(0.9);
    const int notes[] = {C6, E6, G6, B6, C6 + 12};
    for (int i = 0; i < 5; ++i) bell(p, i * 0.06, notes[i], 0.35, 0.15);
    return p;
}

Pcm doudou() {  // bouncy boing
    Pcm p = Pcm::silence(0.4);
    addSweep(p, 0, 0.18, 260, 560, 0.7, {.attack = 0.003, .decay = 0.1});
    addSweep(p, 0.14, 0.2, 380, 700, 0.4, {.attack = 0.003, .decay = 0.08});
    return p;
}

Pcm sanhua() {  // confetti pop and sparkles
    Pcm p = Pcm::silence(1.2);
    addNoise(p, 0, 0.08, 0.8, {.attack = 0.001, .decay = 0.025}, 0.1, 53);
    for (int i = 0; i < 10; ++i) bell(p, 0.05 + i * 0.07, G6 + (i * 5 % 7), 0.14, 0.09);
    return p;
}

Pcm pentou() {  // water spray, loops cleanly: steady hiss
    Pcm p = Pcm::silence(1.0);
    addNoise(p, 0, 1.0, 0.5, {.attack = 0.0, .decay = 1000, .release = 0.0}, 0.15, 61);
    return p;
}

Pcm qubanshuang() {  // a tiny pop
    Pcm p = Pcm::silence(0.3);
    addSweep(p, 0, 0.12, 700, 180, 0.7, {.attack = 0.001, .decay = 0.04});
    bell(p, 0.05, A5, 0.2, 0.06);
    return p;
}

Pcm shuzi() {  // combing: three soft strokes
    Pcm p = Pcm::silence(0.75);
    for (int i = 0; i < 3; ++i) {
        addNoise(p, i * 0.22, 0.2, 0.5, {.attack = 0.06, .decay = 0.07, .release = 0.03}, 0.55, 71 + i);
    }
    return p;
}

Pcm tuodongchenggong() {  // drop succeeded: two rising notes
    Pcm p = Pcm::silence(0.8);
    bell(p, 0, G5, 0.5, 0.18);
    bell(p, 0.12, C6, 0.55, 0.25);
    return p;
}

Pcm chuifengji() {  // hair dryer, loops cleanly: hum and airy noise
    Pcm p = Pcm::silence(1.5);
    const Envelope steady{.attack = 0.0, .decay = 1000, .release = 0.0};
    addNoise(p, 0, 1.5, 0.35, steady, 0.6, 83);
    addTone(p, 0, 1.5, 120, 0.18, steady, Wave::Triangle, true);
    addTone(p, 0, 1.5, 240, 0.08, steady, Wave::Sine, true);
    return p;
}

Pcm jiandao() {  // tweezers pinch: sharp click with a metal ring
    Pcm p = Pcm::silence(0.35);
    addNoise(p, 0, 0.02, 0.8, {.attack = 0.001, .decay = 0.005}, 0.1, 89);
    addTone(p, 0, 0.3, 3150, 0.2, {.attack = 0.001, .decay = 0.06});
    addTone(p, 0, 0.3, 4720, 0.1, {.attack = 0.001, .decay = 0.04});
    return p;
}

Pcm shizhong() {  // clock ticking, loops cleanly: tick-tock every quarter second
    Pcm p = Pcm::silence(1.0);
    for (int i = 0; i < 4; ++i) {
        addNoise(p, i * 0.25, 0.03, 0.6, {.attack = 0.001, .decay = 0.006}, 0.2, 97 + i);
        addTone(p, i * 0.25, 0.06, i % 2 ? 1800 : 2300, 0.3, {.attack = 0.001, .decay = 0.012});
    }
    return p;
}

Pcm lizilingling() {  // a sparkle trail, loops cleanly: soft high bells on every eighth of a second
    Pcm p = Pcm::silence(1.0);
    const int notes[] = {E6, G6, B6, G6, C6 + 12, B6, G6, E6};
    for (int i = 0; i < 8; ++i) bell(p, i * 0.125, notes[i], 0.22, 0.08);
    return p;
}

}  // namespace

void generateCommonSounds(Package& pkg) {
    struct Effect {
        const char* name;
        Pcm (*make)();
    };
    const Effect effects[] = {
        {"click_btn", clickBtn},   {"lingling", lingling},
        {"hecai", hecai},          {"shua", [] { return swish(0.36, 0.55, 17); }},
        {"tumo", tumo},            {"xiangji", xiangji},
        {"xingxing", xingxing},    {"doudou", doudou},
        {"sanhua", sanhua},        {"pentou", pentou},
        {"qubanshuang", qubanshuang}, {"shuzi", shuzi},
        {"tuodongchenggong", tuodongchenggong}, {"chuifengji", chuifengji},
        {"jiandao", jiandao},      {"shizhong", shizhong},
        {"lizilingling", lizilingling},
    };
    for (const Effect& e : effects) {
        Pcm pcm = e.make();
        normalize(pcm, 0.8);
        writeMp3(pkg, std::string("sound/") + e.name + ".mp3", pcm, 96);
    }
    writeBackgroundMusic(pkg);
}

}  // namespace assetgen
