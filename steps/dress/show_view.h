// The final show: the girl, dressed and made up as the game record says, stands on a stage
// beside the boy "nan2". Either can be dragged around, and a tap turns one to face the other
// way. A touch counts as a tap when it ends within 10 whole units of where it began, however
// far it wandered in between. The top bar's save button can keep a picture of the scene.
// The show plays as a show: the couple's file opens its curtain once (its timeline), the lights
// of "5_deng.csb" sweep and twinkle in a loop with confetti falling, the audience applauds as
// the curtain opens, and the show has its own music while it is on stage.
// The show's goal: a picture kept, or both figures turned; met, it earns the show's reward.
#pragma once

#include "engine/core/math.h"
#include "steps/portrait/save_face_view.h"

class MivoSoundManager;
class MivoViewFactory;
class StationRewards;

class ShowView : public SaveFaceView {
public:
    /// A new show with the girl dressed from the game record; null when it cannot be built.
    static ShowView* create(SavedFaces& faces, MivoSoundManager& sound) { return eng::make<ShowView>(faces, sound); }
    ShowView(SavedFaces& faces, MivoSoundManager& sound) : SaveFaceView(faces), sound_(sound) {}

    /// Loads the stage and the couple, dresses the girl, opens the curtain and lights the stage.
    void onRun() override;
    /// Starts the show's music.
    void onEnter() override;
    /// Brings the game's music back.
    void onExit() override;
    /// Takes a touch on the girl (she wins where the two overlap) or on the boy.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Drags the touched figure with the finger.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    /// A tap turns the touched figure round.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch the system took back is no tap: the figure stays where the finger had taken it,
    /// facing the way it faced.
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    /// The girl ("role") and the boy ("nan2"), or null.
    eng::Node* getGirl() const;
    eng::Node* getBoy() const;

    /// Registers the show with the view builders.
    static void registerView(MivoViewFactory& factory, SavedFaces& faces, MivoSoundManager& sound,
                             StationRewards& rewards);
    /// What the show's goal earns (not owned; none: nothing).
    void setRewards(StationRewards* rewards) { rewards_ = rewards; }

private:
    /// Whether the click node is one of the two figures.
    bool isFigure(eng::Node* node) const;
    /// The curtain's opening, the looping lights and the applause.
    void startShow();

    MivoSoundManager& sound_;   // plays the show's music while it is on stage
    eng::Vec2 touchStartPoint;  // screen space, where the current touch began
    eng::Vec2 touchLastPoint;   // screen space, at the previous move
    bool girlTurned = false;
    bool boyTurned = false;
    StationRewards* rewards_ = nullptr;
};
