// The mini-games' sounds (a bonk for a struck mole, a boom for a bomb, a fanfare when time is
// up, a pop for a caught fruit, a whoosh, a clunk and a chime for the bottle) and their particle
// bursts (stars for a hit, fire and smoke for an explosion), all synthesised and repeatable.
#include "tools/assetgen/minigame_art.h"

#include "tools/assetgen/mp3.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/particle.h"
#include "tools/assetgen/synth.h"

#include <string>

namespace assetgen {

using namespace palette;

namespace {

// Builds short sounds and particle bursts in code and writes them to the package. Each sound
// function starts with a silent buffer and mixes tones, sweeps or noise into it, with layers that
// all end before the buffer does; writeSound then levels and encodes the result. The burst
// functions set just the ParticleDef fields they need and leave the others at their defaults.
constexpr int C5 = 72, E5 = 76, G5 = 79, C6 = 84;

Pcm bonk() {
    Pcm p = Pcm::silence(0.3);
    addSweep(p, 0, 0.22, 520, 180, 0.8, {.attack = 0.002, .decay = 0.06});
    addNoise(p, 0, 0.04, 0.4, {.attack = 0.001, .decay = 0.01}, 0.4, 41);
    return p;
}

Pcm boom() {
    Pcm p = Pcm::silence(0.9);
    addNoise(p, 0, 0.85, 0.9, {.attack = 0.003, .decay = 0.22, .release = 0.1}, 0.9, 43);
    addSweep(p, 0, 0.5, 120, 40, 0.7, {.attack = 0.003, .decay = 0.15});
    return p;
}

Pcm fanfare() {
    Pcm p = Pcm::silence(1.4);
    const int notes[] = {C5, E5, G5, C6};
    // The notes start 0.14 apart but last 0.6, so they ring into one another and build up a chord.
    for (int i = 0; i < 4; ++i) addTone(p, i * 0.14, 0.6, noteHz(notes[i]), 0.4, {.attack = 0.005, .decay = 0.25}, Wave::Triangle);
    // The closing note comes in at 0.56, the next step of the same rhythm, and repeats the top C6
    // in a softer wave. It ends at 1.36, just inside the buffer of 1.4.
    addTone(p, 0.56, 0.8, noteHz(C6), 0.35, {.attack = 0.01, .decay = 0.4}, Wave::Soft);
    return p;
}

Pcm pop() {
    Pcm p = Pcm::silence(0.2);
    addSweep(p, 0, 0.12, 600, 1300, 0.7, {.attack = 0.002, .decay = 0.04});
    return p;
}

Pcm whoosh() {
    Pcm p = Pcm::silence(0.45);
    // The slow attack of 0.12 makes the noise swell like passing air; the strikes in this file use
    // 0.003 or less.
    addNoise(p, 0, 0.42, 0.6, {.attack = 0.12, .decay = 0.12, .release = 0.05}, 0.6, 47);
    addSweep(p, 0, 0.35, 300, 900, 0.2, {.attack = 0.05, .decay = 0.15});
    return p;
}

Pcm clunk() {
    Pcm p = Pcm::silence(0.25);
    addTone(p, 0, 0.2, 220, 0.7, {.attack = 0.001, .decay = 0.05});
    addNoise(p, 0, 0.05, 0.5, {.attack = 0.001, .decay = 0.012}, 0.5, 53);
    return p;
}

Pcm chime() {
    Pcm p = Pcm::silence(1.0);
    addTone(p, 0, 0.8, noteHz(G5), 0.5, {.attack = 0.003, .decay = 0.3}, Wave::Soft);
    addTone(p, 0.1, 0.8, noteHz(C6), 0.45, {.attack = 0.003, .decay = 0.3}, Wave::Soft);
    return p;
}

void writeSound(Package& pkg, const std::string& path, Pcm pcm) {
    // Layers add up, as in bonk with gains of 0.8 and 0.4, so the level is set once after mixing.
    // The parameter is taken by value because this changes the samples.
    normalize(pcm, 0.8);
    writeMp3(pkg, path, pcm, 96);
}

ParticleDef hitStars() {
    ParticleDef p;
    p.maxParticles = 24;
    p.duration = 0.15;
    p.lifespan = 0.6;
    p.lifespanVariance = 0.2;
    p.angleVariance = 180;
    p.speed = 260;
    p.speedVariance = 80;
    p.startSize = 30;
    p.finishSize = 8;
    p.rotationEnd = 270;
    p.startColor = ParticleColor::of(butter);
    p.finishColor = ParticleColor::of(blush, 0);
    // 771 is OpenGL's GL_ONE_MINUS_SRC_ALPHA: the background shows through as a particle fades,
    // where adding the colours would brighten it.
    p.blendDestination = 771;
    p.textureFileName = "par_star.png";
    return p;
}

ParticleDef explosion() {
    ParticleDef p;
    p.maxParticles = 60;
    p.duration = 0.2;
    p.lifespan = 0.8;
    p.lifespanVariance = 0.3;
    p.angleVariance = 180;
    p.speed = 300;
    p.speedVariance = 120;
    p.startSize = 60;
    p.startSizeVariance = 20;
    p.finishSize = 110;
    p.startColor = ParticleColor::of(butter.mix(peach, 0.3));
    p.finishColor = ParticleColor::of(plum.lighter(0.3), 0);
    p.blendDestination = 771;
    p.textureFileName = "par_puff.png";
    return p;
}

}  // namespace

void writeMiniGameEffects(Package& pkg) {
    writeSound(pkg, "minigame/dishu/dadishu.mp3", bonk());
    writeSound(pkg, "minigame/dishu/zhadan.mp3", boom());
    writeSound(pkg, "minigame/dishu/guoguan.mp3", fanfare());
    writeSound(pkg, "minigame/jieshuiguo/jieshuiguo.mp3", pop());
    // The boom and the fanfare are stored once more under this game's folder, so each game loads
    // its sounds from its own directory.
    writeSound(pkg, "minigame/jieshuiguo/zhadan.mp3", boom());
    writeSound(pkg, "minigame/jieshuiguo/guoguan.mp3", fanfare());
    writeSound(pkg, "minigame/rongpingzi/rong.mp3", whoosh());
    writeSound(pkg, "minigame/rongpingzi/luodi.mp3", clunk());
    writeSound(pkg, "minigame/rongpingzi/success.mp3", chime());
    writeParticle(pkg, "minigame/dishu/jida.plist", hitStars());
    writeParticle(pkg, "minigame/dishu/baozha.plist", explosion());
    writeParticle(pkg, "minigame/jieshuiguo/baozha.plist", explosion());
}

}  // namespace assetgen
