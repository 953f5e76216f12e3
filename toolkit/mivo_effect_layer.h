// The top root layer: everything that floats above every view - the copy that follows the
// finger during a drag ("drop_view"), the hint hands, particle bursts, the home screen's
// twinkling stars, the loading cover and the new-card and new-trophy pop-ups. While a dragged
// copy or a pop-up is on it, it swallows every new touch, so nothing under it answers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/current_instance.h"
#include "engine/core/event.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "engine/media/sprite.h"

/// Where the tapping hand points on its target.
enum HEADPOSITION : int {
    HEAD_RIGHT = 4,   // the right edge, at the height of the node's position
    HEAD_CENTER = 6,  // the visual centre
};

class MivoEffectLayer : public eng::Layer, public eng::CurrentInstance<MivoEffectLayer> {
public:
    /// The game's effect layer, stars off at start (a member of the Game); null when no game runs.
    static MivoEffectLayer* getInstance();

    /// Whether stars keep appearing (five every 0.1 s).
    virtual bool getIsScreenStar() const { return isScreenStar; }
    /// Turning them off also lets the kept stars go once they have left the screen.
    virtual void setIsScreenStar(bool on);

    /// Shows the tapping hand ("click_head") on target, replacing any earlier one. `where` is a
    /// HEADPOSITION; other values point at the target's position.
    void addClickHead(eng::Node* target, int where);
    void removeClickHead();
    /// Shows the dragging hand ("move_head") moving from one place to another again and again,
    /// replacing any earlier one. Points are world points; nodes stand for their positions.
    void addMoveHead(eng::Node* from, eng::Node* to);
    void addMoveHead(eng::Node* from, eng::Vec2 to);
    void addMoveHead(eng::Vec2 from, eng::Vec2 to);
    void removeMoveHead();
    /// Removes the circling hint ("circle_head") if one is shown.
    void removeCricleHead();
    /// A particle burst from the file at a world point (or at a node's position), scaled to the
    /// window; the file decides how long it lives. Bursts come from the engine's particle pool,
    /// so one played again once the last has gone makes nothing new.
    void addParticle(std::string_view file, eng::Vec2 at);
    void addParticle(std::string_view file, eng::Node* at);
    /// Five stars at random places that grow, turn, fade and leave within 1.1 s.
    void addScreenStar();

    /// The 0.1-s tick: five more stars while the screen stars are on.
    void update(float dt) override;
    /// Starts the tick and listens for touches before every view under the layer.
    void onEnter() override;
    /// Stops listening and the tick.
    void onExit() override;
    /// Takes (and so swallows) a touch exactly while a dragged copy or a view that covers the
    /// screen is on the layer.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event) {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) {}
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) {}

private:
    /// A world point in the layer's space.
    eng::Vec2 toLayer(eng::Vec2 world) const { return convertToNodeSpace(world); }

    /// A star kept between twinkles: its sprite and its grow, turn, fade and leave sequence,
    /// run again whenever the sprite is out of the tree (it leaves by itself, or with the
    /// layer's other children at a scene change), so fifty stars a second make no new nodes.
    struct Star {
        eng::RefPtr<eng::Sprite> sprite;
        eng::RefPtr<eng::ScaleTo> grow;
        eng::RefPtr<eng::Sequence> twinkle;
    };
    /// A star out of the tree, made when every kept one is showing; null when the picture is missing.
    Star* freeStar();

    bool isScreenStar = false;
    std::vector<Star> stars_;
    eng::EventListenerTouchOneByOne* touchListener_ = nullptr;  // registered while on stage
};
