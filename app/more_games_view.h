// The more-games badge of the home screen: a swaying badge with a spark running round its
// edge; a tap opens the host's more-games page.
#pragma once

#include "toolkit/mivo_button_view.h"

class MoreGamesView : public MivoButtonView {
public:
    static MoreGamesView* create() { return eng::make<MoreGamesView>(); }
    /// Loads "moregames/moregames.csb" at the window's bottom-right corner.
    void onRun() override;
    /// Gives the "moregames" sprite its picture and sends a spark round its edge, a side a second.
    void addAction();

    /// Takes a touch that begins on the "moregames" sprite.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Asks the host for its more-games page.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    /// The badge's "moregames" sprite, or null.
    eng::Node* badge() const;
};
