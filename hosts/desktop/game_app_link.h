// The link between the desktop program and the game itself.
#pragma once

#include <memory>

#include "hosts/desktop/game_link.h"

class RecordingHostBridge;

namespace desktop {

/// The game: root layers, scene switcher, game record and the recorded host calls. Headless
/// runs keep pictures too but never start the desktop's mail composer.
std::unique_ptr<GameLink> makeGameLink(bool headless);
/// The game answering its host calls through `host` (the phone's JNI host, say), which the link
/// owns and installs at launch; its recorded calls are the link's host calls.
std::unique_ptr<GameLink> makeGameLink(std::unique_ptr<RecordingHostBridge> host);

}  // namespace desktop
