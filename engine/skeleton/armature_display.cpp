/*
 * Shows one armature of a skeleton as a node with a child sprite for each slot, and animates it.
 * Creation builds the sprites and looks up a frame for every display in the atlas, then shows the
 * pose without an animation. From then on play picks an animation and advanceTime adds up the
 * elapsed time, evaluates the whole pose from that total and copies it to the sprites. Slots,
 * their sprites and the slot poses share one index, so the three must keep the same order.
 */
#include "engine/skeleton/armature_display.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

constexpr const char* kTag = "skeleton";
constexpr float kRadToDeg = 180.0f / kPi;

/// A node's transform parts (rotation, x skew and scale; y skew stays 0) that rebuild the
/// linear part of `m` exactly: the node composes rotate * skew * scale.
struct NodeParts {
    Vec2 position;
    float rotation = 0, skewX = 0, scaleX = 1, scaleY = 1;
};

// Measures the x axis for rotation and scaleX, then reads skew and scaleY from the y axis after
// undoing the rotation. For a = 2, b = 0, c = 1, d = 1 the rotation is 0, scaleX 2, scaleY 1 and
// skewX atan(1 / 1) = 45 degrees.
NodeParts decompose(const AffineTransform& m) {
    NodeParts parts;
    parts.position = {m.tx, m.ty};
    float xLength = std::hypot(m.a, m.b);
    if (xLength < 1e-6f) {
        // The x axis is squashed to nothing: take the rotation from the y axis instead.
        parts.rotation = std::atan2(m.c, m.d) * kRadToDeg;
        parts.scaleX = 0;
        parts.scaleY = std::hypot(m.c, m.d);
        return parts;
    }
    float angle = std::atan2(-m.b, m.a);  // clockwise on a y-up screen
    float cr = std::cos(angle), sr = std::sin(angle);
    parts.rotation = angle * kRadToDeg;
    // A length is never negative, so a mirrored matrix shows up in scaleY: a = -1, d = 1 with b
    // and c at 0 comes out as half a turn with scaleY -1.
    parts.scaleX = xLength;
    // Turn the y axis back by the rotation: it is then (tan(skewX) * scaleY, scaleY).
    float yAlong = cr * m.c - sr * m.d;
    parts.scaleY = sr * m.c + cr * m.d;
    // A y axis flattened onto the x axis has no usable skew angle; skewX stays 0 instead of
    // dividing by almost zero.
    if (std::fabs(parts.scaleY) > 1e-6f) parts.skewX = std::atan(yAlong / parts.scaleY) * kRadToDeg;
    return parts;
}

void placeNode(Node& node, const AffineTransform& m) {
    NodeParts parts = decompose(m);
    node.setPosition(parts.position);
    node.setRotation(parts.rotation);
    node.setSkewX(parts.skewX);
    // All the shear is in skewX, so a y skew left on the node would distort the result.
    node.setSkewY(0);
    node.setScale(parts.scaleX, parts.scaleY);
}

// The added half makes the cast round to the nearest value: 0.5 gives 127.5 + 0.5 = 128, while 1
// gives 255.5, cut to 255. Clamping first keeps the result within a byte.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

ArmatureDisplay* ArmatureDisplay::create(std::shared_ptr<const SkeletonData> skeleton,
                                         std::shared_ptr<const TextureAtlasData> atlas, Texture2D* atlasTexture,
                                         int armatureIndex) {
    if (!skeleton) {
        ENG_LOG_ERROR(kTag, "cannot build an armature display without skeleton data; load the skeleton file first");
        return nullptr;
    }
    if (armatureIndex < 0 || armatureIndex >= static_cast<int>(skeleton->armatures.size())) {
        ENG_LOG_ERROR(kTag, "skeleton \"%s\" has %zu armature(s), no armature %d; ask for an index below that",
                      skeleton->name.c_str(), skeleton->armatures.size(), armatureIndex);
        return nullptr;
    }
    // Refers into the skeleton object, not to the pointer, so it stays valid after the move below;
    // the display then holds the skeleton for as long as it uses the armature.
    const Armature& armature = skeleton->armatures[armatureIndex];
    return make<ArmatureDisplay>(std::move(skeleton), std::move(atlas), atlasTexture, armature);
}

ArmatureDisplay::ArmatureDisplay(std::shared_ptr<const SkeletonData> skeleton,
                                 std::shared_ptr<const TextureAtlasData> atlas, Texture2D* atlasTexture,
                                 const Armature& armature)
    : skeleton_(std::move(skeleton)), atlas_(std::move(atlas)), texture_(atlasTexture), armature_(&armature) {}

ArmatureDisplay::~ArmatureDisplay() = default;

bool ArmatureDisplay::init() {
    // Fading or tinting the whole armature reaches every slot.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    slots_.reserve(armature_->slots.size());
    for (const SlotData& slot : armature_->slots) {
        if (!buildSlot(slot)) return false;
    }
    // With no animation given, this sets up the pose shown until the first play.
    evaluatePose(*armature_, nullptr, 0, 0, pose_);
    applyPose();
    return true;
}

