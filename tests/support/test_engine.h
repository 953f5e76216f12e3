// Every test program runs on an engine: one is built before the first test and destroyed after
// the last, and a test that wants a clean engine (an engine fixture, a restarted game) replaces
// it with restartEngine(). Nothing else builds or destroys engines in tests.
#pragma once

namespace tessaluna::testing {

/// Destroys the current engine, with everything it holds, and builds a fresh one.
void restartEngine();
/// Destroys the current engine and builds none (a test of what outlives an engine).
void stopEngine();

}  // namespace tessaluna::testing
