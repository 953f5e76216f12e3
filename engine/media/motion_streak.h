// A motion streak: a ribbon that trails behind a moving point and fades out over time.
// Place the streak where the trail should grow (setPosition each frame); it records a new
// point whenever it has moved at least the minimum segment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/renderer.h"

namespace eng {

class Texture2D;

struct MotionStreakDef {
    float fadeSeconds = 1;   // how long a point of the trail lives
    float minSegment = 1;    // distance the head must move before a new point is recorded
    float strokeWidth = 10;  // ribbon width in points
    Color3B color;           // tint of the ribbon
    std::string texture;     // picture stretched along the ribbon ("" = plain colour)
    size_t maxPoints = 256;  // cap on recorded points
};

class MotionStreak : public Node {
public:
    static MotionStreak* create(const MotionStreakDef& def) { return make<MotionStreak>(def); }
    explicit MotionStreak(const MotionStreakDef& def);
    ~MotionStreak() override;
    bool init() override;
    const char* getTypeName() const override { return "motion-streak"; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Forgets the trail.
    void reset() { points_.clear(); }
    size_t getPointCount() const { return points_.size(); }

private:
    struct TrailPoint {
        Vec2 position;  // in the parent's space, where the head was
        float age;
    };
    MotionStreakDef def_;
    Texture2D* texture_ = nullptr;  // retained
    std::vector<TrailPoint> points_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace eng
