// The one engine and game of the benchmark program, built on first use with the demo package
// and a data directory of its own, and kept until the process ends.
#pragma once

class Game;

/// The program's game on its engine (built, not launched, on the first call).
Game& benchGame();
/// Launches the program's game, once: true on the call that launched it.
bool launchBenchGame();
