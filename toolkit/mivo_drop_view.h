// The drag-a-copy mechanism of the tool bars and icon lists. While the player drags a tool or
// an icon out of its bar, the source (the drop node) stays in the bar, usually hidden, and a
// copy (the dropping view) follows the finger on the effect layer, where it also blocks every
// other touch. When the drag ends the copy flies back to the source and removes itself.
// Subclasses decide what a drop means through onDropEndCallBack.
#pragma once

#include <string>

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
    void onDropBegin(eng::Touch* touch, const std::string& file, bool keepSourceVisible, bool withStreak);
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

protected:
    // The copy and its trail live on the effect layer, which a scene switch clears while this
    // view may still be on stage: held through handles, they read null once gone.
    eng::NodeRef<eng::MotionStreak> streak;  // optional trail behind the copy
    eng::NodeRef<eng::Node> dropNode;
    eng::NodeRef<eng::Sprite> droppingView;

private:
    /// A new sprite for the copy: the file's picture, or the drop node's own.
    eng::Sprite* createCopy(const std::string& file) const;
    void removeStreak();
    /// Applies a DROP_NODE_VISIBLE to the source (null: nothing).
    static void settleSource(eng::Node* source, int visible);
    /// The end of a copy's flight back.
    void onCopyReturned(eng::Sprite* copy, eng::Node* source, int visible);
};
