// The salon's paged tool bar: three pages of pencils, brushes, boxes and a lipstick. A tap
// makes a tool hop (a box flashes) and opens its colour list. Pulling a painting tool up lifts
// a copy of it wearing the chosen colour on a flag, and the copy's tip paints that colour from
// the feature's coloured picture onto the bare face picture. Passing the tip over the list's
// frame puts the list away. The lens box only opens its list. When the bar leaves the stage
// every canvas is reloaded, so the next visit starts bare.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "toolkit/move_tool_view.h"

class MakeUpView;
class MivoDrawManager;
struct MakeUpPaintTool;

class MakeUpToolView : public MoveToolView {
public:
    /// A new bar on page 1; null when it cannot be built.
    static MakeUpToolView* create(MivoDrawManager& painter);
    /// A bar painting with the game's painter.
    explicit MakeUpToolView(MivoDrawManager& painter) : painter_(painter) {}
    /// The salon's bar, or null once it is gone.
    static MakeUpToolView* getInstance() { return MakeUpToolViewInstance.get(); }

    /// Loads the bar "2_ui.csb" across the window's bottom and lays out its first page.
    void onRun() override;
    /// Hops or flashes the tapped tool and opens its list; a locked tool offers its unlock.
    void onToolClick(eng::Touch* touch) override;
    /// Lifts the copy of a painting tool and starts its stroke; the lens box only opens its list.
    bool onToolDropBegan(eng::Touch* touch) override;
    /// Paints under the copy's tip, plays the tool's sound over the face, and moves the copy.
    void onToolDropMoved(eng::Touch* touch) override;
    /// Ends the stroke and flies the copy back.
    void onToolDropEnded(eng::Touch* touch) override;
    /// The tool shows again once its copy is back.
    void onDropEndCallBack(eng::Touch* touch) override;
    /// The salon needs nothing when the page changes.
    void onDecodePage() override {}
    /// Reloads the six face canvases, so the next visit starts bare.
    void onExit() override;

    /// Shuts (true) or opens the girl's eyes through the salon.
    virtual void onCloseEye(bool closed);
    /// Where the dragged copy of a painting tool paints for a finger at `finger` (world).
    eng::Vec2 getBrushTip(const std::string& toolName, eng::Vec2 finger) const;

private:
    MakeUpView* getMakeUpView() const;
    /// Where the dragged copy of a painting tool paints for a finger at `finger` (world).
    eng::Vec2 brushTip(const MakeUpPaintTool& tool, eng::Vec2 finger) const;
    /// Opens a list of the salon (nothing when it is shown already).
    void openList(int list) const;
    /// Paints one stroke of a tool at its tip.
    void paintAt(const MakeUpPaintTool& tool, eng::Vec2 tip);
    /// Puts the list away when the tip passes over its frame.
    void hideListUnder(eng::Vec2 tip) const;
    /// A flag out of the tree (the copy that wore it has landed) showing the tool's chosen
    /// colour, made when every kept one is worn; null on failure.
    eng::Sprite* takeFlag(const MakeUpPaintTool& tool);

    static eng::NodeRef<MakeUpToolView> MakeUpToolViewInstance;
    MivoDrawManager& painter_;
    std::vector<eng::RefPtr<eng::Sprite>> flags_;
    std::string flagPicture_;  // the file name of the flag being shown, written in place
};
