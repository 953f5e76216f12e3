// Registers the mini-game views with the view factory, so the map and the store dialogs open
// them by name without including this folder: "MiniGameView" (the map's entry button),
// "SelectGameView" (the chooser, added to the UI layer by whoever opens it), and the three games
// "DaDiShuView", "JieShuiGuoView" and "RongPingZiView".
#pragma once

class MivoViewFactory;

/// Adds the builders of every mini-game view.
void registerMiniGameViews(MivoViewFactory& factory);
