// A node that shows one armature: one child sprite per slot, in draw order, each showing its
// current display's atlas picture. Every frame it advances its animation clock and moves the
// slot sprites to the pose. The skeleton and atlas data are shared read-only; the node owns its
// sprites and the clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas_data.h"

namespace eng {

class ArmatureDisplay : public Node {
public:
    /// A display of armature `armatureIndex` of the skeleton, its pictures cut from the atlas
    /// texture. Without an atlas or texture the slots show nothing. Null (after one error line)
    /// when the skeleton is missing or has no such armature.
    static ArmatureDisplay* create(std::shared_ptr<const SkeletonData> skeleton,
                                   std::shared_ptr<const TextureAtlasData> atlas, Texture2D* atlasTexture,
                                   int armatureIndex = 0);

    /// Plays an animation from its start, `playTimes` loops (below 0: the animation's stored
    /// count; 0: for ever). False, leaving things as they are, when there is no such animation.
    bool play(int animationIndex, int playTimes = -1);
    /// The same by name; "" plays the first animation.
    bool play(const std::string& animationName, int playTimes = -1);
    /// Freezes the current pose.
    void stop() { playing_ = false; }
    /// True while an animation runs; false once its last loop has ended (it holds the last frame).
    bool isPlaying() const { return playing_; }
    /// Position inside the current animation, in seconds.
    float getAnimationTime() const { return position_.seconds; }
    /// The current animation's name ("" before any play).
    const std::string& getAnimationName() const;
    /// Moves the animation clock on by dt seconds and poses the slots (the per-frame update).
    void advanceTime(float dt);

    const Armature& getArmature() const { return *armature_; }
    /// The pose last applied to the slots.
    const Pose& getPose() const { return pose_; }
    /// The sprite of a slot (named after it), or null.
    Sprite* getSlotSprite(int slotIndex) const;
    Sprite* getSlotSprite(const std::string& slotName) const;

    bool init() override;
    void update(float dt) override { advanceTime(dt); }
    void onEnter() override;
    const char* getTypeName() const override { return "armature"; }

    ArmatureDisplay(std::shared_ptr<const SkeletonData> skeleton, std::shared_ptr<const TextureAtlasData> atlas,
                    Texture2D* atlasTexture, const Armature& armature);
    ~ArmatureDisplay() override;

private:
    struct SlotView {
        RefPtr<Sprite> sprite;                     // child named after the slot; kept even if detached
        std::vector<RefPtr<SpriteFrame>> frames;   // per display; null shows nothing
        int shownDisplay = -1;                     // display whose frame the sprite holds
    };

    bool buildSlot(const SlotData& slot);
    RefPtr<SpriteFrame> frameFor(const DisplayData& display) const;
    void applyPose();

    std::shared_ptr<const SkeletonData> skeleton_;
    std::shared_ptr<const TextureAtlasData> atlas_;
    RefPtr<Texture2D> texture_;
    const Armature* armature_;
    std::vector<SlotView> slots_;

    const SkeletonAnimation* animation_ = nullptr;
    int playTimes_ = -1;
    float elapsed_ = 0;
    PlayPosition position_;
    bool playing_ = false;
    Pose pose_;
};

}  // namespace eng
