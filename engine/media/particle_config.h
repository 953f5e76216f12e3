// Particle systems described in the Particle Designer property-list form (".plist"): every
// value the emitter needs, and the particle picture (a file beside the list, or embedded).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/media/image.h"
#include "engine/platform/status.h"

namespace eng {

class FileUtils;

/// A particle colour; every channel 0..1.
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ParticleColor&) const = default;
};

/// Particles fly under gravity and accelerations (Gravity), or spiral from a radius to
/// another around the emitter (Radial).
enum class ParticleEmitterType { Gravity = 0, Radial = 1 };

/// Every value of a particle file. A key missing from the file keeps the default written here.
/// "x ± variance" pairs mean a uniform random value in that range, drawn per particle.
struct ParticleConfig {
    /// A finish size of -1 keeps each particle at its start size.
    static constexpr float kKeepStartSize = -1;
    /// A duration of -1 emits for ever.
    static constexpr float kForever = -1;

    ParticleEmitterType emitterType = ParticleEmitterType::Gravity;
    int maxParticles = 0;                            ///< capacity
    float duration = kForever;                       ///< seconds the emitter emits
    float lifespan = 0, lifespanVariance = 0;        ///< seconds a particle lives
    float angle = 0, angleVariance = 0;              ///< degrees, counter-clockwise from +x
    Vec2 sourcePositionVariance;                     ///< spread of the start position
    float startSize = 0, startSizeVariance = 0;      ///< diameter in points
    float finishSize = kKeepStartSize, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;  ///< degrees
    float rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor, finishColorVariance{0, 0, 0, 0};
    int blendFuncSource = 770;       ///< GL number: 770 source alpha
    int blendFuncDestination = 771;  ///< GL number: 771 one minus source alpha

    // Gravity mode: points per second, and per second squared.
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;

    // Radial mode: from maxRadius to minRadius while turning rotatePerSecond degrees a second.
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string textureFileName;   ///< relative to the .plist file or the search paths
    std::string textureImageData;  ///< base64 of a gzip/zlib-compressed or plain PNG; may be empty

    /// Particles started per second (maxParticles / lifespan), 0 without a lifespan.
    float emissionRate() const { return lifespan > 0 ? float(maxParticles) / lifespan : 0.0f; }
};

/// Reads the XML text of a particle file. Unknown keys are ignored, <true/> and <false/> count
/// as 1 and 0. A Malformed status saying why for broken XML or a listed key whose value is not
/// a number.
Result<ParticleConfig> parseParticleConfig(const std::string& xml);

/// The full path of the particle picture file: textureFileName beside the .plist first, then
/// through the search paths (files may be null); "" when neither holds it.
std::string findParticleTextureFile(const ParticleConfig& config, const std::string& plistPath,
                                    const FileUtils* files);
/// The particle picture: the file found by findParticleTextureFile, else the embedded
/// textureImageData. Logs one error line and yields an empty picture when neither works.
Image loadParticleTexture(const ParticleConfig& config, const std::string& plistPath, const FileUtils* files);

}  // namespace eng
