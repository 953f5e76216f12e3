/*
 * Runs an emitter and its packed pool of particles, from random spawning to one batch of
 * triangles. Both create functions hand over to setUp, which copies the description, sizes the
 * buffers and starts the emission clock. Entering the tree schedules update, which emits, then
 * ages and moves, then checks whether the system is finished. These steps share particles_: emit
 * fills it up to capacity_, advanceParticles thins it out, and draw turns what is left into quads
 * over prebuilt indices.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/particle_cache.h"
#include "engine/media/texture.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace eng {
namespace {

// Emission sums many frame-sized fractions; a little slack keeps 60 frames of 50/60 at 50.
constexpr double kEmissionSlack = 1e-6;
// A particle drawn with no lifespan still lives one update, so its rates stay finite.
constexpr float kShortestLife = 1e-4f;

/// Uniform in -1..1 from the engine's seedable source, so scripted runs replay.
float symmetric(Random& random) { return float(double(random.next()) / Random::kMax * 2.0 - 1.0); }

// Each channel has its own random draw, then is cut to 0..1, so a wide variance piles up at the
// limits: 0.9 with variance 0.3 spans 0.6 to 1.2, and a third of the draws end at exactly 1.
Color4F spreadColor(Random& random, const ParticleColor& base, const ParticleColor& variance) {
    auto channel = [&](float b, float v) { return std::clamp(b + v * symmetric(random), 0.0f, 1.0f); };
    Color4F c;
    c.r = channel(base.r, variance.r);
    c.g = channel(base.g, variance.g);
    c.b = channel(base.b, variance.b);
    c.a = channel(base.a, variance.a);
    return c;
}

// Change per second from one colour to the other: alpha 1 to 0 over 2 seconds gives -0.5. seconds
// must not be 0, which the kShortestLife floor in spawnParticle ensures.
Color4F colorRate(const Color4F& from, const Color4F& to, float seconds) {
    return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds, (to.a - from.a) / seconds};
}

Vec2 direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = make<ParticleSystem>();
    if (!system) return nullptr;
    system->file_ = plistFile;
    if (const ParticleAsset* asset = system->engine().particles().find(plistFile))
        system->setUp(asset->config, asset->texture.get(), asset->blend);
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    ParticleSystem* system = make<ParticleSystem>();
    if (!system) return nullptr;
    ParticleConfig checked = config;
    capParticlePool(checked, "particle description in memory");
    system->setUp(checked, texture, checkedParticleBlend(checked, "particle description in memory"));
    return system;
}

ParticleSystem::~ParticleSystem() = default;

// The order counts: buildIndices reads capacity_, and resetSystem returns at once unless loaded_
// is set. A maxParticles of 100 reserves 400 vertices and builds 600 indices; a negative one
// counts as 0.
void ParticleSystem::setUp(const ParticleConfig& config, Texture2D* texture, BlendFunc blend) {
    config_ = config;
    texture_ = texture;
    blend_ = blend;
    capacity_ = size_t(std::max(config.maxParticles, 0));
    particles_.reserve(capacity_);
    vertices_.reserve(capacity_ * 4);
    buildIndices();
    loaded_ = true;
    resetSystem();
}

// Two triangles share the diagonal of each quad; particle 2 gets 8, 9, 10 and 10, 9, 11. Indices
// are 16 bits wide, so capacity_ must stay within kMaxParticlesPerSystem: particle 16383 ends at
// 65535, and the next would wrap to 0.
void ParticleSystem::buildIndices() {
    indices_.resize(capacity_ * 6);
    for (size_t i = 0; i < capacity_; ++i) {
        const auto corner = uint16_t(i * 4);  // bottom-left, bottom-right, top-left, top-right
        const uint16_t quad[6] = {corner, uint16_t(corner + 1), uint16_t(corner + 2),
                                  uint16_t(corner + 2), uint16_t(corner + 1), uint16_t(corner + 3)};
        std::copy(quad, quad + 6, indices_.begin() + std::ptrdiff_t(i * 6));
    }
}

void ParticleSystem::stopSystem() {
    active_ = false;
    pendingEmissions_ = 0;
}

void ParticleSystem::resetSystem() {
    if (!loaded_) return;
    active_ = true;
    elapsed_ = 0;
    pendingEmissions_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!loaded_) return;
    // Kept, so a system that enters again (a kept burst played once more) schedules for nothing.
    if (!tick_) tick_ = std::make_shared<const TickFunction>([this](float dt) { update(dt); });
    schedule(tick_, "update");
}

// A particle started in this frame is aged by the whole dt at once, so one that lives shorter than
// the frame is gone before it can be drawn. The finished check comes last, to see a stop and a
// last death of this same frame.
void ParticleSystem::update(float dt) {
    if (active_) emit(dt);
    advanceParticles(dt);
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // Leaving the parent may drop the last reference while this update still runs:
        // keep the node alive until the end of the frame.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    const bool forever = config_.duration < 0;
    // Only the part of the frame inside the duration emits: with a duration of 1, 0.95 elapsed and
    // a dt of 0.1, that is 0.05 seconds. Any negative duration counts as for ever.
    const float emitting = forever ? dt : std::clamp(config_.duration - elapsed_, 0.0f, dt);
    elapsed_ += dt;
    const float rate = config_.emissionRate();
    if (rate > 0 && emitting > 0) {
        // The fraction carries over between frames: at 50 particles and 60 frames a second, a
        // frame owes 0.833, so the first starts none and the second, at 1.667, starts one and
        // keeps 0.667.
        pendingEmissions_ += double(emitting) * rate;
        Random& random = director().getRandom();
        const Vec2 emitterWorld = positionType_ == PositionType::Free ? convertToWorldSpace({0, 0}) : Vec2{};
        while (pendingEmissions_ + kEmissionSlack >= 1 && particles_.size() < capacity_) {
            spawnParticle(random, emitterWorld);
            pendingEmissions_ -= 1;
        }
        // A full pool drops what it cannot hold instead of bursting later.
        if (particles_.size() >= capacity_) pendingEmissions_ = std::min(pendingEmissions_, 1.0);
    }
    if (!forever && elapsed_ >= config_.duration) stopSystem();
}

// Fixes a particle's course at birth: random start and finish values become rates per second that
// advanceParticles adds up. timeToLive is drawn first because the rates divide by it. With a
// seeded source the order of the draws is part of the result, so moving one changes what a replay
// shows.
void ParticleSystem::spawnParticle(Random& random, Vec2 emitterWorld) {
    const ParticleConfig& c = config_;
    auto spread = [&](float base, float variance) { return base + variance * symmetric(random); };
    Particle p{};
    p.timeToLive = std::max(spread(c.lifespan, c.lifespanVariance), kShortestLife);
    p.origin = emitterWorld;
    p.position = {spread(0, c.sourcePositionVariance.x), spread(0, c.sourcePositionVariance.y)};

    const float angle = degreesToRadians(spread(c.angle, c.angleVariance));
    if (c.emitterType == ParticleEmitterType::Gravity) {
        p.velocity = direction(angle) * spread(c.speed, c.speedVariance);
        p.radialAccel = spread(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAccel = spread(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        p.centre = p.position;
        p.angle = angle;
        p.radius = std::max(spread(c.maxRadius, c.maxRadiusVariance), 0.0f);
        // Reaches minRadius just as the life ends: from 100 to 20 in 2 seconds is -40 points a
        // second.
        p.radiusSpeed = (c.minRadius - p.radius) / p.timeToLive;
        p.angularSpeed = degreesToRadians(spread(c.rotatePerSecond, c.rotatePerSecondVariance));
        p.position = p.centre + direction(p.angle) * p.radius;
    }

    p.color = spreadColor(random, c.startColor, c.startColorVariance);
    p.colorSpeed = colorRate(p.color, spreadColor(random, c.finishColor, c.finishColorVariance), p.timeToLive);

    p.size = std::max(spread(c.startSize, c.startSizeVariance), 0.0f);
    // The marker is compared exactly; with it sizeSpeed keeps the 0 from Particle p{}, and
    // finishSizeVariance has no effect.
    if (c.finishSize != ParticleConfig::kKeepStartSize) {
        const float finish = std::max(spread(c.finishSize, c.finishSizeVariance), 0.0f);
        p.sizeSpeed = (finish - p.size) / p.timeToLive;
    }

    p.rotation = spread(c.rotationStart, c.rotationStartVariance);
    p.rotationSpeed = (spread(c.rotationEnd, c.rotationEndVariance) - p.rotation) / p.timeToLive;
    particles_.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    const bool gravityMode = config_.emitterType == ParticleEmitterType::Gravity;
    // i moves on only past a survivor. When the particle at index 1 of five dies, the last one
    // takes its slot and must be aged in this pass too, so index 1 is looked at again.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            p = particles_.back();  // order does not matter: keep the pool packed
            particles_.pop_back();
            continue;
        }
        if (gravityMode) {
            // Radial acceleration pushes away from the emitter, tangential turns counter-clockwise.
            const float distance = p.position.length();
            // Right on the emitter there is no outward direction; the zero vector avoids dividing
            // by 0 and leaves gravity alone to act.
            const Vec2 outward = distance > 0 ? p.position / distance : Vec2{};
            const Vec2 turning{-outward.y, outward.x};
            const Vec2 acceleration = outward * p.radialAccel + turning * p.tangentialAccel + config_.gravity;
            // Velocity changes first, and the new one moves the particle: from rest under a
            // gravity of -100, a dt of 0.1 gives a speed of -10 and a step of -1.
            p.velocity += acceleration * dt;
            p.position += p.velocity * dt;
        } else {
            p.angle += p.angularSpeed * dt;
            // A long last frame can overshoot; a negative radius would put the particle on the far
            // side of its centre.
            p.radius = std::max(p.radius + p.radiusSpeed * dt, 0.0f);
            p.position = p.centre + direction(p.angle) * p.radius;
        }
        p.color = {p.color.r + p.colorSpeed.r * dt, p.color.g + p.colorSpeed.g * dt, p.color.b + p.colorSpeed.b * dt,
                   p.color.a + p.colorSpeed.a * dt};
        p.size = std::max(p.size + p.sizeSpeed * dt, 0.0f);
        p.rotation += p.rotationSpeed * dt;
        ++i;
    }
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || particles_.empty()) return;
    const AffineTransform& t = state.transform;
    const bool free = positionType_ == PositionType::Free;
    const float tintR = state.color.r / 255.0f, tintG = state.color.g / 255.0f, tintB = state.color.b / 255.0f;
    const float opacity = state.opacity / 255.0f;
    vertices_.clear();
    for (const Particle& p : particles_) {
        // A Free particle takes only the turn and scale of the node's transform and adds its own
        // world origin, so moving the node leaves it behind; the other types take the shift as
        // well.
        const Vec2 centre = free ? p.origin + t.applyVector(p.position) : t.apply(p.position);
        // Half-extents of the quad, turned clockwise by the particle's rotation.
        const float half = p.size / 2, turn = degreesToRadians(p.rotation);
        const float hc = half * std::cos(turn), hs = half * std::sin(turn);
        const Vec2 across = t.applyVector({hc, -hs}), up = t.applyVector({hs, hc});
        const Color4B color =
            Color4F{p.color.r * tintR, p.color.g * tintG, p.color.b * tintB, p.color.a * opacity}.toBytes();
        vertices_.push_back({centre - across - up, color, {0, 1}});
        vertices_.push_back({centre + across - up, color, {1, 1}});
        vertices_.push_back({centre - across + up, color, {0, 0}});
        vertices_.push_back({centre + across + up, color, {1, 0}});
        // A particle flung past the float range has no place on screen: leave it out.
        if (!verticesFinite(vertices_.data() + vertices_.size() - 4, 4)) vertices_.resize(vertices_.size() - 4);
    }
    if (vertices_.empty()) return;
    // Quads left out above need no index work: each group of six indices follows the same pattern,
    // so a prefix fits whatever quads are present, 18 indices for 3 quads.
    renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), indices_.data(),
                           vertices_.size() / 4 * 6, blend_);
}

}  // namespace eng
