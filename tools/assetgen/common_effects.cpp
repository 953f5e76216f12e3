// Particle effects: celebration bursts, sparkles, the follow sparkle, water spray, steam and the
// more-games glitter. Textures are white so each file tints them with palette colours.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/particle.h"

#include <string>

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

const Rgb kWhite{1, 1, 1};

// Every measure scales with half the side, so both sizes written below share one look. At 32
// pixels h is 16: the glow gets radius 12.8 and the star's points reach 15.2, just inside the
// edge.
Canvas sparkleTexture(int size) {
    Canvas c(size, size);
    double h = size / 2.0;
    // The glow goes down first so that the sharper star lies on top of it.
    d::softDot(c.cr(), h, h, h * 0.8, kWhite, 0.7);
    d::paint(c.cr(), [&](cairo_t* k) { d::star(k, h, h, h * 0.95, h * 0.18, 4); },
             d::Style{.fill = kWhite, .outline = 0, .shadow = 0});
    return c;
}

/// The textures, written beside the particle files that name them.
void writeTextures(Package& pkg) {
    {
        Canvas c(32, 32);
        // Outline and shadow are switched off here and in the shapes below, since anything drawn
        // into the texture would be tinted along with it.
        d::paint(c.cr(), [](cairo_t* k) { d::star(k, 16, 17, 15, 7); }, d::Style{.fill = kWhite, .outline = 0, .shadow = 0, .gloss = true});
        pkg.writePng("particle/par_star.png", c);
    }
    {
        Canvas c(32, 32);
        d::paint(c.cr(), [](cairo_t* k) { d::heart(k, 16, 16, 28); }, d::Style{.fill = kWhite, .outline = 0, .shadow = 0, .gloss = true});
        pkg.writePng("particle/par_heart.png", c);
    }
    {  // Confetti: a little rounded ribbon.
        Canvas c(32, 32);
        d::paint(c.cr(), [](cairo_t* k) { d::roundRect(k, 6, 11, 20, 10, 4); }, d::Style{.fill = kWhite, .outline = 0, .shadow = 0, .gloss = true});
        pkg.writePng("particle/par_confetti.png", c);
    }
    {
        Canvas c(32, 32);
        d::softDot(c.cr(), 16, 16, 16, kWhite);
        pkg.writePng("particle/par_dot.png", c);
    }
    {
        Canvas c(24, 32);
        d::paint(c.cr(), [](cairo_t* k) { d::drop(k, 12, 20, 9); }, d::Style{.fill = kWhite, .outline = 0, .shadow = 0, .gloss = true});
        pkg.writePng("particle/par_drop.png", c);
    }
    {  // Steam puff: three overlapping soft dots.
        Canvas c(64, 64);
        // The three dots stay inside the 64-pixel square, so no soft edge is cut off: this largest
        // one spans 4 to 48 across and 14 to 58 down.
        d::softDot(c.cr(), 26, 36, 22, kWhite, 0.8);
        d::softDot(c.cr(), 40, 30, 20, kWhite, 0.8);
        d::softDot(c.cr(), 32, 24, 18, kWhite, 0.7);
        pkg.writePng("particle/par_puff.png", c);
    }
    pkg.writePng("particle/par_sparkle.png", sparkleTexture(32));
    // A smaller copy goes into the other folder because the glitter file written there names its
    // texture without a path.
    pkg.writePng("moregames/anniu_gen.png", sparkleTexture(24));
}

/// A one-shot burst thrown up and falling back, for celebrations.
ParticleDef burst(const char* texture, Rgb colour, double size) {
    ParticleDef p;
    p.maxParticles = 70;
    // Emission stops after a quarter second, but the last particles can live 2.0 s more, so the
    // whole effect may take about 2.25 s.
    p.duration = 0.25;
    p.lifespan = 1.6;
    p.lifespanVariance = 0.4;
    p.angle = 90;
    p.angleVariance = 75;
    p.speed = 420;
    p.speedVariance = 140;
    // Balanced against speed and lifespan: a particle thrown straight up at 420 peaks after about
    // 0.8 s, some 170 units high, and is back at its start height near 1.6 s, just as it fades
    // out.
    p.gravityY = -520;
    p.startSize = size;
    p.startSizeVariance = size * 0.3;
    p.finishSize = size * 0.6;
    p.rotationStartVariance = 180;
    p.rotationEnd = 360;
    p.rotationEndVariance = 360;
    p.startColor = ParticleColor::of(colour);
    // The wide spread in red, green and blue gives mixed colours around the given one; the zero
    // keeps the starting opacity even.
    p.startColorVariance = {0.25, 0.25, 0.25, 0};
    p.finishColor = ParticleColor::of(colour, 0);
    p.blendSource = 770;
    p.blendDestination = 771;
    p.textureFileName = texture;
    return p;
}

// Base for the twinkling effects: particles leave in all directions, shrink to a tenth of their
// size and fade out. Variances follow the arguments, so size 20 varies by 7 and speed 100 by 40.
// Callers may overwrite fields afterwards; whatever they leave alone keeps the values set here.
ParticleDef sparkle(int count, double duration, double size, double speed) {
    ParticleDef p;
    p.maxParticles = count;
    p.duration = duration;
    p.lifespan = 0.8;
    p.lifespanVariance = 0.3;
    p.angleVariance = 180;
    p.speed = speed;
    p.speedVariance = speed * 0.4;
    p.startSize = size;
    p.startSizeVariance = size * 0.35;
    p.finishSize = size * 0.1;
    p.rotationEnd = 180;
    p.rotationEndVariance = 90;
    p.startColor = ParticleColor::of(butter.lighter(0.4));
    p.startColorVariance = {0.05, 0.1, 0.2, 0};
    p.finishColor = ParticleColor::of(blush, 0);
    p.textureFileName = "par_sparkle.png";
    return p;
}

