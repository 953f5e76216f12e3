// What earns the collection: finishing a play step with the next button opens that step's
// trophy (1 spa, 2 makeup, 3 dress-up, 4 gift, 5 show), announced at the following scene
// switch; every 15th use of a tool or list item opens the next card, announced at once by the
// new-card pop-up. Installs the album, the shelf and both pop-ups with the view factory.
#pragma once

class MivoViewFactory;

/// The trophy a step scene earns when it is finished (0 for scenes that are no play step).
int trophyForScene(int scene);

/// Registers the collection's views and the rules that earn cards and trophies.
void installCollection(MivoViewFactory& views);
