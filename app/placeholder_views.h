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
