// The link between the desktop program and the game itself.
#pragma once

#include <memory>

#include "hosts/desktop/game_link.h"

namespace desktop {

/// The game: root layers, scene switcher, game record and the recorded host calls. Headless
/// runs keep pictures too but never start the desktop's mail composer.
std::unique_ptr<GameLink> makeGameLink(bool headless);

}  // namespace desktop
