// The facial spa: the girl's face close up, her blinking eyes, her hair, the two cucumber
// slices that rest on her eyes during the mask, and the peeling-off of the mask. The spa tool
// bar (MaskToolView), a child of this view, holds the logic of every tool.
//
// Opacity marks the state of the face layers: 1 absent (invisible, still touchable), 2 just
// appeared, 254 being wiped, 255 present.
#pragma once

#include <string>

#include "toolkit/mivo_base_view.h"
#include "engine/core/math.h"

class MaskToolView;
class MivoDrawManager;
class MivoViewFactory;
class StationRewards;

class MaskView : public MivoBaseView {
public:
    /// A new spa view with its face, hair and tool bar; null when it cannot be built.
    static MaskView* create(MivoDrawManager& painter);
    /// A spa painting with the game's painter.
    explicit MaskView(MivoDrawManager& painter) : painter_(painter) {}

    /// Loads the room, the girl and the tool bar and puts the face into its start state.
    void onRun() override;
    /// Preloads the spa's sound effects.
    virtual void onInitSound();
    /// Puts the face layers into their start state: wet patches, marks and slices absent.
    virtual void onInit();
    /// Starts the blink loop: eyes open for 2 s, shut for 0.1 s, for as long as the view lives.
    virtual void onEye();
    /// Builds the hair from the hair style in the game record.
    virtual void addTouFa();
    /// Shows the closed eyes (true) or the open ones, and keeps them that way through blinks.
    virtual void onCloseEye(bool close);

    /// Lifts a cucumber slice off when it is placed, tapped and its time has come.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Once both slices are off, peels the mask: the face canvas fades and comes back clean.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// The spa's goal: the face clean - the dirt washed off, every pimple and the mark it left
    /// gone, no mask on the face. Met, it earns the spa's reward (once).
    bool isFaceClean() const;
    /// Looks whether the goal is met now; the tools call it when they may have met it.
    void checkFaceClean();
    /// Whether the face mask is on the face (laid on and not yet peeled off).
    bool getMaskOn() const { return maskOn; }
    void setMaskOn(bool on) { maskOn = on; }

    /// Whether a tool holds the girl's eyes shut.
    bool getEyesClosed() const { return eyesClosed; }
    /// Whether the slices have had their time and come off when tapped.
    bool getSlicesRemovable() const { return slicesRemovable; }
    void setSlicesRemovable(bool removable) { slicesRemovable = removable; }
    /// Where the slices lie when they are not on the eyes.
    eng::Vec2 getLeftSliceHome() const { return leftSliceHome; }
    eng::Vec2 getRightSliceHome() const { return rightSliceHome; }

    /// The girl ("ren" of the face file), or null.
    eng::Node* getRen() const;
    /// A face layer by name, at any depth below the girl (a layer may hold others), or null.
    eng::Node* getFacePart(const std::string& name) const;
    /// The spa tool bar, or null when it could not be built.
    MaskToolView* getToolView() const { return toolView_.get(); }

    /// Registers the spa view with the scene switcher's view builders; a clean face earns the
    /// spa station's reward.
    static void registerView(MivoViewFactory& factory, MivoDrawManager& painter, StationRewards& rewards);
    /// What the clean face earns (not owned; none: nothing).
    void setRewards(StationRewards* rewards) { rewards_ = rewards; }

private:
    /// Lifts one slice when it qualifies; true when it did.
    bool liftSlice(eng::Node* slice, eng::Vec2 home, eng::Vec2 touchPoint, bool left);
    /// Fades the face canvas out and brings it back unpainted.
    void peelMask();

    bool eyesClosed = false;
    bool slicesRemovable = false;
    bool maskOn = false;
    StationRewards* rewards_ = nullptr;
    eng::Vec2 leftSliceHome;
    eng::Vec2 rightSliceHome;

    eng::NodeRef<MaskToolView> toolView_;  // child
    eng::NodeRef<eng::Node> closedEyes_; // "biyan", below the girl
    eng::NodeRef<eng::Node> openEyes_; // "yan", optional
    MivoDrawManager& painter_;
};
