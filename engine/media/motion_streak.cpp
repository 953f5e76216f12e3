/*
 * Records where the node has been and draws those points as a fading ribbon. update ages the
 * points, removes expired ones and adds the current position; draw then builds two vertices for
 * each point and two triangles between neighbours. Points stay ordered from oldest to newest,
 * which both the joining and the texture coordinates rely on.
 */
#include "engine/media/motion_streak.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

namespace eng {

MotionStreak::MotionStreak(const MotionStreakDef& def) : def_(def) {}

MotionStreak::~MotionStreak() {
    if (texture_) texture_->release();
}

bool MotionStreak::init() {
    if (!def_.texture.empty()) {
        texture_ = engine().textures().addImage(def_.texture);
        // The raw pointer holds its own reference, which the destructor gives back.
        if (texture_) texture_->retain();
    }
    // Sizes the buffers for a full trail: n points need 2n vertices and 6(n - 1) indices, so 256
    // points use 512 and 1530.
    points_.reserve(def_.maxPoints);
    vertices_.reserve(def_.maxPoints * 2);
    indices_.reserve(def_.maxPoints * 6);
    return true;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    // Ageing comes before the new point is added, so that point is first drawn at age 0.
    for (TrailPoint& p : points_) p.age += dt;
    auto alive = std::remove_if(points_.begin(), points_.end(),
                                [&](const TrailPoint& p) { return p.age >= def_.fadeSeconds; });
    points_.erase(alive, points_.end());
    const Vec2 head = getPosition();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up until it reaches minSegment.
    if (points_.empty() || points_.back().position.distance(head) >= def_.minSegment) {
        if (points_.size() >= def_.maxPoints) points_.erase(points_.begin());
        points_.push_back({head, 0});
    }
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
    // One point gives no direction, and n - 1 would make the division for v below a division by
    // zero.
    if (points_.size() < 2) return;
    // The trail points are in the parent's space; undo our own transform to draw them.
    const AffineTransform toWorld = state.transform * getNodeToParentTransform().inverse();
    vertices_.clear();
    indices_.clear();
    const float half = def_.strokeWidth / 2;
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        // An inner point takes its direction from both neighbours, which smooths corners; the end
        // points use themselves and their one neighbour.
        Vec2 a = points_[i > 0 ? i - 1 : i].position, b = points_[i + 1 < n ? i + 1 : i].position;
        Vec2 dir = b - a;
        float len = dir.length();
        // Turns the direction by 90 degrees at unit length: (3, 4) becomes (-0.8, 0.6). Coinciding
        // neighbours have no direction and get a fixed normal instead of a division by zero.
        Vec2 normal = len > 0 ? Vec2{-dir.y / len, dir.x / len} : Vec2{0, 1};
        // Falls from 1 to 0 over fadeSeconds: at age 0.25 of 1 second it is 0.75, and an opacity
        // of 200 becomes 150.
        float life = 1 - points_[i].age / def_.fadeSeconds;
        Color4B c{uint8_t(def_.color.r * state.color.r / 255), uint8_t(def_.color.g * state.color.g / 255),
                  uint8_t(def_.color.b * state.color.b / 255), uint8_t(std::clamp(life, 0.0f, 1.0f) * state.opacity)};
        float v = float(i) / float(n - 1);
        vertices_.push_back({toWorld.apply(points_[i].position + normal * half), c, {0, v}});
        vertices_.push_back({toWorld.apply(points_[i].position - normal * half), c, {1, v}});
        if (i > 0) {
            // Each gap reuses the two vertices of the previous point: for i = 3 the base is 4 and
            // the triangles are 4, 5, 6 and 6, 5, 7.
            auto base = uint16_t(2 * (i - 1));
            for (uint16_t k : {uint16_t(0), uint16_t(1), uint16_t(2), uint16_t(2), uint16_t(1), uint16_t(3)})
                indices_.push_back(uint16_t(base + k));
        }
    }
    renderer.drawTriangles(texture_, vertices_.data(), vertices_.size(), indices_.data(), indices_.size(),
                           BlendFunc::alpha());
}

}  // namespace eng
