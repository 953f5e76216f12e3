/*
 * Moves the properties of scene nodes along their key frames as time passes. Starting resolves
 * each stored path to a node and keeps the nodes it finds, with their key frames, as bindings;
 * step and gotoFrame then set frame_ and apply it to the bindings. Values are sampled from the
 * absolute frame, so a jump needs no replay of the frames between. After stop there are no
 * bindings, and a jump changes frame_ alone.
 */
#include "engine/scene/timeline_action.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite.h"
#include "engine/scene/scene_file.h"

namespace eng {
namespace {

// Frame counts are sums of frame intervals given as floats: a count this close to a whole
// frame is that frame, so key frames land exactly on the virtual clock.
constexpr double kFrameSnap = 1e-3;

// A count of 59.9995 is 0.0005 away from 60 and becomes 60; 59.9 stays as it is.
double snapToWholeFrame(double frame) {
    const double nearest = std::round(frame);
    return std::abs(frame - nearest) < kFrameSnap ? nearest : frame;
}

/// Index of the last key at or before the frame; 0 before the first key.
template <class T>
size_t keyAt(const std::vector<KeyFrame<T>>& keys, double frame) {
    // Needs keys sorted by frame. With keys at 0, 10 and 20, frame 10 finds the key at 20 as the
    // first later one and yields index 1. An empty list yields 0 as well, so callers test for that
    // before they index.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](double f, const KeyFrame<T>& k) { return f < double(k.frame); });
    return after == keys.begin() ? 0 : size_t(after - keys.begin()) - 1;
}

/// The key's value, moved towards the next key's value when the key tweens linearly.
template <class T>
T sample(const std::vector<KeyFrame<T>>& keys, double frame) {
    const size_t i = keyAt(keys, frame);
    const KeyFrame<T>& k = keys[i];
    // Past this line the next key lies after the frame and this key before it, so the divisor
    // below is positive. A key of 0 at frame 10 and one of 100 at frame 20 give t = 0.5 and the
    // value 50 at frame 15.
    if (i + 1 == keys.size() || k.tween == Tween::Step || frame <= k.frame) return k.value;
    const KeyFrame<T>& next = keys[i + 1];
    const float t = float((frame - k.frame) / double(next.frame - k.frame));
    return k.value + (next.value - k.value) * t;
}

/// The child that a path step names (see the header), or null.
Node* findChild(const Node* parent, const NodePathStep& step) {
    const auto& children = parent->getChildren();
    int count = 0;
    for (const Node* child : children) count += child->getName() == step.name ? 1 : 0;
    const bool atItsPlace = step.index < int(children.size()) && children[size_t(step.index)]->getName() == step.name;
    // Children the game added under other names leave the rank among namesakes intact.
    if (count != step.sameNameCount && atItsPlace) return children[size_t(step.index)];
    // The usual way, by rank in drawing order; also the fallback when the count differs and the
    // child at the stored place has another name.
    int seen = 0;
    for (Node* child : children)
        if (child->getName() == step.name && seen++ == step.sameNameBefore) return child;
    return nullptr;
}

}  // namespace

TimelineAction::TimelineAction(std::shared_ptr<const SceneFileData> data, bool loop)
    : data_(std::move(data)), loop_(loop) {}

float TimelineAction::getDuration() const { return float(getDurationInFrames() / kFramesPerSecond); }

int TimelineAction::getDurationInFrames() const { return data_ ? data_->duration : 0; }

int TimelineAction::getCurrentFrame() const { return int(std::floor(frame_)); }

void TimelineAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bind(target);
    frame_ = 0;
    stepped_ = false;
    apply(frame_);
}

void TimelineAction::stop() {
    bindings_.clear();
    Action::stop();
}

void TimelineAction::bind(Node* root) {
    bindings_.clear();
    if (!data_ || !root) return;
    for (const AnimatedNode& animated : data_->animated) {
        Node* node = root;
        for (const NodePathStep& step : animated.path)
            if (!(node = findChild(node, step))) break;
        // The timeline pointer leads into data_, which the action holds, so it stays valid while
        // the binding exists.
        if (node) bindings_.push_back({node, &animated.timeline});
    }
}

void TimelineAction::step(float dt) {
    stepped_ = true;
    const double duration = getDurationInFrames();
    frame_ = snapToWholeFrame(frame_ + double(dt) * kFramesPerSecond);
    if (duration <= 0) {
        frame_ = 0;
    } else if (loop_) {
        // With a duration of 60, frame 60.5 wraps to 0.5 and 60 to 0, so the end of a loop counts
        // as its start.
        frame_ = std::fmod(frame_, duration);
    } else {
        // Clamping lands exactly on the duration, the value isDone waits for.
        frame_ = std::min(frame_, duration);
    }
    apply(frame_);
}

// Without stepped_, a jump to the last frame right after the start would end the action before its
// first step.
bool TimelineAction::isDone() const { return !loop_ && stepped_ && frame_ >= getDurationInFrames(); }

void TimelineAction::gotoFrame(int frame) {
    frame_ = std::clamp(double(frame), 0.0, double(getDurationInFrames()));
    if (loop_ && frame_ >= getDurationInFrames()) frame_ = 0;
    apply(frame_);
}

void TimelineAction::apply(double frame) {
    for (Binding& binding : bindings_) applyTo(binding, frame);
}

void TimelineAction::applyTo(Binding& binding, double frame) {
    Node* node = binding.node.get();
    const NodeTimeline& t = *binding.timeline;
    if (!t.position.empty()) node->setPosition(sample(t.position, frame));
    if (!t.scale.empty()) {
        const Vec2 s = sample(t.scale, frame);
        node->setScale(s.x, s.y);
    }
    if (!t.rotation.empty()) node->setRotation(sample(t.rotation, frame));
    if (!t.opacity.empty()) node->setOpacity(uint8_t(std::clamp(std::lround(sample(t.opacity, frame)), 0L, 255L)));
    if (!t.visible.empty()) node->setVisible(t.visible[keyAt(t.visible, frame)].value);
    if (!t.picture.empty()) {
        const int key = int(keyAt(t.picture, frame));
        auto* sprite = dynamic_cast<Sprite*>(node);
        // pictureKey starts at -1, so the first apply sets the picture; after that the texture is
        // set only when another key is reached.
        if (sprite && key != binding.pictureKey) sprite->setTexture(t.picture[size_t(key)].value);
        binding.pictureKey = key;
    }
}

}  // namespace eng
