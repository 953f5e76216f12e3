// The gift scene (scene 7): a little scripted love story the player moves on by tapping,
// dragging and swiping named parts of "4.csb". The boy kneels and offers a gift box, the player
// cuts its four ribbons with scissors, lifts the lid, swipes the letter out, slits it with a
// knife, gives the heart card to the girl and taps her beating heart, which ends in a kiss.
//
// Progress lives in the parts themselves - their visibility and opacity (1 of 255 marks a part
// that is invisible but still touchable) - plus three flags; nothing is saved, and the scene
// never leaves by itself. iove_view.cpp builds the scene and routes touches; iove_steps.cpp
// holds what each step of the story does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/mivo_base_view.h"
#include "engine/core/math.h"

class MivoEffectLayer;
class MivoViewFactory;
class StationRewards;

class IoveView : public MivoBaseView {
public:
    /// A new gift scene with the boy's entrance already running; null when it cannot be built.
    static IoveView* create() { return eng::make<IoveView>(); }
    /// Named after its class, so the launch flow and scripts find it.
    IoveView() { setName("IoveView"); }
    /// Registers the gift scene with the scene switcher's view builders; the story's end earns
    /// the gift station's reward.
    static void registerView(MivoViewFactory& factory, StationRewards& rewards);
    /// What the story's end earns (not owned; none: nothing).
    void setRewards(StationRewards* rewards) { rewards_ = rewards; }

    /// Loads the garden and the story, then starts the entrance and the boy's blinking.
    void onRun() override;
    /// Preloads the scene's sound effects.
    virtual void onInitSound();
    /// Puts the story's parts into their opening state.
    virtual void onInit();
    /// The boy's entrance: he slides in, and the spinning hint appears a moment later.
    virtual void ManMove();
    /// Starts one endless blink of the kneeling boy's eyes (every call starts another).
    virtual void onEye();

    /// Takes a touch on the first story part that answers it; refuses while a part is grabbed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Drags or swipes the grabbed part.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    /// Drops the grabbed part: finishes a step or puts the part back.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch the system took back: the knife, whose step only its release makes, goes back
    /// where it lay, shown again; every other part is let go as a release lets it go, since a
    /// cut or a gift the drag already made must not leave the story stalled.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    /// Leaving mid-story: the scene's looping sounds and hints go with it.
    void onExit() override;

    /// A part of the story by path below the UI node ("nan_zuo/liwu"), or null.
    eng::Node* getPart(std::string_view path) const;
    /// Where the grabbed part stood when the touch began (its parent's space).
    eng::Vec2 getStartPosition() const { return {startX, startY}; }
    /// Whether all four ribbons are cut (the lid may be lifted).
    bool getRibbonsCut() const { return ribbonsCut; }
    /// Whether the dragged knife has reached the letter's seal.
    bool getKnifeOnSeal() const { return knifeOnSeal; }
    /// Whether the envelope animation has been started.
    bool getEnvelopeStarted() const { return envelopeStarted; }
    /// The looping sounds the scene has running now, oldest first.
    const std::vector<std::string>& getLoops() const { return loops_; }

private:
    /// The game's effect layer (hint hands, sparkles).
    MivoEffectLayer& effects() const;

    // --- touches (iove_view.cpp) ---
    /// The hit test of a part: visible, not transparent, on screen, under the finger.
    bool isHit(eng::Node* part, eng::Vec2 touchPoint) const;
    /// The same with the tolerance square of the letter handle and the cut lines.
    bool isHitWithin(eng::Node* part, eng::Vec2 touchPoint, float side) const;
    /// Makes the part the grabbed one, held by this touch, and remembers where it stands.
    void grab(eng::Node* part, const eng::Touch* touch);
    /// Whether the touch is the one holding the grabbed part (and there is one).
    bool holdsGrab(const eng::Touch* touch);
    /// Puts the grabbed part back where it stood and lets it go.
    void snapBack();
    /// The touch point in the space the grabbed part is placed in.
    eng::Vec2 inParentOf(eng::Node* part, eng::Vec2 touchPoint) const;

    // --- the story (iove_steps.cpp) ---
    void onTapHint();                                // step 1
    void onGiftDragged(eng::Vec2 touchPoint);        // step 2
    void onOpenCloseUp();                            // step 3
    void onScissorsDragged(eng::Vec2 touchPoint);    // step 4
    void onScissorsReleased();
    void onLidSwiped(eng::Vec2 touchPoint);          // step 5
    void onLetterSwiped(eng::Vec2 touchPoint);       // step 6
    void onKnifeDragged(eng::Vec2 touchPoint);       // step 7
    void onKnifeReleased();
    void onLetterOpened();
    void onHeartCardOut();
    void onHeartDragged(eng::Vec2 touchPoint);       // step 8
    void onHeartReleased();
    void onHeartBeats();
    void onTapBeatingHeart();                        // step 9

    /// Covers the window with the grey overlay inside "hui".
    void addGreyOverlay();
    /// Starts and stops the scene's looping sounds, so leaving can stop what still runs.
    void startLoop(const std::string& file);
    void stopLoop(const std::string& file);

    float startX = 0, startY = 0;
    int grabbingTouch_ = 0;  // id of the touch that grabbed the part; other fingers leave it be
    bool ribbonsCut = false;
    bool knifeOnSeal = false;
    bool envelopeStarted = false;
    std::vector<std::string> loops_;
    StationRewards* rewards_ = nullptr;
};
