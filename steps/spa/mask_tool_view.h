// The spa's paged tool bar: five pages of tools that clean, wet, dry, de-spot, pluck, mask and
// cream the girl's face. Dragging a tool over the face paints the face canvases, fades or
// wets layers, hides spots, plucks stray hairs or lays a cucumber slice on an eye; once both
// slices lie, a short clock runs before they may come off. The bar's parent is the spa view
// (MaskView), which owns the face layers the tools act on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/media/sprite.h"
#include "toolkit/move_tool_view.h"

class MaskView;
class MivoDrawManager;

class MaskToolView : public MoveToolView {
public:
    /// The live spa tool bar (set when a bar is built, cleared when it is destroyed), or null.
    static eng::NodeRef<MaskToolView> MaskToolViewInstance;

    /// A new spa tool bar; null when it cannot be built.
    static MaskToolView* create(MivoDrawManager& painter);
    /// A bar painting with the game's painter.
    explicit MaskToolView(MivoDrawManager& painter) : painter_(painter) {}

    /// Loads the bar, lays out its first page and hides the clock.
    void onRun() override;
    /// Flies the dragged picture back and shows its tool again.
    void onDropEndCallBack(eng::Touch* touch) override;
    /// Picks a tool up: its picture follows the finger, with its particles and sounds.
    bool onToolDropBegan(eng::Touch* touch) override;
    /// What the dragged tool does to the face under its tip.
    void onToolDropMoved(eng::Touch* touch) override;
    /// Ends the tool's work, runs the slice clock when both slices lie, and returns the tool.
    void onToolDropEnded(eng::Touch* touch) override;
    /// A drag taken back by the system: the loop sounds stop, the eyes open and the bottle gets
    /// its cap back; nothing the release would do (fades, the clock) happens.
    void onToolDropCancelled() override;
    /// A tap hops the tapped tool (the disinfectant hops its cap); a locked tool offers its unlock.
    void onToolClick(eng::Touch* touch) override;
    /// The spa needs nothing when the page changes.
    void onDecodePage() override {}
    /// Forgets the painting on every spa canvas, so the next visit starts clean.
    void onExit() override;

    /// Shuts (true) or opens the girl's eyes through the spa view.
    virtual void onCloseEye(bool close);

    /// Whether a slice lies on the left (right) eye.
    bool getLeftSlicePlaced() const { return leftSlicePlaced; }
    void setLeftSlicePlaced(bool placed) { leftSlicePlaced = placed; }
    bool getRightSlicePlaced() const { return rightSlicePlaced; }
    void setRightSlicePlaced(bool placed) { rightSlicePlaced = placed; }

    /// The point a dragged tool works with: the dragged picture's upper-left corner moved
    /// `inset` units inwards, measured from the finger.
    eng::Vec2 getToolTip(eng::Touch* touch, float inset) const;

private:
    /// The spa view this bar belongs to, or null.
    MaskView* getMaskView() const;
    /// Lets the spa look whether its goal is met, after a tool may have met it.
    void checkFaceClean() const;
    /// A face layer of the spa view by name, or null.
    eng::Node* getFacePart(const std::string& name) const;
    /// A node of the bar's own file by name, or null.
    eng::Node* getBarPart(const std::string& name) const;

    /// Extra set-up when a tool is picked up.
    void onToolPicked(const std::string& name, eng::Touch* touch);
    void addToolParticle(const std::string& file, int z, float fx, float fy);
    /// Scales the face to `scale` over half a second (the tweezers look closely).
    void zoomFace(float scale);

    // One handler per tool for every move of its drag.
    void onCleanserMoved(eng::Touch* touch);
    void onSprayerMoved(eng::Touch* touch);
    void onTowelMoved(eng::Touch* touch);
    void onEyeCreamMoved(eng::Touch* touch);
    void onPimplePenMoved(eng::Touch* touch);
    void onDisinfectantMoved(eng::Touch* touch);
    void onTweezersMoved(eng::Touch* touch);
    void onFaceMaskMoved(eng::Touch* touch);
    void onSkinCreamMoved(eng::Touch* touch);
    /// Lays a slice on an eye without one; true when it did (the drag is then over).
    bool onSliceMoved(eng::Touch* touch);
    bool placeSlice(const char* sliceName, eng::Vec2 at, bool& placedFlag);

    /// Paints one stroke of a face canvas at a point.
    void paintFace(const char* layer, eng::Vec2 at, const char* canvas, const char* brush, int radius);
    /// Makes a wet patch drip: a drop that runs down and fades, again and again.
    void addDrip(eng::Node* patch);
    /// Takes a patch's drops off it, kept for the next patch that drips.
    void removeDrips(eng::Node* patch);
    /// Snaps the dragged tweezers shut on a hair, which flies off, and open again 0.2 s later.
    void snapTweezers(eng::Sprite* tweezers, eng::Node* hair);

    /// The end of the drag's work, tool by tool; false when the drag is already finished.
    bool finishToolWork(const std::string& name);
    /// Runs the 1.5-s clock when both slices lie and may not come off yet; restarts a running one.
    void runSliceClock();
    /// Takes the dragged picture off the screen at once and ends the drag.
    void dropDraggedPictureNow();

    bool leftSlicePlaced = false;
    bool rightSlicePlaced = false;
    bool clockTicking_ = false;  // the clock's loop sound is playing

    // What strokes run, kept for the next stroke: one is made only while every kept one runs.
    struct Drip {
        eng::RefPtr<eng::Sprite> drop;  // off every patch while free
        eng::RefPtr<eng::Action> fall;
    };
    std::vector<Drip> drips_;
    std::vector<eng::RefPtr<eng::FadeTo>> patchShows_, patchWipes_;
    std::vector<eng::RefPtr<eng::MoveBy>> hairFlights_;
    std::vector<eng::RefPtr<eng::ScaleTo>> faceZooms_;
    struct Snap {
        eng::NodeRef<eng::Sprite> tweezers;
        eng::RefPtr<eng::Node> hair;  // until the tweezers shut on it
    };
    eng::RefPtr<eng::Action> snap_;
    std::shared_ptr<Snap> snapping_;  // what the kept snap acts on
    MivoDrawManager& painter_;
};
