// The bottle game's two kinds of piece: the bottle (PingZiView) and a plank (QiaoView). Each is
// a node sized to its one picture, the picture at its centre, scaled to the narrow canvas; a
// new plank joins the game's plank list.
#pragma once

#include <string>

#include "toolkit/mivo_base_view.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

/// A node holding one centred picture, sized to it and small-scaled.
class RongPingZiPiece : public MivoBaseView {
public:
    /// The picture's size times the piece's scale: what the piece covers on screen.
    eng::Size getScaledSize() const;
    /// The piece's kept scroll: `by` in `seconds`, run again at every scroll (a new one while the
    /// last is still under way); null when none can be made.
    eng::Action* scrollBy(float seconds, eng::Vec2 by);

protected:
    /// Shows the picture (a missing one leaves an empty piece), in the kept sprite when the
    /// piece has shown one before.
    void showPicture(const std::string& file);

private:
    eng::RefPtr<eng::Sprite> picture_;
    eng::RefPtr<eng::MoveBy> scroll_;
    eng::Vec2 scrolledBy_;
    float scrollSeconds_ = 0;
};

class PingZiView : public RongPingZiPiece {
public:
    /// A bottle of picture 1 to 8; null on failure.
    static PingZiView* create(int picture) { return eng::make<PingZiView>(picture); }
    explicit PingZiView(int picture) : picture_(picture) { setName("PingZiView"); }
    void onRun() override;

private:
    int picture_;
};

class QiaoView : public RongPingZiPiece {
public:
    /// A plank of a random shape in the current art set, appended to the plank list.
    static QiaoView* create() { return eng::make<QiaoView>(); }
    QiaoView() { setName("QiaoView"); }
    void onRun() override;
    /// Takes a new shape, as a new plank would, and joins the plank list again: a plank that
    /// scrolled away comes back as the next one.
    void reshape();
};
