// The trophy shelf, scene 9 ("jiangbei_bj.csb" behind "jiangbei.csb"): the five trophies, open
// ones in colour and closed ones grey; the player drags open trophies wherever they like and
// each one stays where it was left, across restarts. The first visit with trophy 1 open shows
// a dragging hand until an open trophy is touched.
#pragma once

#include "engine/core/math.h"
#include "toolkit/mivo_base_view.h"

class MivoViewFactory;

class TrophyView : public MivoBaseView {
public:
    /// A new shelf; null when it cannot be built.
    static TrophyView* create() { return eng::make<TrophyView>(); }
    /// Registers the shelf's builder with the view factory.
    static void registerView(MivoViewFactory& factory);
    TrophyView() { setName("TrophyView"); }

    /// Loads the shelf, shows which trophies are open and puts each where it was left.
    void onRun() override;
    /// Shows open trophies and hides their grey twins (and the reverse for closed ones).
    void showOpenTrophy();
    /// Takes a touch on an open trophy, which then follows the finger.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    /// Stores where the trophy was left.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A drag cut short (a scene switch) is dropped unstored: the shelf keeps the place the
    /// trophy was last left at, not a spot it happened to be passing.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    /// Puts open trophies at their stored places; a trophy never placed keeps its file
    /// position, which is stored (trophy 1 also gets the dragging hand).
    void placeTrophies();
    /// Brings a trophy back inside the window if its centre lies outside it.
    static void keepOnScreen(eng::Node* trophy);

    eng::Vec2 touchStart_;
    eng::Vec2 lastTouch_;
};
