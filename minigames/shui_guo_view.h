// One falling fruit or bomb of the catch game: one of eight fruits, or (two chances in ten) a
// bomb, starting just above the top edge at a random x and falling to just below the bottom in
// 3 to 6 s. When it lands, is caught or gone, it leaves the game's list and empties itself.
#pragma once

#include <array>

#include "toolkit/mivo_base_view.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

class JieShuiGuoView;

class ShuiGuoView : public MivoBaseView {
public:
    /// A new falling item for game, already falling; null on failure.
    static ShuiGuoView* create(JieShuiGuoView* game) { return eng::make<ShuiGuoView>(game); }
    explicit ShuiGuoView(JieShuiGuoView* game) : game_(game) { setName("ShuiGuoView"); }

    /// Picks the item, places it above the screen and lets it fall.
    void onRun() override;
    /// Falls again as a new item, as a fresh one would: a spent item keeps its view, picture
    /// and actions for the next.
    void fall();
    /// True once it has landed, been caught or gone, and left the game's list.
    bool isSpent() const { return spent_; }
    /// Leaves the game's list and removes its picture (the empty view stays).
    void onDied();

    /// The picture ("shuiguo"), or null.
    eng::Node* getSprite() const { return getChildByName("shuiguo"); }
    bool getIsZhaDan() const { return IsZhaDan; }
    void setIsZhaDan(bool bomb) { IsZhaDan = bomb; }

private:
    /// The kept fall of that many seconds (3 to 6), made at its first use.
    eng::Action* fallOver(int seconds, eng::Vec2 to);

    struct Fall {
        eng::RefPtr<eng::MoveTo> move;
        eng::RefPtr<eng::Action> sequence;
    };
    eng::NodeRef<JieShuiGuoView> game_;
    eng::RefPtr<eng::Sprite> picture_;
    std::array<Fall, 4> falls_;
    bool spent_ = false;
    bool IsZhaDan = false;
};
