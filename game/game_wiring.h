// The one place that connects the game's layers: the view builders each folder registers and
// the hooks through which the model reaches the views above it. Hosts call it once before the
// launch (and tests after each reset), because the managers it wires are created afresh then.
#pragma once

/// Registers every view with the scene switcher and installs the state managers' hooks.
void wireGame();
