// The physics half of the bottle game: it owns the world (gravity scaled to the window), gives
// the bottle and the planks their box bodies, steps the world every 0.02 s while the game runs
// and lets every node follow its body. The top plank turns solid only once the bottle comes down
// from above it, so a rising bottle passes through. It hears the contacts: touching the top
// plank may be a landing; touching any other ends the game.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/mivo_base_view.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"
#include "minigames/rong_ping_zi_pieces.h"

class RongPingZiData;

class RongPingZiWorldView : public MivoBaseView {
public:
    ~RongPingZiWorldView() override;
    /// The game fills the screen: nothing under it answers.
    bool coversScreen() const override { return true; }

    /// Creates the world: gravity 30 × window height / 1024 m/s² down, sleeping and continuous
    /// collision on, this view hearing the contacts.
    void addWorld();
    /// Gives the top plank its static body.
    void addQiaoBody();
    /// Gives the bottle its dynamic body.
    void addPingZiBody();
    /// The physics tick: steps the world, moves the nodes, drops planks below the screen and ends
    /// the game when the bottle leaves it.
    void update(float dt) override;
    /// The bottle touched the top plank: a landing when its centre is over the plank, 1 s later.
    void onDecodeHit(eng::Node* plank);
    /// A new contact between two bodies' nodes.
    void BeginContact(eng::Node* first, eng::Node* second);

    /// A landing held for 1 s.
    virtual void onGameSuccess() = 0;
    /// The game is over.
    virtual void onGameOver() = 0;

    /// Starts the world's 0.02-s tick.
    void onEnter() override;
    /// Stops the world's tick.
    void onExit() override;

    /// The world (null before addWorld) and the current bottle.
    eng::PhysicsWorld* getWorld() const { return world_.get(); }
    PingZiView* getPingZi() const { return bottle_.get(); }

protected:
    /// The bottle game's shared record.
    RongPingZiData& data() const;

    /// The action tag of the pending landing.
    static constexpr int kSuccessTag = 7001;

    std::unique_ptr<eng::PhysicsWorld> world_;
    eng::NodeRef<PingZiView> bottle_;
    std::vector<eng::BodyId> walk_;  // the bodies a walk visits, kept so the tick allocates nothing
    std::vector<eng::RefPtr<QiaoView>> spareQiaos_;  // planks scrolled away, out of the scene, for the next ones

private:
    /// Makes the top plank solid when the falling bottle is above it.
    void checkFall();
    /// Adds a box body for a piece.
    void addBodyFor(eng::Node* piece, eng::BodyType type);
};