bool ArmatureDisplay::buildSlot(const SlotData& slot) {
    SlotView view;
    view.sprite = Sprite::create();
    if (!view.sprite) return false;
    view.frames.reserve(slot.displays.size());
    // Displays without a frame get an empty entry rather than being skipped, so that a pose's
    // displayIndex can index this list directly.
    for (const DisplayData& display : slot.displays) view.frames.push_back(frameFor(display));
    // Children keep the slots' draw order by arrival.
    addChild(view.sprite.get(), 0, slot.name);
    slots_.push_back(std::move(view));
    return true;
}

RefPtr<SpriteFrame> ArmatureDisplay::frameFor(const DisplayData& display) const {
    if (display.type != "image" || !atlas_ || !texture_) return {};
    const SubTexture* sub = atlas_->find(display.name);
    if (!sub) {
        ENG_LOG_ERROR(kTag, "atlas \"%s\" has no SubTexture \"%s\"; that display shows nothing until the atlas has it",
                      atlas_->name.c_str(), display.name.c_str());
        return {};
    }
    if (sub->rotated) {
        ENG_LOG_ERROR(kTag, "atlas \"%s\": SubTexture \"%s\" is stored rotated; export the atlas without rotation",
                      atlas_->name.c_str(), display.name.c_str());
        return {};
    }
    // The engine's frame offset runs from the untrimmed centre to the stored rectangle's centre, y up.
    Size full = sub->frameSize();
    // For a 60 x 40 rectangle in a 100 x 80 frame with frameX -10 and frameY -30, x is 10 - 20 =
    // -10 and y is -30 + 20 = -10: the stored centre lies left of and below the full one.
    Vec2 offset{-sub->frameX + (sub->width - full.width) / 2, sub->frameY + (full.height - sub->height) / 2};
    return SpriteFrame::create(texture_.get(), sub->rect(), offset, full);
}

// A bad index returns before any state changes, so an animation already playing goes on.
bool ArmatureDisplay::play(int animationIndex, int playTimes) {
    if (animationIndex < 0 || animationIndex >= static_cast<int>(armature_->animations.size())) {
        ENG_LOG_ERROR(kTag, "armature \"%s\" has %zu animation(s), no animation %d; nothing is played",
                      armature_->name.c_str(), armature_->animations.size(), animationIndex);
        return false;
    }
    animation_ = &armature_->animations[animationIndex];
    playTimes_ = playTimes;
    elapsed_ = 0;
    playing_ = true;
    // Shows the first pose at once, without waiting for the next update.
    advanceTime(0);
    return true;
}

bool ArmatureDisplay::play(const std::string& animationName, int playTimes) {
    // An empty name means the first animation; an armature that has none is reported by the index
    // overload.
    if (animationName.empty()) return play(0, playTimes);
    int index = armature_->findAnimation(animationName);
    if (index < 0) {
        ENG_LOG_ERROR(kTag, "armature \"%s\" has no animation \"%s\"; nothing is played", armature_->name.c_str(),
                      animationName.c_str());
        return false;
    }
    return play(index, playTimes);
}

const std::string& ArmatureDisplay::getAnimationName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return animation_ ? animation_->name : kNone;
}

void ArmatureDisplay::advanceTime(float dt) {
    if (!playing_ || !animation_) return;
    // The total since play is kept unwrapped, because playPosition and evaluatePose take it
    // together with playTimes_. A negative dt counts as 0.
    elapsed_ += std::max(0.0f, dt);
    position_ = playPosition(*armature_, *animation_, elapsed_, playTimes_);
    // The pose is still evaluated below in this call, so the end pose is shown; later calls return
    // early and leave it standing.
    if (position_.finished) playing_ = false;
    evaluatePose(*armature_, animation_, elapsed_, playTimes_, pose_);
    applyPose();
}

void ArmatureDisplay::applyPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        SlotView& view = slots_[i];
        const SlotPose& slot = pose_.slots[i];
        // A negative index means the slot shows nothing; an empty frame hides the sprite in the
        // same way.
        SpriteFrame* frame = slot.displayIndex >= 0 ? view.frames[slot.displayIndex].get() : nullptr;
        view.sprite->setVisible(frame != nullptr);
        if (!frame) continue;
        // The frame is set only when the display changes. A hidden slot keeps shownDisplay, so it
        // can reappear with the same display without setting it again.
        if (view.shownDisplay != slot.displayIndex) {
            view.sprite->setSpriteFrame(frame);
            view.shownDisplay = slot.displayIndex;
        }
        view.sprite->setAnchorPoint(slot.anchor);
        placeNode(*view.sprite, slot.transform);
        view.sprite->setOpacity(toByte(slot.color.alpha));
        view.sprite->setColor({toByte(slot.color.red), toByte(slot.color.green), toByte(slot.color.blue)});
    }
}

Sprite* ArmatureDisplay::getSlotSprite(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[slotIndex].sprite.get();
}

Sprite* ArmatureDisplay::getSlotSprite(const std::string& slotName) const {
    // Relies on the index overload to turn a negative result into null.
    return getSlotSprite(armature_->findSlot(slotName));
}

void ArmatureDisplay::onEnter() {
    Node::onEnter();
    // Scheduled here, so a display taken off the stage and put back keeps animating.
    scheduleUpdate();
}

}  // namespace eng
