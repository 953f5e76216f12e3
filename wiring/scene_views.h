// The one wiring list of the game's views: which builder each view name gets. Folders that
// provide a real view add one line here (see MivoViewFactory for the names and hooks).
#pragma once

class MivoViewFactory;

/// Registers every view the game opens by name. The Game runs it once, when it is built.
void installSceneViews(MivoViewFactory& views);
