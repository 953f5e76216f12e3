// Touches straight through a director, for a test that needs a finger of its own beside the one
// its fixture drives.
#pragma once

#include "engine/core/director.h"
#include "engine/core/event.h"

namespace tessaluna::testing {

/// Press and release within one frame at a world point, with a finger of its own (`id`).
inline void tapAtOnce(eng::Director& director, eng::Vec2 at, int id = 1) {
    eng::Touch touch;
    touch.begin(id, at);
    director.dispatchTouch(eng::TouchPhase::Began, &touch);
    director.dispatchTouch(eng::TouchPhase::Ended, &touch);
}

}  // namespace tessaluna::testing
