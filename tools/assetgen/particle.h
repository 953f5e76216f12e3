// Particle systems in the Particle Designer property-list form (".plist").
#pragma once

#include "tools/assetgen/palette.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Package;

/// One particle colour, channels 0..1 with alpha.
struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;
    static ParticleColor of(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }
};

/// Every key the game reads; the defaults make a gentle, endless gravity emitter.
struct ParticleDef {
    int emitterType = 0;  ///< 0 gravity, 1 radial
    int maxParticles = 50;
    double duration = -1;  ///< seconds; -1 emits for ever
    double lifespan = 1, lifespanVariance = 0.3;
    double angle = 90, angleVariance = 20;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double startSize = 24, startSizeVariance = 6, finishSize = 8, finishSizeVariance = 2;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    int blendSource = 770, blendDestination = 1;  ///< source alpha, one: a soft additive glow
    // gravity mode
    double speed = 100, speedVariance = 30;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    // radial mode
    double maxRadius = 100, maxRadiusVariance = 0, minRadius = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string textureFileName;           ///< picture relative to the .plist (or the search paths)
    std::vector<uint8_t> embeddedTexture;  ///< PNG bytes to embed as textureImageData (gzip + base64)
};

/// Write a particle file; a non-embedded texture must be generated beside it.
void writeParticle(Package& pkg, const std::string& path, const ParticleDef& def);

/// gzip-compress bytes (deterministic: no file name, no time stamp).
std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& data);
/// Standard base64 with padding.
std::string base64(const std::vector<uint8_t>& data);

}  // namespace assetgen
