// The base of every tool bar in the play steps. The bar's tools are laid out in a studio file
// under its UI node: "tool" holds the groups (the pages of a paged bar), each group the tools
// and their decorations ("yingzi" shadows sharing their tool's tag, "noclick" decoration, box
// sprites ending in "kai" or "guan"). "qingchumian" and "up" are optional extra buttons.
//
// ToolView decides which node a touch picked, when a pick becomes a drag (a pull out of the
// bar) and when it stays a click, plays the pick-up and jump animations, keeps shadows in step
// with their tools and puts tools back where the studio file placed them. What a click or a
// drag means is up to the subclass hooks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/mivo_drop_view.h"
#include "toolkit/mivo_effect_manager.h"

/// Where the studio file placed one node of a tool group.
struct TOOLPOSITION {
    std::string name;  // the group's name immediately followed by the node's own name
    int tag = 0;
    eng::Vec2 position;  // in the group's space
    float rotation = 0;  // degrees
};

/// The entry of a bar's table of tools (entries with a `name`) named like the node `name`, or null.
template <typename Entry, std::size_t N>
const Entry* findToolEntry(const Entry (&table)[N], const std::string& name) {
    for (const Entry& entry : table) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

/// How a move of a picked tool turns into a drag.
enum TOOL_DROP_TYPE : int {
    TOOL_DROP_FREE = 1,  // any move starts a drag
    TOOL_DROP_PULL = 2,  // only a pull of 60 x small scale out of the bar (up, or left if vertical)
};

class ToolView : public MivoDropView {
public:
    /// Picks the clear button, a tool or the up button under the touch, in that order.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Moves a drag under way, or turns the pick into a drag once the move is far enough.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    /// Ends the click or the drag.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch taken away (a screen change): a pick is forgotten, a drag abandoned undropped.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    /// Records every node's home placement, after the base view's wiring.
    void onEnter() override;

    // --- hooks for the step bars (the defaults do nothing) ---------------------------------
    /// A move qualifies as a drag start on the click node; return true to accept the drag
    /// (after setDropNode and onDropBegin). Asked again on the next qualifying move if false.
    virtual bool onToolDropBegan(eng::Touch* touch) { return false; }
    /// Every move of an accepted drag.
    virtual void onToolDropMoved(eng::Touch* touch) {}
    /// The dragging touch ended; the source tool has been put back already.
    virtual void onToolDropEnded(eng::Touch* touch) {}
    /// The system took the dragging touch back (a host's cancel, a scene switch): undo what the
    /// drag started (loop sounds, closed eyes, a tool's changed look) and commit nothing. The
    /// copy is dropped and the source tool shown again right after.
    virtual void onToolDropCancelled() {}
    /// A click on an unlocked node other than "bg"; the click node is the clicked node.
    virtual void onToolClick(eng::Touch* touch) {}
    /// Never called by the bar itself: for subclasses that close a box by name.
    virtual void onCloseHeZi(const std::string& boxName) {}

    /// The bar runs up and down instead of left to right.
    virtual bool getIsVertical() const { return isVertical; }
    virtual void setIsVertical(bool vertical) { isVertical = vertical; }
    /// A TOOL_DROP_TYPE; any other value means moves never start a drag.
    virtual int getDropType() const { return dropType; }
    virtual void setDropType(int type) { dropType = type; }

    // --- tool animations -------------------------------------------------------------------
    /// Pick-up: the drop node wobbles without end, lifts by 30 in 0.2 s, and hides its shadow.
    void onToolDropMove();
    /// Puts the drop node back after a drag (every tool when there is none).
    void onToolDropMoveEnd();
    /// Puts every tool back, stops its animations, shows it and closes all boxes.
    void onInitTool();
    /// Shows every box closed. The node is not used: the game always passes null.
    void onDecodeHeZiState(eng::Node* clicked);
    /// One hop of the click node after a reset of the bar.
    void onToolClickJump();
    /// Makes the named tool hop without end, as a hint to use it next (after a reset). A
    /// makeup tool also shows the colour chosen for it on its "flag" sprite.
    void onForeverJumpTool(const std::string& toolName);
    /// The tool's shadow: the first sibling named "yingzi" with the tool's tag, or null.
    eng::Node* getYingZi(eng::Node* tool) const;

    /// The home placements recorded so far (each entry to the stage appends a full set).
    const std::vector<TOOLPOSITION>& getToolPositions() const { return toolPositions; }

protected:
    /// The container of the tool groups ("tool" under the UI node), or null.
    eng::Node* getToolContainer() const;
    /// Whether a move to `location` has pulled the picked tool out of the bar.
    bool isDragStart(eng::Vec2 location) const;

    eng::Vec2 touchStart;  // world location where the current touch began
    std::vector<TOOLPOSITION> toolPositions;
    bool isVertical = false;
    int dropType = TOOL_DROP_PULL;

private:
    /// Picks the topmost tool under the touch, or null.
    eng::Node* pickTool(eng::Vec2 location);
    void startDrag();
    void endDrag(eng::Touch* touch);
    void endClick(eng::Touch* touch);
    /// Moves a node back to its recorded placement; with `firstOnly`, the first record only.
    void restorePlacement(eng::Node* node, bool firstOnly);

    // The pick-up's actions, kept for the next pick-up (made again while one still runs).
    eng::RefPtr<eng::Action> wobble_;
    eng::RefPtr<eng::MoveTo> lift_;
    MivoKeptPop copyPop_;
};
