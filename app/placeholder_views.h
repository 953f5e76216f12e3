// Stand-ins for views whose folders have not registered their real builders yet (see
// MivoViewFactory): an empty view named after the class it stands for, so the scene flow,
// the button bar and the tests run end to end without them.
#pragma once

#include <string>

#include "toolkit/mivo_base_view.h"

/// An empty view named after the view it stands for ("HomeView", ...).
class PlaceholderView : public MivoBaseView {
public:
    static PlaceholderView* create(const std::string& standsFor) { return eng::make<PlaceholderView>(standsFor); }
    explicit PlaceholderView(const std::string& standsFor) { setName(standsFor); }
};

/// The new-trophy pop-up without its pictures: it takes the announcement (the waiting trophy
/// goes back to 0) and 4 s later leads to the trophy shelf, like the real pop-up.
class TrophyOpenPlaceholderView : public MivoBaseView {
public:
    static TrophyOpenPlaceholderView* create() { return eng::make<TrophyOpenPlaceholderView>(); }
    void onRun() override;
};
