// The base of every screen, dialog, pop-up and list icon. A view builds its whole content in
// onRun, which runs once when the view is created (before it has a parent), and handles touches
// through four virtual hooks that a swallowing touch listener calls while the view is on stage.
// Three slots name the parts the studio loader filled: the node the current touch started on,
// the foreground and the background.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "toolkit/mivo_screen_scale.h"
#include "toolkit/view_context.h"

/// The node at a path of child names under `parent` ("buy/num"), or null.
eng::Node* findChildPath(eng::Node* parent, std::string_view path);
/// findChildPath for a part the package's scene file must have: when the file lacks it, that is
/// logged once naming the file and the path, and the caller goes on without the part.
eng::Node* findPart(eng::Node* parent, std::string_view path);
/// The nearest node named `name` at any depth below `parent`, or null: its children first, then
/// their children, each level in child order. Allocates nothing.
eng::Node* findDescendant(eng::Node* parent, std::string_view name);
/// findDescendant for a part the package's scene file must have somewhere below `parent`; a
/// missing one is reported once, as findPart does.
eng::Node* findPartBelow(eng::Node* parent, std::string_view name);

class MivoBaseView : public eng::Node {
public:
    /// Runs onRun and always succeeds.
    bool init() override;
    /// The game's model, sound and effects, through this view's engine.
    ViewContext& game() const { return ViewContext::of(engine()); }
    /// The design canvas's factors on this view's window.
    MivoScreenScale screenScale() const { return MivoScreenScale(engine()); }

    /// Counts one 0.05-s tick of the sound throttle.
    virtual void updateEffect(float dt);
    /// Builds the view's content; the default builds nothing.
    virtual void onRun() {}
    /// A touch began on the screen; true takes it (and hides it from the views below). The
    /// default refuses every touch.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event) { return false; }
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event) {}
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event) {}
    /// A cancelled touch is finished like an ended one.
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }
    /// Whether the view covers the whole screen (a dialog, a game, the album, a pop-up): then
    /// nothing drawn under it answers a touch, wherever it lands (toolkit/touch_cover.h).
    virtual bool coversScreen() const { return false; }

    /// The node the current touch started on (not owned).
    virtual eng::Node* getClickNode() { return ClickNode.get(); }
    virtual void setClickNode(eng::Node* node) { ClickNode = node; }
    /// The foreground node, as a rule loaded from a studio file (a child of the view).
    virtual eng::Node* getUINode() { return UINode.get(); }
    virtual void setUINode(eng::Node* node) { UINode = node; }
    /// The background node, as a rule loaded from a studio file (a child of the view).
    virtual eng::Node* getUIBgNode() { return UIBgNode.get(); }
    virtual void setUIBgNode(eng::Node* node) { UIBgNode = node; }
    /// The part at a path of names under the foreground (findPart), or null.
    eng::Node* getUIPart(std::string_view path) const { return findPart(UINode.get(), path); }

    /// Whether a touch at a world point hits node: node is visible, not fully transparent,
    /// under no invisible ancestor, and the point lies in its bounding box.
    bool getIsClickNode(eng::Node* node, eng::Vec2 touchPoint) const;
    /// The same with a tolerance: a square of side `size` around the point meets the box.
    bool getIsClickNodeRect(eng::Node* node, eng::Vec2 touchPoint, float size) const;
    /// Dims the screen behind the view with "common/hui.png" stretched over the window.
    void addGrayLayer();
    /// Flashes node and its direct children: grey, then back to white over 0.5 s.
    void changeGRAYNodeToWhite(eng::Node* node);
    /// Plays a drag sound at most once per 0.5 s (and not in the first 0.5 s on stage).
    void onPlayEffect(const std::string& file);

    /// Wires the view's touch listener (on the first entry only) and starts the sound tick.
    void onEnter() override;
    /// Stops the sound tick.
    void onExit() override;

protected:
    int effectTick = 0;
    eng::NodeRef<eng::Node> ClickNode;
    eng::NodeRef<eng::Node> UINode;
    eng::NodeRef<eng::Node> UIBgNode;

private:
    /// True when the preconditions of a hit hold: a visible, opaque node under visible ancestors.
    bool isTouchable(eng::Node* node) const;
    void addTouchListener();

    bool touchWired_ = false;
    std::shared_ptr<const TickFunction> effectTickCallback_;  // the effect tick's, made at the first entry
};
