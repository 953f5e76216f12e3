// Puts the game together at launch: the asset search paths, the saved state, and the one root
// scene with its five layers, bottom to top: background (back key), main (the current view),
// buttons (the top bar), UI (dialogs) and effects (hints, particles, the loading cover).
#pragma once

namespace eng {
class Engine;
}

class MivoMain {
public:
    /// Puts together the game running on the engine (its root layers and saved state).
    explicit MivoMain(eng::Engine& engine) : engine_(engine) {}
    /// Builds the root scene and makes it the running scene; the saved state is read before any
    /// view exists, so every view sees the restored coins, progress and locks.
    void onRun();

private:
    eng::Engine& engine_;
};
