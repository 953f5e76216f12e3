// The game's painter (see painting/painter.h): one lives per game, owned by the Game, and
// getInstance() reaches it while it does.
#pragma once

#include "engine/core/current_instance.h"
#include "painting/painter.h"

class MivoDrawManager : public painting::Painter, public eng::CurrentInstance<MivoDrawManager> {
public:
    /// The game's painter.
    static MivoDrawManager* getInstance() { return instance(); }
};
