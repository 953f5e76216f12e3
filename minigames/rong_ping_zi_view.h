// The bottle game: a bottle stands on a plank; a short swipe flicks it up, spinning, and it
// must come down on the next plank half a screen higher. Each landing held for 1 s scores a
// point and scrolls everything down half a screen, bringing in a new plank above. Touching an
// older plank or leaving the screen ends the game, which pays 10 coins a point. Endless, so
// there is no clock; pausing only takes the touches, the bottle flies on.
#pragma once

#include "minigames/rong_ping_zi_world_view.h"

class RongPingZiView : public RongPingZiWorldView {
public:
    static constexpr int kCoinsPerPoint = 10;

    /// A new game (the shared record reset); null when its studio files lack a node it needs.
    static RongPingZiView* create() { return eng::make<RongPingZiView>(); }
    RongPingZiView() { setName("RongPingZiView"); }
    /// Builds the game; refuses it when a needed node is missing.
    bool init() override;

    /// Resets the record, builds the screen, the world, the first plank and the bottle, and
    /// scrolls the next plank in.
    void onRun() override;
    /// A new plank at the top (the first one in the middle); with solid, it gets its body now.
    void addQiao(bool solid);
    /// A new bottle standing on the top plank, with its body.
    void addPingZi();
    /// Scrolls planks and bottle down half a screen in 0.3 s with a new plank coming in; the
    /// bodies follow 0.4 s later and the game goes on.
    void onMoveQiao();
    /// Writes the score into "score".
    void onChangeScore();
    /// Scores the landing and scrolls on.
    void onGameSuccess() override;
    /// Ends the game (a pending landing with it) and shows the game-over dialog.
    void onGameOver() override;
    /// The pause button: a dialog that takes the touches while the game goes on.
    void onPause();
    /// The first round's how-to-play card; the bottle waits on its plank until a tap closes it.
    void showHowToPlay();
    /// Notes where and when the finger went down; always takes the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Launches the bottle: twice as fast for a press under 0.5 s, sideways by the swipe.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch the system took back launches nothing: only a lifted finger throws.
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

private:
    /// Every listed plank's and the bottle's body back at its node.
    void placeBodiesAtNodes();
    /// Starts a piece's kept scroll.
    static void runScroll(RongPingZiPiece* piece, eng::Vec2 by);

    eng::RefPtr<eng::Action> settle_;  // the scroll's end: bodies to their nodes, play resumes

    eng::Vec2 pressPoint_;
    double pressTime_ = 0;  // seconds of game time, so replays launch the same way
    bool complete_ = false;  // the studio files held every node the game needs
};
