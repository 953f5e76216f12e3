// What earns the collection: every 15th use of a tool or list item opens the next card,
// announced at once by the new-card pop-up (trophies come with the stations' goals,
// state/station_goals.h). Installs the album, the shelf and both pop-ups with the view factory.
#pragma once

class CollectionManager;
class MivoViewFactory;

/// Registers the collection's views and the rule that earns cards.
void installCollection(MivoViewFactory& views, CollectionManager& collection);
