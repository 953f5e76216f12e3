// A particle system node: an emitter described by a Particle Designer file (".plist") that
// starts particles at a steady rate and draws each as a rotated, sized, coloured quad of the
// file's picture. The emitter is the node's origin; it emits for the file's duration (or for
// ever), and by default a finished system leaves its parent once its last particle is gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/renderer.h"
#include "engine/media/particle_config.h"
#include "engine/media/texture.h"

namespace eng {

class Random;
class Texture2D;

/// Where emitted particles live when the emitter moves.
enum class PositionType {
    Free,      ///< particles stay where they were emitted in the world (trails behind a moving emitter)
    Relative,  ///< particles move with the emitter
    Grouped,   ///< the same as Relative: the whole cloud follows the emitter
};

class ParticleSystem : public Node {
public:
    /// The largest pool one draw call can index (four 16-bit indexed corners a particle).
    static constexpr int kMaxParticlesPerSystem = 65536 / 4;

    /// A system of a particle file (relative paths go through the search paths). A missing or
    /// broken file is logged once and gives an inactive, empty system so the caller can go on;
    /// only an allocation failure yields null. Files and pictures are shared by path.
    static ParticleSystem* create(const std::string& plistFile);
    /// A system of a description in memory and its picture (null draws nothing).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);

    const char* getTypeName() const override { return "particle"; }

    // --- emitting --------------------------------------------------------------------------
    /// Stops emitting; live particles play out (and a finished system then removes itself).
    void stopSystem();
    /// Kills every particle and starts emitting again from the beginning of the duration.
    void resetSystem();
    /// True while the emitter emits.
    bool isActive() const { return active_; }
    /// Live particles.
    size_t getParticleCount() const { return particles_.size(); }
    /// The pool size (the file's maxParticles).
    size_t getTotalParticles() const { return capacity_; }
    /// Seconds the emitter emits after a reset; -1 for ever.
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    /// Particles started per second.
    float getEmissionRate() const { return config_.emissionRate(); }
    /// The description this system runs.
    const ParticleConfig& getConfig() const { return config_; }
    /// The file it came from ("" when built in memory).
    const std::string& getFile() const { return file_; }

    /// Whether a finished system (stopped, no particle left) leaves its parent; on by default.
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    /// Free by default. Set it before particles are emitted: live ones keep their old space.
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }

    // --- look ------------------------------------------------------------------------------
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    /// The file's blend factors unless changed.
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // --- node hooks ------------------------------------------------------------------------
    void onEnter() override;
    /// Emits, moves and ages the particles; removes a finished system when asked to.
    void update(float dt) override;
    /// Draws every live particle in one call.
    void draw(Renderer& renderer, const DrawState& state) override;

    ParticleSystem() = default;
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 origin;     // Free: the emitter's world point at emission; unused otherwise
        Vec2 position;   // from the emitter, in the emitter's space
        Vec2 velocity;   // gravity mode
        float radialAccel, tangentialAccel;
        float angle, angularSpeed, radius, radiusSpeed;  // radial mode (radians, points)
        Vec2 centre;     // radial mode: the spread start point the particle circles
        Color4F color, colorSpeed;
        float size, sizeSpeed;
        float rotation, rotationSpeed;  // degrees, clockwise
        float timeToLive;
    };

    void setUp(const ParticleConfig& config, Texture2D* texture, BlendFunc blend);
    void emit(float dt);
    void spawnParticle(Random& random, Vec2 emitterWorld);
    void advanceParticles(float dt);
    void buildIndices();

    ParticleConfig config_;
    std::string file_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::alpha();
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = true;

    bool loaded_ = false;  // false for a missing or broken file: stays inert
    bool active_ = false;
    float elapsed_ = 0;     // seconds since the last reset
    double pendingEmissions_ = 0;  // fractional particles owed to the emission rate
    size_t capacity_ = 0;

    std::vector<Particle> particles_;  // live ones; reserved to capacity_
    std::vector<Vertex> vertices_;     // reserved to 4 per particle
    std::vector<uint16_t> indices_;    // built once for the whole pool
    std::shared_ptr<const TickFunction> tick_;  // the update tick, made at the first entry
};

}  // namespace eng
