// The more-games button of the top bar: the more-games badge from its own, smaller studio
// file. The bar moves it when it folds and unfolds.
#pragma once

#include "app/more_games_view.h"

class MoreGamesBtnView : public MoreGamesView {
public:
    static MoreGamesBtnView* create() { return eng::make<MoreGamesBtnView>(); }
    /// Loads "moregames/moregames_btn.csb" at the view's origin, a little below 0.8 of its scale.
    void onRun() override;
};