void writeParticles(Package& pkg) {
    writeParticle(pkg, "particle/sanhua1.plist", burst("par_confetti.png", blush, 26));
    writeParticle(pkg, "particle/sanhua2.plist", burst("par_star.png", butter, 30));
    writeParticle(pkg, "particle/sanhua3.plist", burst("par_heart.png", rose.lighter(0.2), 30));
    writeParticle(pkg, "particle/xiaoxing.plist", sparkle(30, 0.3, 22, 130));
    writeParticle(pkg, "particle/daxing.plist", sparkle(40, 0.5, 54, 220));

    {  // Soap bubbles the dragged sponge leaves, drifting up and bursting: plain to see on the
       // face (the sponge itself changes nothing on it). The texture travels inside the file.
        ParticleDef p = sparkle(70, -1, 34, 30);
        // Start size, speed and the all-round angle still come from sparkle(); the assignments
        // below replace the rest of its look.
        p.lifespan = 1.4;
        p.lifespanVariance = 0.4;
        p.gravityY = 45;
        p.sourceVarianceX = 40;
        p.sourceVarianceY = 16;
        // Bubbles grow from about 34 to 40, where sparkle() would have shrunk them to 3.4.
        p.finishSize = 40;
        p.finishSizeVariance = 10;
        // Cancels the spin set by sparkle(), which would swing the highlight around the bubble.
        p.rotationEnd = 0;
        p.rotationEndVariance = 0;
        p.startColor = ParticleColor::of(sky.lighter(0.2), 0.95);
        p.startColorVariance = {0.1, 0.1, 0.1, 0};
        p.finishColor = ParticleColor::of(lavender.lighter(0.3), 0);
        p.blendDestination = 771;
        p.textureFileName = "gensui_embedded.png";
        Canvas bubble(40, 40);
        cairo_new_path(bubble.cr());
        // Radius 16 plus half the 3.5 stroke reaches 17.75 from the centre, leaving a clear margin
        // in the 40-pixel square.
        d::circle(bubble.cr(), 20, 20, 16);
        d::line(bubble.cr(), kWhite, 3.5, 0.95);
        d::softDot(bubble.cr(), 14, 14, 5, kWhite, 0.95);
        // Must be filled in before writeParticle(), as the bubble is not written as a picture of
        // its own.
        p.embeddedTexture = bubble.encodePng();
        writeParticle(pkg, "particle/gensui.plist", p);
    }
    {  // Water spray leaving the nozzle towards the upper left.
        ParticleDef p;
        p.maxParticles = 60;
        p.lifespan = 0.55;
        p.lifespanVariance = 0.15;
        p.angle = 140;
        p.angleVariance = 12;
        p.speed = 340;
        p.speedVariance = 70;
        // At angle 140 the mean upward speed is about 219, and this pull takes off 231 within 0.55
        // s, so the jet arcs over and is just starting to drop when it fades.
        p.gravityY = -420;
        p.sourceVarianceX = 3;
        p.sourceVarianceY = 3;
        p.startSize = 16;
        p.startSizeVariance = 5;
        p.finishSize = 7;
        p.rotationStart = 40;
        p.startColor = ParticleColor::of(sky.lighter(0.3), 0.95);
        p.finishColor = ParticleColor::of(sky, 0);
        p.blendDestination = 771;
        p.textureFileName = "par_drop.png";
        writeParticle(pkg, "particle/pentou.plist", p);
    }
    {  // Steam rising and spreading, tinted so it shows over the pale face (the steamer itself
       // changes nothing on it).
        ParticleDef p;
        p.maxParticles = 60;
        p.lifespan = 1.6;
        p.lifespanVariance = 0.4;
        p.angle = 90;
        p.angleVariance = 14;
        // At 70 units a second for 1.6 s a puff climbs about 112 units while growing from 34 to
        // 120, so neighbouring puffs merge into a cloud.
        p.speed = 70;
        p.speedVariance = 20;
        p.sourceVarianceX = 12;
        p.startSize = 34;
        p.startSizeVariance = 8;
        p.finishSize = 120;
        p.finishSizeVariance = 20;
        p.rotationEnd = 60;
        p.rotationEndVariance = 40;
        p.startColor = ParticleColor::of(sky.lighter(0.25), 0.85);
        p.finishColor = ParticleColor::of(lavender.lighter(0.4), 0);
        p.blendDestination = 771;
        p.textureFileName = "par_puff.png";
        writeParticle(pkg, "particle/zhenglianqi.plist", p);
    }
    {  // Glitter following the more-games badge's edge.
        ParticleDef p = sparkle(24, -1, 18, 25);
        // Only the mean changes; the 0.3 variance from sparkle() stays, so particles live 0.4 to
        // 1.0 s.
        p.lifespan = 0.7;
        p.startColor = ParticleColor::of(cream);
        p.finishColor = ParticleColor::of(butter, 0);
        p.textureFileName = "anniu_gen.png";
        writeParticle(pkg, "moregames/anniu_gen.plist", p);
    }
}

}  // namespace

// The two steps are tied together only by texture file names, so renaming a picture in one means
// changing it in the other.
void generateCommonEffects(Package& pkg) {
    writeTextures(pkg);
    writeParticles(pkg);
}

}  // namespace assetgen
