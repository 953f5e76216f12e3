// The drag-a-copy mechanism of the tool bars and icon lists. While the player drags a tool or
// an icon out of its bar, the source (the drop node) stays in the bar, usually hidden, and a
// copy (the dropping view) follows the finger on the effect layer, where it also blocks every
// other touch. When the drag ends the copy flies back to the source and removes itself.
// Subclasses decide what a drop means through onDropEndCallBack. A copy is kept with its flight
// back (and the trail with it) and follows the finger again in a later drag, so a drag's start
// makes nothing once a copy has landed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "toolkit/mivo_base_view.h"

/// What becomes of the source once the copy has flown back.
enum DROP_NODE_VISIBLE : int {
    DROP_NODE_SHOW = 0,  // the source and its shadow are shown again
    DROP_NODE_HIDE = 1,  // the source is hidden
    DROP_NODE_KEEP = 2,  // (or any other value) the source is left as it is
};

class MivoDropView : public MivoBaseView {
public:
    /// Decides how a drag ends; the default flies the copy back and shows the source.
    virtual void onDropEndCallBack(eng::Touch* touch);
    /// The source being dragged: a tool or a list icon (not owned).
    virtual eng::Node* getDropNode() const { return dropNode.get(); }
    virtual void setDropNode(eng::Node* node) { dropNode = node; }
    /// The copy that follows the finger (a child of the effect layer, not owned).
    virtual eng::Sprite* getDropingView() const { return droppingView.get(); }
    virtual void setDropingView(eng::Sprite* view) { droppingView = view; }

    /// Creates the copy of the drop node (set it first) under the finger: a sprite of `file`,
    /// or of the drop node's own picture when `file` is empty. The source keeps its
    /// visibility only when `keepSourceVisible`; otherwise it and its shadow are hidden.
    void onDropBegin(eng::Touch* touch, std::string_view file, bool keepSourceVisible, bool withStreak);
    /// Moves the copy (and its streak) to the finger.
    void onDropMove(eng::Touch* touch);
    /// Ends the drag through onDropEndCallBack, then drops the streak.
    void onDropEnd(eng::Touch* touch);
    /// Flies the copy back to the source in 0.3 s, removes it, applies `visible`
    /// (a DROP_NODE_VISIBLE) to the source and clears the drop node. Without a copy (it was
    /// freed under the finger) the source is settled at once.
    void onRemoveDropView(int visible);
    /// Abandons the drag at once (the screen is changing): the copy and its trail go, the source
    /// and its shadow show again, and nothing is dropped.
    void cancelDrop();

    /// Shows or hides a node's shadow: every sibling named "yingzi" with the node's tag.
    static void setShadowVisible(eng::Node* node, bool visible);
    /// Takes the dragged copy off at once, without a flight, and keeps it for a later drag
    /// (the drop node stays as it is).
    void putCopyAwayNow();

protected:
    // The copy and its trail live on the effect layer, which a scene switch clears while this
    // view may still be on stage: held through handles, they read null once gone.
    eng::NodeRef<eng::MotionStreak> streak;  // optional trail behind the copy
    eng::NodeRef<eng::Node> dropNode;
    eng::NodeRef<eng::Sprite> droppingView;

private:
    /// A copy kept with its flight back. While it is on the effect layer the layer alone owns it
    /// (a layer cleared under the finger frees it, and the handles read null); once it has
    /// landed, or a drag put it away, `resting` holds it for a later drag.
    struct KeptCopy {
        eng::NodeRef<eng::Sprite> sprite;
        eng::RefPtr<eng::Sprite> resting;
        eng::RefPtr<eng::MoveTo> move;
        eng::RefPtr<eng::Action> flyBack;  // the move, the landing, then off the effect layer
        eng::RefPtr<eng::Node> source;     // what it flies back to, held until it lands
        int visible = DROP_NODE_SHOW;      // what becomes of the source then
    };
    /// A resting copy (or a new one, when every kept copy is in use or was freed) showing the
    /// file's picture whole, or the drop node's own, as a new copy would. Null on failure.
    eng::Sprite* takeCopy(std::string_view file);
    /// Makes a kept copy with its flight back; null on failure.
    KeptCopy* keepNewCopy();
    /// Shows the file's picture whole, or (no file) the drop node's own picture.
    void showPicture(eng::Sprite* copy, std::string_view file);
    /// Takes the copy off the effect layer and keeps it, without what a drag put on it.
    static void putAway(KeptCopy& kept);
    /// The kept copy of that sprite, or null.
    KeptCopy* findKept(const eng::Sprite* copy);
    /// The kept trail, emptied (made at the first drag that asks for one); null on failure.
    eng::MotionStreak* takeStreak();
    void removeStreak();
    /// Applies a DROP_NODE_VISIBLE to the source (null: nothing).
    static void settleSource(eng::Node* source, int visible);
    /// The end of the kept copy's flight back (while it is still on the effect layer).
    void onCopyReturned(size_t index);

    std::vector<KeptCopy> copies_;
    std::string picture_;  // the file name of the dragged picture, written in place
    eng::RefPtr<eng::MotionStreak> keptStreak_;
};
