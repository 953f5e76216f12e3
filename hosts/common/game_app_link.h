// The link between a host program (the desktop program, the phone library) and the game itself.
#pragma once

#include <memory>

#include "hosts/common/game_link.h"

class RecordingHostBridge;

namespace hosts {

/// The game (root layers, scene switcher, game record) answering its host calls through `host`
/// (the phone's JNI host, the desktop's picture host), which the link owns and installs at
/// launch; its recorded calls are the link's host calls. A null host records the calls only.
std::unique_ptr<GameLink> makeGameLink(std::unique_ptr<RecordingHostBridge> host);

}  // namespace hosts
