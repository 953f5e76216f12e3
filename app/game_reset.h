// Tests only. The game's singletons live for the whole process; a test that wants a fresh
// game - a new launch, or a restart on the same data directory - destroys them all, and the
// director with them, with this one call. Singletons of other folders that hold nodes reset
// themselves in their own fixtures after it.
#pragma once

/// Destroys the application object, the five root layers with the whole node tree, the engine
/// director (with its caches) and every singleton of the spine and the state managers; the host
/// bridge is uninstalled. The next use creates everything afresh.
void resetGameForTests();
