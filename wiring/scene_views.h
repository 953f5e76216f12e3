// The one wiring list of the game's views: which builder each view name gets. Folders that
// provide a real view add one line here (see MivoViewFactory for the names and hooks).
#pragma once

class CollectionManager;
class MivoDrawManager;
class MivoSoundManager;
class MivoViewFactory;
class SavedFaces;
class StationRewards;

/// Registers every view the game opens by name: the portrait composers on the game's saved
/// faces, the painting steps with its painter, the show with its sound manager, the stations'
/// views on their rewards, the new-card pop-up with the collection. The Game runs it once, when
/// it is built.
void installSceneViews(MivoViewFactory& views, SavedFaces& faces, MivoDrawManager& painter, MivoSoundManager& sound,
                       StationRewards& rewards, CollectionManager& collection);
