/*
 * Gives the caller a new DemoLink, which the caller then owns.
 */
#include "hosts/desktop/game_app_link.h"

#include "hosts/desktop/demo_link.h"

namespace desktop {

std::unique_ptr<GameLink> makeGameLink() { return std::make_unique<DemoLink>(); }

}  // namespace desktop
