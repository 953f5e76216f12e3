// One falling fruit or bomb of the catch game: one of eight fruits, or (two chances in ten) a
// bomb, starting just above the top edge at a random x and falling to just below the bottom in
// 3 to 6 s. When it lands, is caught or gone, it leaves the game's list and empties itself.
#pragma once

#include "toolkit/mivo_base_view.h"
#include "engine/core/ref.h"

class JieShuiGuoView;

class ShuiGuoView : public MivoBaseView {
public:
    /// A new falling item for game, already falling; null on failure.
    static ShuiGuoView* create(JieShuiGuoView* game) { return eng::make<ShuiGuoView>(game); }
    explicit ShuiGuoView(JieShuiGuoView* game) : game_(game) { setName("ShuiGuoView"); }

    /// Picks the item, places it above the screen and lets it fall.
    void onRun() override;
    /// Leaves the game's list and removes its picture (the empty view stays).
    void onDied();

    /// The picture ("shuiguo"), or null.
    eng::Node* getSprite() const { return getChildByName("shuiguo"); }
    bool getIsZhaDan() const { return IsZhaDan; }
    void setIsZhaDan(bool bomb) { IsZhaDan = bomb; }

private:
    eng::NodeRef<JieShuiGuoView> game_;
    bool IsZhaDan = false;
};
